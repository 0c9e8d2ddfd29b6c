#include "ui/windowsetup.h"

#include "ui/language.h"

#include <QApplication>
#include <QCursor>
#include <QScreen>
#include <QStyle>
#include <QWidget>

QString WhyWindowsCannotShow()
{
    constexpr int LeastDepth = 15;
    const QScreen *screen = QGuiApplication::primaryScreen();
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
    QObject::connect(qApp, &QApplication::focusChanged, &window, keepShowing);
    window.setAttribute(Qt::WA_KeyboardFocusChange);
}
