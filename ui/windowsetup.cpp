/*
 * Prepares windows before and while they are shown: checks that the X server's depth suffices,
 * centres them, keeps keyboard focus visible and lays them out for right-to-left reading. Controls
 * are placed as for left to right, then MirrorForReadingDirection flips them once; a second run
 * would flip them back. After that, FitToText resizes through logical places, counted from the
 * side the parent reads from, while FitToTextBefore works on the plain geometry.
 */
#include "ui/windowsetup.h"

#include "ui/accessibility.h"
#include "ui/language.h"

#include <QApplication>
#include <QCursor>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QScreen>
#include <QStyle>
#include <QWidget>

#include <algorithm>

QString WhyWindowsCannotShow()
{
    constexpr int LeastDepth = 15;
    const QScreen *screen = QGuiApplication::primaryScreen();
    // An empty result means no objection: another platform, no screen, or a depth of 15 or more.
    if (QGuiApplication::platformName() != QLatin1String("xcb") || !screen || screen->depth() >= LeastDepth)
        return {};
    const auto language = TLanguage::ForDesktop();
    //: %n is the screen's depth, below 15; Qt draws at 15 bits and more.
    return QCoreApplication::translate("Messages",
                                       "This X server's screen has %n bits per pixel, too few for Qt to draw any "
                                       "window. Start the X server with 16 or 24 bits per pixel.",
                                       nullptr, screen->depth());
}

void CentreOnScreen(QWidget &window)
{
    // Null when the pointer lies on no screen; with no primary screen either, the window stays
    // where it is.
    QScreen *screen = QGuiApplication::screenAt(QCursor::pos());
    if (!screen)
        screen = QGuiApplication::primaryScreen();
    if (!screen)
        return;
    window.setGeometry(
        QStyle::alignedRect(Qt::LeftToRight, Qt::AlignCenter, window.size(), screen->availableGeometry()));
}

void ShowFocusAlways(QWidget &window)
{
    // Qt resets the flag when the window is activated and when the focus
    // moves by other means than the keyboard, so it is set again each time.
    const auto keepShowing = [&window](QWidget *, QWidget *now) {
        if (now && (now == &window || window.isAncestorOf(now)))
            window.setAttribute(Qt::WA_KeyboardFocusChange);
    };
    // With the window as context, the connection ends when it is destroyed, so the captured
    // reference cannot outlive it.
    QObject::connect(qApp, &QApplication::focusChanged, &window, keepShowing);
    window.setAttribute(Qt::WA_KeyboardFocusChange);
}

namespace {

// The panels, plain frames and group boxes hold controls the forms place;
// Qt's own composite controls (the history box) place their parts
// themselves.
bool HoldsPlacedControls(const QWidget &widget)
{
    // Compared exactly, as a cast to QFrame would also accept its subclasses, such as QLabel.
    return widget.metaObject() == &QFrame::staticMetaObject || qobject_cast<const TPanel *>(&widget) ||
           qobject_cast<const QGroupBox *>(&widget);
}

void MirrorChildren(QWidget &parent)
{
    for (QWidget *child : parent.findChildren<QWidget *>(Qt::FindDirectChildrenOnly)) {
        // A child window's geometry is in screen coordinates, not its parent's.
        if (child->isWindow())
            continue;
        // In a parent 400 wide, a child at x 10, 100 wide, moves to 290.
        child->setGeometry(QStyle::visualRect(Qt::RightToLeft, parent.rect(), child->geometry()));
        if (HoldsPlacedControls(*child))
            MirrorChildren(*child);
    }
}

} // namespace

void MirrorForReadingDirection(QWidget &window)
{
    if (window.layoutDirection() == Qt::RightToLeft)
        MirrorChildren(window);
}

Qt::LayoutDirection ReadingDirection(const QString &text, Qt::LayoutDirection otherwise)
{
    // Whole code points, so that letters stored as surrogate pairs count; digits and punctuation
    // decide nothing.
    for (const char32_t cp : text.toUcs4()) {
        switch (QChar::direction(cp)) {
        case QChar::DirL:
            return Qt::LeftToRight;
        case QChar::DirR:
        case QChar::DirAL:
            return Qt::RightToLeft;
        default:
            break;
        }
    }
    return otherwise;
}

Qt::LayoutDirection BoxDirection(Qt::LayoutDirection window, const QString &text, Qt::LayoutDirection otherwise)
{
    return window == Qt::RightToLeft ? Qt::RightToLeft : ReadingDirection(text, otherwise);
}

QRect LogicalPlace(const QWidget &control)
{
    const QWidget *parent = control.parentWidget();
    return parent ? QStyle::visualRect(parent->layoutDirection(), parent->rect(), control.geometry())
                  : control.geometry();
}

void SetLogicalPlace(QWidget &control, const QRect &place)
{
    const QWidget *parent = control.parentWidget();
    control.setGeometry(parent ? QStyle::visualRect(parent->layoutDirection(), parent->rect(), place) : place);
}

void FitToText(QWidget &label)
{
    // Read before resizing, which keeps the left edge: right to left, the right edge must stay
    // instead.
    const QPoint start = LogicalPlace(label).topLeft();
    label.adjustSize();
    SetLogicalPlace(label, QRect(start, label.size()));
}

void SetFittedText(QLabel &label, const QString &text)
{
    label.setText(text);
    FitToText(label);
}

void FitToTextBefore(QWidget &label, int end)
{
    label.adjustSize();
    // Moves only leftwards: with end 200 and x 50, a width of 180 gives x 20, a width of 100
    // leaves 50.
    label.move(std::min(label.x(), end - label.width()), label.y());
}

void FitCaptionToText(QWidget &caption)
{
    // The old right edge is taken before the caption is resized.
    FitToTextBefore(caption, caption.x() + caption.width());
}
