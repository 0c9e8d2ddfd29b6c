#include "ui/common.h"

#include "base/encoding.h"
#include "utility/utility.h"
#include "ui/artwork.h"
#include "ui/language.h"
#include "ui/messages.h"

#include <QFile>
#include <QFontDatabase>
#include <QFontInfo>
#include <QCursor>
#include <QMessageBox>
#include <QPainter>
#include <QScreen>
#include <QStyle>

#include <algorithm>

#include <utility>

namespace {

void ShowMessageBox(MessageKind kind, const QString &text)
{
    const QString title = QString::fromStdString(
        ApplicationTitle(QCoreApplication::applicationFilePath().toStdString()));
    QMessageBox box(kind == MessageKind::Error ? QMessageBox::Critical : QMessageBox::Information,
                    title, text, QMessageBox::Ok);
    box.setTextFormat(Qt::PlainText);
    box.exec();
}

MessagePresenter &CurrentPresenter()
{
    static MessagePresenter presenter = ShowMessageBox;
    return presenter;
}

} // namespace

MessagePresenter SetMessagePresenter(MessagePresenter presenter)
{
    return std::exchange(CurrentPresenter(), std::move(presenter));
}

namespace {

void ReportShownMessage(const QString &message)
{
    const std::string text = ErrorReportText(message.toStdString());
    CurrentPresenter()(MessageKind::Error, QString::fromStdString(text));
}

} // namespace

void ReportUnknownError()
{
    ReportShownMessage(UnknownErrorMessage());
}

void ReportError(const std::exception &error)
{
    ReportShownMessage(ShownMessage(error));
}

void ShowInformation(const QString &text)
{
    CurrentPresenter()(MessageKind::Information, text);
}

namespace {

// MS Sans Serif holds bitmaps for three pixel sizes only: on denser screens
// its glyphs stay small between widened gaps. And Qt 6.4 draws glyphs made
// of bitmaps at the wrong places into 16-bit pictures, the windows of a
// 16-bit X server: each label doubled, half of it over its neighbours.
bool BitmapFaceShowsRight()
{
    const QList<QScreen *> screens = QGuiApplication::screens();
    return ArtworkDensity() == 1 &&
           std::none_of(screens.begin(), screens.end(), [](const QScreen *screen) { return screen->depth() == 16; });
}

} // namespace

void RegisterProgramFonts()
{
    // Only faces that are right at every size the windows use: the bold
    // Tahoma of fonts-wine is bold at 11 pixels only and regular above, so
    // Qt is left to thicken the regular face instead.
    for (const char *file : {"tahoma.ttf", "ms_sans_serif.ttf"}) {
        // Where MS Sans Serif would not show right, the windows that ask for
        // it get Tahoma, its scalable relative, instead.
        if (std::string_view(file) == "ms_sans_serif.ttf" && !BitmapFaceShowsRight()) {
            QFont::insertSubstitution(QStringLiteral("MS Sans Serif"), QStringLiteral("Tahoma"));
            continue;
        }
        const QString path = QStringLiteral("/usr/share/wine/fonts/") + QLatin1String(file);
        if (QFile::exists(path))
            QFontDatabase::addApplicationFont(path);
    }
}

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

QFont ProgramFont(int pixelSize)
{
    QFont font;
    font.setFamilies({QStringLiteral("Tahoma"), QStringLiteral("DejaVu Sans"),
                      QStringLiteral("Sans Serif")});
    font.setPixelSize(pixelSize);
    return font;
}

QFont VisiblyBold(QFont font)
{
    font.setBold(true);
    const QFontInfo shown(font);
    if (QFontDatabase::isSmoothlyScalable(shown.family(), shown.styleName()))
        return font;
    QFont outline = ProgramFont(shown.pixelSize());
    outline.setBold(true);
    return outline;
}

namespace {

class TDenseScreenBold : public QObject
{
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() != QEvent::Paint)
            return false;
        auto &label = static_cast<QLabel &>(*watched);
        const qreal ratio = label.devicePixelRatio();
        if (ratio <= 1 || !label.font().bold() || label.font().pixelSize() <= 0)
            return false;
        // The size in device pixels, which at 150 % lies between two whole
        // pixel sizes: a point size gives it exactly.
        QFont font = label.font();
        font.setPointSizeF(label.font().pixelSize() * ratio * 72 / label.logicalDpiY());
        QPainter painter(&label);
        painter.scale(1 / ratio, 1 / ratio);
        painter.setFont(font);
        // As QLabel draws plain text: in its own reading direction.
        const int flags = int(QStyle::visualAlignment(label.layoutDirection(), label.alignment())) |
                          (label.text().isRightToLeft() ? Qt::TextForceRightToLeft : Qt::TextForceLeftToRight);
        const QRect box = label.contentsRect();
        label.style()->drawItemText(&painter, QRect(box.topLeft() * ratio, box.size() * ratio), flags,
                                    label.palette(), label.isEnabled(), label.text(), label.foregroundRole());
        return true;
    }
};

} // namespace

void KeepBoldOnDenseScreens(QLabel &label)
{
    label.installEventFilter(new TDenseScreenBold(&label));
}

void CentreOnScreen(QWidget &window)
{
    QScreen *screen = QGuiApplication::screenAt(QCursor::pos());
    if (!screen)
        screen = QGuiApplication::primaryScreen();
    if (!screen)
        return;
    window.setGeometry(QStyle::alignedRect(Qt::LeftToRight, Qt::AlignCenter, window.size(),
                                           screen->availableGeometry()));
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

bool IsMnemonicKey(const QKeyEvent &event, const QString &caption)
{
    // "&&" shows one "&" and marks nothing.
    for (qsizetype at = caption.indexOf(QLatin1Char('&')); at >= 0 && at + 1 < caption.size();
         at = caption.indexOf(QLatin1Char('&'), at + 2)) {
        const QChar letter = caption.at(at + 1);
        if (letter == QLatin1Char('&'))
            continue;
        // Qt names a letter's key by its upper case, in any script.
        const QString typed = event.text();
        return event.key() == int(letter.toUpper().unicode()) ||
               (typed.size() == 1 && typed.at(0).toUpper() == letter.toUpper());
    }
    return false;
}

std::string_view ShownPart(std::string_view text, TextEncoding encoding)
{
    constexpr std::size_t ShownTextBytes = 4096;
    if (text.size() <= ShownTextBytes)
        return text;
    std::size_t end = ShownTextBytes;
    // Back to the start of the character that would be cut.
    if (encoding == TextEncoding::Utf8) {
        while (end > 0 && (static_cast<unsigned char>(text[end]) & 0xC0) == 0x80)
            --end;
    }
    return text.substr(0, end);
}

QString FromBank(std::string_view text, TextEncoding encoding)
{
    const std::string utf8 = BankTextToUtf8(text, encoding);
    return QString::fromUtf8(utf8.data(), qsizetype(utf8.size()));
}

VantorApplication::VantorApplication(int &argc, char **argv) : QApplication(argc, argv) {}

bool VantorApplication::notify(QObject *receiver, QEvent *event)
{
    bool handled = false;
    Guarded([&] { handled = QApplication::notify(receiver, event); });
    return handled;
}
