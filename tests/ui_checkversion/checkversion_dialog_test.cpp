// The version check dialog itself: its look and layout, the history that
// folds out, and how it is shown, placed and closed, over a real HTTP
// server on a loopback address.

#include "checkversion_support.h"
#include "httpserver.h"
#include "tests/support/ink.h"
#include "tests/support/textbox.h"

#include <QApplication>
#include <QColor>
#include <QElapsedTimer>
#include <QFontMetrics>
#include <QGroupBox>
#include <QPalette>
#include <QPlainTextEdit>
#include <QPointer>
#include <QScreen>
#include <QStyle>
#include <QTest>
#include <QTimer>
#include <QWindow>

// Builds TfrmCheckVersion in three ways: bare, to examine its properties and layout; through
// CheckedDialog, which hands back a dialog whose check has run; and through ShowVersionCheck,
// which blocks until the modal dialog closes. For the last, a polling timer has to be set up
// beforehand, as it does the looking and clicking from inside the modal loop. Where a check runs,
// an HttpServer holds the replies and records the requests, so the replies must be in place before
// the check starts.
class CheckVersionDialogTest : public CheckVersionTestBase
{
    Q_OBJECT

private slots:
    // "Installed Version" and "Latest Available" stand out from the rest,
    // although the dialog's face has no bold of its own.
    void headingsAreBold()
    {
        TfrmCheckVersion dialog(desktop);
        for (const char *name : {"Label1", "Label2"}) {
            QLabel *heading = Child<QLabel>(&dialog, name);
            // The dialog's own font is the yardstick, applied to the same text, as bold() alone
            // would not tell whether the heading looks any different.
            QVERIFY2(LooksBolder(heading->font(), dialog.font(), heading->text()), name);
        }
    }

    // The user never sees the dialog waiting: while the requests run it is
    // not on screen yet.
    void dialogUnseenWhileWaiting()
    {
        HttpServer server;
        server.serve("/versions/orv.dat", HttpServer::ok("June 1st 2008\r\n1.1\r\n"));
        server.serve("/versions/historyorv.dat", HttpServer::ok(History));
        QPointer<TfrmCheckVersion> watched;
        QList<bool> onScreen;
        // Runs for each request that reaches the server, when the dialog is known to be waiting. A
        // dialog that is not found adds nothing to the list, so the comparison below would fail
        // rather than pass by accident.
        server.onRequest = [&] {
            const auto dialogs = QApplication::topLevelWidgets();
            for (QWidget *widget : dialogs)
                if (auto *dialog = qobject_cast<TfrmCheckVersion *>(widget); dialog && dialog->isVisible())
                    onScreen << (dialog->windowHandle() && dialog->windowHandle()->isVisible());
        };
        const auto dialog = CheckedDialog(desktop, LocalSite(server.port()));
        // One entry per request, version file and history: the widget counts as visible for Qt,
        // while its native window is not shown.
        QCOMPARE(onScreen, (QList<bool>{false, false}));
        QVERIFY(dialog->windowHandle()->isVisible());
    }

    void foldingKeepsTheTopEdge()
    {
        HttpServer server;
        server.serve("/versions/orv.dat", HttpServer::ok("June 1st 2008\r\n1.1\r\n"));
        server.serve("/versions/historyorv.dat", HttpServer::ok(History));
        const auto dialog = CheckedDialog(desktop, LocalSite(server.port()));
        QPushButton *history = Button(dialog.get(), "bHistory");
        QWidget *bevel = Child<QWidget>(dialog.get(), "Bevel1");
        QCOMPARE(dialog->size(), QSize(374, 226));
        QCOMPARE(history->text(), QStringLiteral("&History >>"));
        const int top = dialog->geometry().top();

        struct Step { int height; const char *caption; int tag; };
        // Heights go 226, 455, 224, 455: folding again ends two pixels short of the starting
        // height, and the caption has lost its mnemonic mark by then.
        for (const Step step : {Step{455, "History <<", 1}, Step{224, "History >>", 0}, Step{455, "History <<", 1}}) {
            QTest::mouseClick(history, Qt::LeftButton);
            QCOMPARE(dialog->size(), QSize(374, step.height));
            // Equal limits mean the user cannot resize the dialog; each fold has to move both, or
            // the new height would be clamped to the old one.
            QCOMPARE(dialog->minimumSize(), dialog->maximumSize());
            QCOMPARE(history->text(), QString::fromLatin1(step.caption));
            QCOMPARE(history->property("tag").toInt(), step.tag);
            QCOMPARE(dialog->geometry().top(), top);
            QCOMPARE(bevel->geometry(), dialog->rect());
        }
        // Unfolded, the whole history box lies inside the dialog.
        QVERIFY(dialog->rect().contains(Child<QWidget>(dialog.get(), "mHistory")->geometry()));
    }

    void layout_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QRect>("geometry");
        QTest::newRow("Image1") << "Image1" << QRect(8, 16, 48, 48);
        QTest::newRow("GroupBox1") << "GroupBox1" << QRect(72, 16, 292, 161);
        QTest::newRow("Bevel2") << "Bevel2" << QRect(160, 16, 9, 81);
        QTest::newRow("Bevel3") << "Bevel3" << QRect(8, 104, 273, 9);
        QTest::newRow("BitBtn1") << "BitBtn1" << QRect(288, 192, 75, 25);
        QTest::newRow("bHistory") << "bHistory" << QRect(208, 192, 75, 25);
        // Begins at 232, under the 226 pixels of the folded dialog, and ends at 232 + 217 = 449,
        // inside the 455 of the unfolded one.
        QTest::newRow("mHistory") << "mHistory" << QRect(8, 232, 361, 217);
        QTest::newRow("bDownload") << "bDownload" << QRect(8, 192, 142, 25);
        // Labels size themselves to their text; their places are fixed.
        QTest::newRow("Label1") << "Label1" << QRect(56, 16, 0, 0);
        QTest::newRow("Label2") << "Label2" << QRect(176, 16, 0, 0);
        QTest::newRow("Label3") << "Label3" << QRect(8, 40, 0, 0);
        QTest::newRow("Label4") << "Label4" << QRect(8, 64, 0, 0);
        QTest::newRow("lIVDate") << "lIVDate" << QRect(56, 40, 0, 0);
        QTest::newRow("lIVVersion") << "lIVVersion" << QRect(56, 64, 0, 0);
        QTest::newRow("lLADate") << "lLADate" << QRect(176, 40, 0, 0);
        QTest::newRow("lLAVersion") << "lLAVersion" << QRect(176, 64, 0, 0);
        QTest::newRow("lWhat") << "lWhat" << QRect(16, 120, 0, 0);
    }

    void layout()
    {
        QFETCH(QString, name);
        QFETCH(QRect, geometry);
        TfrmCheckVersion dialog(desktop);
        dialog.SetInstalled(Installed, InstalledDate);
        auto *widget = dialog.findChild<QWidget *>(name);
        QVERIFY(widget);
        // A row with size 0 by 0 is a label, of which the text's top left corner counts and not
        // the widget's size, as that depends on the font.
        if (geometry.isEmpty()) {
            const QRect box = TextBox(widget);
            QCOMPARE(box.topLeft(), geometry.topLeft());
            // Laid out side by side, the texts must not run into each other.
            QVERIFY2(box.height() >= 12 && box.height() <= 16, QByteArray::number(box.height()));
        } else {
            QCOMPARE(widget->geometry(), geometry);
        }
        // The rectangles are relative to the parent, so the parent is checked as well. Label1 at
        // (56, 16) inside GroupBox1 at (72, 16) stands at (128, 32) in the dialog.
        const bool inGroup = QStringList{"Label1", "Label2", "Label3", "Label4", "lIVDate", "lIVVersion", "lLADate",
                                         "lLAVersion", "Bevel2", "Bevel3", "lWhat"}.contains(name);
        QCOMPARE(widget->parentWidget()->objectName(), inGroup ? QStringLiteral("GroupBox1") : QStringLiteral("frmCheckVersion"));
    }

    void appearance()
    {
        TfrmCheckVersion dialog(desktop);
        QCOMPARE(dialog.windowTitle(), QStringLiteral("New version check"));
        QCOMPARE(dialog.size(), QSize(374, 226));
        QCOMPARE(dialog.minimumSize(), dialog.maximumSize());
        const Qt::WindowFlags flags = dialog.windowFlags();
        QVERIFY(flags.testFlag(Qt::WindowStaysOnTopHint));
        QVERIFY(flags.testFlag(Qt::WindowCloseButtonHint));
        QVERIFY(!flags.testFlag(Qt::WindowMinimizeButtonHint));
        QVERIFY(!flags.testFlag(Qt::WindowMaximizeButtonHint));
        QVERIFY(!flags.testFlag(Qt::WindowContextHelpButtonHint));
        QCOMPARE(dialog.palette().color(QPalette::Window), QColor(Qt::white));

        QCOMPARE(dialog.font().family(), QStringLiteral("MS Sans Serif"));
        QCOMPARE(dialog.font().pixelSize(), 11);
        QVERIFY(Child<QLabel>(&dialog, "Label1")->font().bold());
        QVERIFY(Child<QLabel>(&dialog, "Label2")->font().bold());
        QVERIFY(!Child<QLabel>(&dialog, "lWhat")->font().bold());
        QCOMPARE(Child<QLabel>(&dialog, "lWhat")->font().pixelSize(), 11);
        for (const char *name : {"Label3", "Label4"})
            QCOMPARE(Child<QLabel>(&dialog, name)->palette().color(QPalette::WindowText), QColor(128, 0, 255));
        // Image1 is a label that carries a picture. The others must not guess the format: under
        // Qt's default, AutoText, a version line containing tags could be rendered as rich text.
        for (QLabel *label : dialog.findChildren<QLabel *>())
            if (label->objectName() != QStringLiteral("Image1"))
                QCOMPARE(label->textFormat(), Qt::PlainText);
        QCOMPARE(Child<QLabel>(&dialog, "Label1")->text(), QStringLiteral("Installed Version"));
        QCOMPARE(Child<QLabel>(&dialog, "Label2")->text(), QStringLiteral("Latest Available"));
        QCOMPARE(Child<QLabel>(&dialog, "Label3")->text(), QStringLiteral("Date"));
        QCOMPARE(Child<QLabel>(&dialog, "Label4")->text(), QStringLiteral("Version"));
        QCOMPARE(Child<QGroupBox>(&dialog, "GroupBox1")->title(), QString());

        const QPixmap package = Child<QLabel>(&dialog, "Image1")->pixmap();
        QCOMPARE(package.size(), QSize(48, 48));
        QPushButton *download = Button(&dialog, "bDownload");
        QVERIFY(!download->icon().isNull());
        QCOMPARE(download->iconSize(), QSize(16, 16));
        QCOMPARE(download->text(), QStringLiteral("Download latest version"));
        // isHidden() is asked because the dialog was never shown: isVisible() would be false for
        // each child, whether or not it was hidden on purpose.
        QVERIFY(download->isHidden());
        QVERIFY(!download->isEnabled());
        QCOMPARE(Button(&dialog, "BitBtn1")->text(), QStringLiteral("&Close"));
        QVERIFY(!Button(&dialog, "bHistory")->isEnabled());

        auto *history = Child<QPlainTextEdit>(&dialog, "mHistory");
        const QFontMetrics metrics(history->font());
        // A narrow and a wide letter with the same advance show a fixed pitch font, whichever
        // family the system supplied.
        QCOMPARE(metrics.horizontalAdvance(QLatin1Char('i')), metrics.horizontalAdvance(QLatin1Char('W')));
        QCOMPARE(history->font().pixelSize(), 11);
        QCOMPARE(history->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);
        QCOMPARE(history->lineWrapMode(), QPlainTextEdit::WidgetWidth);
        QVERIFY(!history->isReadOnly());

        // Tab order: Close, History, the history box, then the hidden button.
        const QStringList named{"BitBtn1", "bHistory", "mHistory", "bDownload"};
        QStringList order;
        QWidget *widget = Button(&dialog, "BitBtn1");
        // The focus chain is a ring that can also run through other widgets, so the walk picks out
        // the four named ones and stops on coming back to Close.
        do {
            if (named.contains(widget->objectName()))
                order << widget->objectName();
            widget = widget->nextInFocusChain();
        } while (widget != Button(&dialog, "BitBtn1"));
        QCOMPARE(order, named);
    }

    // Each check has a dialog of its own, shown modally and destroyed after;
    // the second starts afresh, without the first one's cookies.
    void showVersionCheckRunsAFreshDialogEachTime()
    {
        HttpServer server;
        server.serve("/versions/orv.dat", HttpServer::ok("June 1st 2008\r\n1.1\r\n", "Set-Cookie: visit=1; Path=/\r\n"));
        server.serve("/versions/historyorv.dat", HttpServer::ok(History));

        // Readings are copied while the dialog is up, because it is gone once ShowVersionCheck
        // returns and the comparisons run.
        struct Seen { QString what; bool historyEnabled = false; QString caption; int height = 0; bool centred = false; bool modal = false; };
        QList<Seen> seen;
        QList<QPointer<QWidget>> dialogs;
        // Must be called before ShowVersionCheck, which does not return until the dialog closes;
        // the timer then fires inside its modal loop.
        auto closeWhenShown = [&](bool unfold) {
            auto *poll = new QTimer(this);
            connect(poll, &QTimer::timeout, this, [&, poll, unfold] {
                auto *dialog = qobject_cast<TfrmCheckVersion *>(QApplication::activeModalWidget());
                // The dialog may count as visible while its requests still run and its window is
                // not yet on screen, so ticks are skipped until the window shows.
                if (!dialog || !dialog->windowHandle() || !dialog->windowHandle()->isVisible())
                    return;
                poll->deleteLater();
                // deleteLater() takes effect only back in the event loop, so stop() is what keeps
                // a further tick from clicking twice.
                poll->stop();
                dialogs << dialog;
                const QPoint screenCentre = dialog->screen()->availableGeometry().center();
                // The centre is that of the frame, and 4 pixels of slack cover odd sizes and
                // uneven frames: 2 across and 2 down still pass, 3 and 2 do not.
                seen << Seen{Text(dialog, "lWhat"), Button(dialog, "bHistory")->isEnabled(),
                             Button(dialog, "bHistory")->text(), dialog->height(),
                             (dialog->frameGeometry().center() - screenCentre).manhattanLength() <= 4,
                             dialog->isModal()};
                // The first dialog is left unfolded, so that a second one reusing its state would
                // show up in the caption and in a height of 455.
                if (unfold)
                    QTest::mouseClick(Button(dialog, "bHistory"), Qt::LeftButton);
                QTest::mouseClick(Button(dialog, "BitBtn1"), Qt::LeftButton);
            });
            poll->start(10);
        };

        closeWhenShown(true);
        ShowVersionCheck(desktop, Installed, InstalledDate, "orv.dat", LocalSite(server.port()));
        // Replaces the reply of the same path, so the second check finds the installed version.
        server.serve("/versions/orv.dat", HttpServer::ok(UpToDate));
        closeWhenShown(false);
        ShowVersionCheck(desktop, Installed, InstalledDate, "orv.dat", LocalSite(server.port()));

        QCOMPARE(seen.size(), 2);
        QCOMPARE(seen[0].what, NewVersion);
        QVERIFY(seen[0].historyEnabled);
        QCOMPARE(seen[1].what, NoNewVersion);
        QVERIFY(!seen[1].historyEnabled);
        QCOMPARE(seen[1].caption, QStringLiteral("&History >>"));
        QCOMPARE(seen[1].height, 226);
        QVERIFY(seen[0].centred && seen[1].centred);
        QVERIFY(seen[0].modal && seen[1].modal);
        // A QPointer turns null when its widget is destroyed, so both dialogs are gone, not merely
        // hidden.
        QVERIFY(dialogs[0].isNull() && dialogs[1].isNull());
        QCOMPARE(VersionFile, std::string("orv.dat"));
        // Three requests, not four: the second check found nothing new and asked for no history.
        QCOMPARE(server.paths(), (QList<QByteArray>{"/versions/orv.dat", "/versions/historyorv.dat", "/versions/orv.dat"}));
        // Request 2 is the second dialog's first. The first dialog got visit=1 with its version
        // file, and a cookie jar shared between them would send it here.
        QVERIFY2(!server.requests[2].contains("Cookie:"), server.requests[2]);
    }

    // Centred on the screen by its own size, whatever frame the platform
    // gives. Without a window manager no window has a frame, and Qt's own
    // placement then guesses one (ctest runs this case that way too).
    void dialogIsCentredOnTheScreen()
    {
        HttpServer server;
        server.serve("/versions/orv.dat", HttpServer::ok(UpToDate));
        const auto dialog = CheckedDialog(desktop, LocalSite(server.port()));
        QVERIFY(QTest::qWaitForWindowExposed(dialog.get()));
        const QRect screen = dialog->screen()->availableGeometry();
        // geometry() leaves the frame out, so the client area itself is centred. With 1024 by 768
        // available, a dialog of 374 by 226 belongs at ((1024 - 374) / 2, (768 - 226) / 2) = (325,
        // 271).
        QCOMPARE(dialog->geometry(), QStyle::alignedRect(Qt::LeftToRight, Qt::AlignCenter, dialog->size(), screen));
    }

    // The close box ends the showing the same way.
    void closeBoxEndsTheCheck()
    {
        HttpServer server;
        server.serve("/versions/orv.dat", HttpServer::ok(UpToDate));
        // Queued beforehand because ShowVersionCheck below blocks; without it nothing would close
        // the dialog and the call would not return.
        QTimer::singleShot(0, this, [] {
            // The first timer tick may fire while the requests run; wait for
            // the modal showing itself.
            auto *poll = new QTimer(qApp);
            QObject::connect(poll, &QTimer::timeout, poll, [poll] {
                if (QWidget *dialog = QApplication::activeModalWidget()) {
                    dialog->close();
                    poll->deleteLater();
                }
            });
            poll->start(10);
        });
        QElapsedTimer clock;
        clock.start();
        ShowVersionCheck(desktop, Installed, InstalledDate, "orv.dat", LocalSite(server.port()));
        // Returning at all shows that close() ends the modal loop; the limit also catches a close
        // that takes effect late.
        QVERIFY(clock.elapsed() < 5000);
        QCOMPARE(QApplication::activeModalWidget(), nullptr);
    }
};

QTEST_MAIN(CheckVersionDialogTest)
#include "checkversion_dialog_test.moc"
