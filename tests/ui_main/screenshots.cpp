// Renders each panel of the main window, the About window and the version
// check into PNG files for the README:
//   vantor_screenshots <folder holding data/> <output folder> [first seed [language]]
// Runs on the offscreen platform; tools/screenshots.sh drives it, also with
// QT_SCALE_FACTOR set for the pictures of denser screens. The windows speak
// English unless a language ("de", "ar", ...) is given.

#include "utility/utility.h"
#include "ui/about.h"
#include "ui/checkversion.h"
#include "ui/desktop.h"
#include "ui/fonts.h"
#include "ui/language.h"
#include "ui/main.h"
#include "ui/picturebutton.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDir>
#include <QLabel>
#include <QMouseEvent>
#include <QSlider>
#include <QStyleHints>
#include <QTest>

#include <cstdio>
#include <cstdlib>

namespace {

template <typename T>
T *Control(QWidget &window, const char *name)
{
    T *control = window.findChild<T *>(QString::fromLatin1(name));
    if (!control) {
        std::fprintf(stderr, "no control %s\n", name);
        std::exit(1);
    }
    return control;
}

void Click(QWidget *control)
{
    QTest::mouseClick(control, Qt::LeftButton, {}, control->rect().center());
    QApplication::processEvents();
}

void Hover(QWidget *control)
{
    QMouseEvent move(QEvent::MouseMove, QPointF(control->rect().center()),
                     control->mapToGlobal(QPointF(control->rect().center())), Qt::NoButton,
                     Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(control, &move);
}

bool Save(QWidget &window, const QString &folder, const char *name)
{
    QApplication::processEvents();
    const QString path = QDir(folder).filePath(QString::fromLatin1(name) + ".png");
    // At zlib's best compression: there are some two hundred of them.
    if (!window.grab().save(path, "PNG", 0)) {
        std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
        return false;
    }
    std::printf("%s\n", qPrintable(path));
    return true;
}

TPictureButton *AnswerLabel(QWidget &window, int slot)
{
    const QByteArray name = "lAnswer" + QByteArray::number(slot + 1);
    return Control<TPictureButton>(window, name.constData());
}

} // namespace

int main(int argc, char *argv[])
{
    if (argc < 3 || argc > 5) {
        std::fprintf(stderr, "usage: %s <folder holding data/> <output folder> [first seed [language]]\n",
                     argv[0]);
        return 2;
    }
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    RegisterProgramFonts();
    const TLanguage language(argc == 5 ? QString::fromLocal8Bit(argv[4]) : QStringLiteral("en"));
    // A panel takes no clicks for a double-click interval after it is shown;
    // these clicks come far faster than a user's.
    QGuiApplication::styleHints()->setMouseDoubleClickInterval(0);
    const TDesktop desktop(
        [](const std::string &) {},
        [](MessageKind, const QString &text) { std::fprintf(stderr, "message: %s\n", qPrintable(text)); });
    QString dataRoot = QDir(QString::fromLocal8Bit(argv[1])).absolutePath() + '/';
    const QString output = QString::fromLocal8Bit(argv[2]);
    QDir().mkpath(output);

    // Fixed draws, so the pictures come out the same every time.
    std::uint32_t seed = argc >= 4 ? std::uint32_t(std::strtoul(argv[3], nullptr, 10)) : 1;
    TfrmMain window(desktop, dataRoot.toStdString(), [&seed] { return seed++; });
    window.show();
    bool ok = Save(window, output, "start");

    Click(Control<QAbstractButton>(window, "sbNewQuiz"));
    Hover(Control<TPictureButton>(window, "iMedium"));
    ok = Save(window, output, "newquiz") && ok;

    Click(Control<TPictureButton>(window, "iCustom"));
    Control<QSlider>(window, "tbCustom")->setValue(20);
    ok = Save(window, output, "custom") && ok;

    Click(Control<QAbstractButton>(window, "bCustomStart"));
    const TQuizEngine &engine = window.Engine();
    if (!engine.Running()) {
        std::fprintf(stderr, "the sample bank cannot serve a quiz of 20\n");
        return 1;
    }
    // Show a question that has a picture, with a wrong answer chosen first
    // and then the right one, as a user might.
    bool shown = false;
    for (int question = 0; question < 20; ++question) {
        const int correct = engine.CorrectSlot();
        // Rather a question with a picture; the last one will do otherwise.
        if (!shown && (engine.View().PicturePath || question == 19)) {
            Click(AnswerLabel(window, correct));
            ok = Save(window, output, "quiz") && ok;
            if (!engine.View().PicturePath)
                std::printf("the quiz screenshot has no picture\n");
            shown = true;
        }
        // One wrong answer out of twenty still earns the gold cup.
        const int wrong = (correct + 1) % 5;
        const bool missOne = question == 7 && engine.View().SlotVisible[std::size_t(wrong)];
        Click(AnswerLabel(window, missOne ? wrong : correct));
        Click(Control<QAbstractButton>(window, "bNext"));
    }
    ok = Save(window, output, "finished") && ok;

    // The About window with the cube a few steps into its turn.
    TfrmAbout about(desktop);
    about.show();
    QTest::qWait(300);
    ok = Save(about, output, "about") && ok;
    about.hide();

    // The version check as a user without a network sees it: nothing listens
    // on port 1, so the check ends at once in its error texts.
    TfrmCheckVersion check(desktop);
    UpdateSite offline;
    offline.mainHost = offline.bareDomain = QStringLiteral("127.0.0.1");
    offline.port = 1;
    VersionFile = "orv.dat";
    check.SetUpdateSite(offline);
    check.SetInstalled(std::string(AppVersion), std::string(AppDate));
    check.show();
    ok = Save(check, output, "checkversion") && ok;
    return ok ? 0 : 1;
}
