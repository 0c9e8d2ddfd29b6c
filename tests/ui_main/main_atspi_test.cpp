// What a screen reader hears of one quiz question on a Linux desktop: the
// window on an X server of its own (xvfb-run) with a D-Bus session and its
// accessibility bus (dbus-run-session, at-spi2-core), keys as the only
// input, and the AT-SPI events read by a listener as a screen reader reads
// them (vantor_atspi_listener, on libatspi): the focus with the name,
// description, label and state it carries, and the chosen rows.

#include "ui/fonts.h"
#include "tests/support/captures.h"
#include "tests/support/mainwindow_driver.h"

#include <QCoreApplication>
#include <QProcess>
#include <QSlider>
#include <QTest>

#include <algorithm>

namespace {

// Waits this long for what a screen reader hears: the listener asks the
// program over D-Bus for every name it prints.
constexpr int HearingMs = 10000;

class Listener
{
public:
    Listener()
    {
        process.setProgram(QStringLiteral(VANTOR_ATSPI_LISTENER));
        process.setArguments({QString::number(QCoreApplication::applicationPid())});
        process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        process.start();
    }
    ~Listener()
    {
        process.kill();
        process.waitForFinished();
    }

    [[nodiscard]] bool Listening()
    {
        return QTest::qWaitFor([this] { return Read(), heard.contains(QStringLiteral("listening")); }, HearingMs);
    }

    // The next count lines heard that start with one of the kinds, waiting
    // for them; those of other kinds are dropped.
    QStringList Next(int count, const QStringList &kinds = {QStringLiteral("focus"), QStringLiteral("window")})
    {
        QStringList found;
        (void)QTest::qWaitFor(
            [&] {
                Read();
                while (!heard.isEmpty() && found.size() < count) {
                    const QString line = heard.takeFirst();
                    for (const QString &kind : kinds)
                        if (line.startsWith(kind + QLatin1Char(' ')))
                            found << line;
                }
                return found.size() == count;
            },
            HearingMs);
        return found;
    }

private:
    void Read()
    {
        while (process.canReadLine())
            heard << QString::fromUtf8(process.readLine()).trimmed();
    }

    QProcess process;
    QStringList heard;
};

} // namespace

class MainWindowAtspiTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { RegisterProgramFonts(); }

    void aScreenReaderHearsAQuestionAndTheResults();
};

void MainWindowAtspiTest::aScreenReaderHearsAQuestionAndTheResults()
{
    Listener listener;
    QVERIFY(listener.Listening());
    DataFolder data;
    data.WriteBank({"1~Capital of Arvenia?$Tolm*Brask*Oddery**"});
    TestDesktop desktop;
    MainWindowDriver w(data, 5, desktop);
    w.Show();
    // The window opens holding the focus itself, on no control.
    QCOMPARE(listener.Next(2),
             QStringList({QStringLiteral("window frame | Vantor 1.0 beta / October 6th 2007"),
                          QStringLiteral("focus frame | Vantor 1.0 beta / October 6th 2007 |  |  |  |")}));
    // On an X server a key takes effect as the program next waits; each
    // key's focus is heard before the next key.
    const auto press = [&](Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
        w.Type(key, modifiers);
        return listener.Next(1).value(0);
    };
    const auto inPanel = [](const QString &panel, const QString &role, const QString &name) {
        return QStringLiteral("focus %1 | %2 |  |  |  | panel %3").arg(role, name, panel);
    };

    // To the custom tile and its one question.
    QCOMPARE(press(Qt::Key_N), QStringLiteral("focus radio button | Easy | answer only \"easy\" questions |  | "
                                              "chosen | panel Choose a quiz"));
    QCOMPARE(press(Qt::Key_Tab), inPanel("Choose a quiz", "push button", "Quick Quiz, 25 questions"));
    QCOMPARE(press(Qt::Key_Right), inPanel("Choose a quiz", "push button", "Medium Quiz, 50 questions"));
    QCOMPARE(press(Qt::Key_Right), inPanel("Choose a quiz", "push button", "Long Quiz, 75 questions"));
    QCOMPARE(press(Qt::Key_Right), inPanel("Choose a quiz", "push button", "Custom Quiz"));
    QCOMPARE(press(Qt::Key_Return), inPanel("Custom quiz", "slider", "Number of questions"));
    auto *trackBar = w.Get<QSlider>(QStringLiteral("tbCustom"));
    for (int value = 9; value >= 1; --value) {
        w.Type(Qt::Key_Left);
        QTRY_COMPARE(trackBar->value(), value);
    }
    QCOMPARE(press(Qt::Key_Tab, Qt::ShiftModifier), inPanel("Custom quiz", "push button", "Start Quiz"));

    // The question, read with the status line; the answers as the digits
    // and arrows move among them, each with its place and whether chosen.
    QCOMPARE(press(Qt::Key_Return),
             QStringLiteral("focus label | Capital of Arvenia? |  | Question 1 of 1 |  | panel Quiz"));
    const auto row = [&](int slot, bool chosen) {
        return QStringLiteral("focus radio button | %1 | %2 of 3 |  | %3 | panel Quiz")
            .arg(w.AnswerLabel(slot)->text())
            .arg(slot + 1)
            .arg(chosen ? QStringLiteral("chosen") : QString());
    };
    const auto checked = [&](int slot, bool chosen) {
        return QStringLiteral("checked radio button | %1 | %2").arg(w.AnswerLabel(slot)->text()).arg(chosen ? 1 : 0);
    };
    QCOMPARE(press(Qt::Key_Down), row(0, false));
    w.Type(Qt::Key_3);
    QCOMPARE(listener.Next(2, {QStringLiteral("focus"), QStringLiteral("checked")}),
             QStringList({checked(2, true), row(2, true)}));
    w.Type(Qt::Key_Up);
    // The two rows' changes come in Qt's order; the focus after them.
    QStringList moved = listener.Next(3, {QStringLiteral("focus"), QStringLiteral("checked")});
    QStringList rowsChanged{checked(1, true), checked(2, false)};
    std::sort(moved.begin(), moved.begin() + std::min<qsizetype>(2, moved.size()));
    std::sort(rowsChanged.begin(), rowsChanged.end());
    QCOMPARE(moved, rowsChanged + QStringList{row(1, true)});

    // The results: the focus enters their panel on the award or, without
    // one, on the first button, where a screen reader reads the panel's
    // texts, the score first.
    const bool right = w.AnswerLabel(1)->text() == QLatin1String("Tolm");
    QCOMPARE(press(Qt::Key_Return),
             right ? inPanel("Results", "image", "Gold cup") : inPanel("Results", "push button", "Close"));
    QVERIFY(desktop.messages.empty());
}

QTEST_MAIN(MainWindowAtspiTest)
#include "main_atspi_test.moc"
