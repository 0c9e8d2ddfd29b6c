#include "ui/common.h"

#include "base/encoding.h"
#include "utility/utility.h"
#include "ui/artwork.h"

#include <QFile>
#include <QFontDatabase>
#include <QFontInfo>
#include <QCursor>
#include <QMessageBox>
#include <QScreen>
#include <QStyle>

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

void ReportError(std::string_view message)
{
    // Messages are UTF-8: bank bytes and paths were converted where they
    // entered the message.
    const std::string text = ErrorReportText(message);
    CurrentPresenter()(MessageKind::Error, QString::fromUtf8(text.data(), qsizetype(text.size())));
}

void ShowInformation(const QString &text)
{
    CurrentPresenter()(MessageKind::Information, text);
}

void RegisterProgramFonts()
{
    // Only faces that are right at every size the windows use: the bold
    // Tahoma of fonts-wine is bold at 11 pixels only and regular above, so
    // Qt is left to thicken the regular face instead.
    for (const char *file : {"tahoma.ttf", "ms_sans_serif.ttf"}) {
        // MS Sans Serif holds bitmaps for three pixel sizes only: on denser
        // screens its glyphs stay small between widened gaps, so the windows
        // that ask for it get Tahoma, its scalable relative, instead.
        if (ArtworkDensity() > 1 && std::string_view(file) == "ms_sans_serif.ttf") {
            QFont::insertSubstitution(QStringLiteral("MS Sans Serif"), QStringLiteral("Tahoma"));
            continue;
        }
        const QString path = QStringLiteral("/usr/share/wine/fonts/") + QLatin1String(file);
        if (QFile::exists(path))
            QFontDatabase::addApplicationFont(path);
    }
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

std::string_view ShownPart(std::string_view text)
{
    constexpr std::size_t ShownTextBytes = 4096;
    return text.substr(0, ShownTextBytes);
}

QString FromBank(std::string_view text)
{
    return QString::fromStdString(Cp1252ToUtf8(text));
}

VantorApplication::VantorApplication(int &argc, char **argv) : QApplication(argc, argv) {}

bool VantorApplication::notify(QObject *receiver, QEvent *event)
{
    bool handled = false;
    Guarded([&] { handled = QApplication::notify(receiver, event); });
    return handled;
}
