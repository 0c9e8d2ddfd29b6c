// The About window as a screen reader finds it: its texts, and its two
// addresses as links that a press opens the way a click does.

#include "utility/utility.h"
#include "ui/about.h"
#include "tests/support/accessible.h"
#include "tests/support/captures.h"

#include <QFile>
#include <QFontDatabase>
#include "ui/picturebutton.h"
#include <QTest>

#include <string>
#include <utility>
#include <vector>

namespace {

// Finds the link by its object name and never returns null: qFatal ends the program on a wrong
// name, so callers can use the result unchecked. The window keeps ownership.
TPictureButton *Link(const TfrmAbout &window, const char *name)
{
    auto *link = window.findChild<TPictureButton *>(QString::fromLatin1(name));
    if (!link)
        qFatal("no link %s", name);
    return link;
}

// Replaces the global question list with one record per level. The texts about questions in the
// window come from this list, so it has to be filled before a window is made.
void FillBank(const std::vector<int> &levels)
{
    QuestionList.clear();
    for (int level : levels) {
        TQuestionObject question;
        question.Level = level;
        QuestionList.push_back(question);
    }
}

} // namespace

class AboutAccessibilityTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        const QString face = QStringLiteral("/usr/share/wine/fonts/ms_sans_serif.ttf");
        // The font is optional: without the file the window uses another face, and the texts
        // compared here stay the same.
        if (QFile::exists(face))
            QFontDatabase::addApplicationFont(face);
        // Gives "Easy: 2, Hard: 1" and "Total Questions: 4" in the window; the question of level 3
        // counts in the total alone.
        FillBank({1, 1, 2, 3});
    }

    void cleanupTestCase() { QuestionList.clear(); }

    // The captions "email:" and "web:" are read with their links, not apart.
    void whatAScreenReaderFinds()
    {
        // Declared before the window that refers to it, so it is destroyed after it.
        TestDesktop desktop;
        TfrmAbout window(desktop);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        // The full list in alphabetical order, not in the order on the window. Any further item
        // that gets presented makes the comparison fail.
        QCOMPARE(Presented(&window),
                 QStringList({QStringLiteral("button: ok"),
                              QStringLiteral("link: email: support@vantor.example.org"),
                              QStringLiteral("link: web: http://www.vantor.example.org/"),
                              QStringLiteral("text: 1.0 beta"), QStringLiteral("text: Copyright \u00A9 2007 Vantor Software"),
                              QStringLiteral("text: Easy: 2, Hard: 1"),
                              QStringLiteral("text: Every question a step, every answer a leap."),
                              QStringLiteral("text: October 6th 2007"), QStringLiteral("text: Total Questions: 4")}));
        // Neither a picture that only decorates nor a caption is presented
        // on its own; a caption says what it captions.
        for (const char *decoration : {"Image1", "Image3", "Image4"})
            QVERIFY2(AccessibleOf(window.findChild<QWidget *>(QLatin1String(decoration)))->state().invisible,
                     decoration);
        for (const auto &[caption, link] : {std::pair{"Label2", "Label12"}, std::pair{"Label1", "Label13"}}) {
            QAccessibleInterface *captionItem = AccessibleOf(window.findChild<QWidget *>(QLatin1String(caption)));
            QVERIFY(captionItem->state().invisible);
            // A hidden caption must still be tied to its link: it has exactly one such relation,
            // and that leads to the link's own interface.
            const auto labelled = captionItem->relations(QAccessible::Labelled);
            QCOMPARE(labelled.size(), 1);
            QCOMPARE(labelled.front().first, AccessibleOf(Link(window, link)));
        }
    }

    // Qt Test pairs this with linksAreLinks by its name and runs that once per row. The column
    // names and types must match the QFETCH lines there.
    void linksAreLinks_data()
    {
        QTest::addColumn<QString>("link");
        QTest::addColumn<QString>("opens");
        QTest::newRow("e-mail") << "Label12" << "mailto:support@vantor.example.org";
        QTest::newRow("web") << "Label13" << "http://www.vantor.example.org/";
    }

    // A press opens what a click on the link opens, and only while the
    // window is up.
    void linksAreLinks()
    {
        QFETCH(QString, link);
        QFETCH(QString, opens);
        TestDesktop shell;
        TfrmAbout window(shell);
        TPictureButton *label = Link(window, qPrintable(link));
        QAccessibleInterface *item = AccessibleOf(label);
        QCOMPARE(item->role(), QAccessible::Link);
        QVERIFY(item->state().linked);
        QVERIFY(item->text(QAccessible::Name).endsWith(label->text()));

        // Pressed before the window is shown, which must open nothing. The order matters, as the
        // same press is expected to work further down.
        item->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
        QVERIFY(shell.opened.empty());

        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QVERIFY(item->actionInterface()->actionNames().contains(QAccessibleActionInterface::pressAction()));
        item->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
        // Comparing the whole list shows that one press opens one address, and that the earlier
        // press was not kept for later.
        QCOMPARE(shell.opened, std::vector<std::string>{opens.toStdString()});
        QVERIFY(window.isVisible());
    }
};

// Supplies main with an application object. The .moc file has to be included below because the
// Q_OBJECT class is defined in a source file and not in a header.
QTEST_MAIN(AboutAccessibilityTest)
#include "about_accessibility_test.moc"
