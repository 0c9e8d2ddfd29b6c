#pragma once

// The main window driven like a user would, over a data folder laid out like
// the one beside the program. Controls are found by object name; clicks,
// keys and mouse moves are real events.

#include "utility/utility.h"
#include "ui/main.h"
#include "ui/picturebutton.h"
#include "tests/support/captures.h"
#include "tests/support/textbox.h"

#include <QAbstractButton>
#include <QApplication>
#include <QGuiApplication>
#include <QStyleHints>
#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QFrame>
#include <QImage>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QSlider>
#include <QString>
#include <QTemporaryDir>
#include <QTest>

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

// A program folder with data/orvel/{system,images,temp} below it; the temp
// folder can be left out to make the report's place missing.
class DataFolder
{
public:
    explicit DataFolder(bool withTempFolder = true)
    {
        QDir root(dir.path());
        root.mkpath(QStringLiteral("data/orvel/system"));
        root.mkpath(QStringLiteral("data/orvel/images"));
        if (withTempFolder)
            root.mkpath(QStringLiteral("data/orvel/temp"));
    }
    DataFolder(const DataFolder &) = delete;
    DataFolder &operator=(const DataFolder &) = delete;

    std::string Root() const { return dir.path().toStdString() + "/"; }
    std::filesystem::path Orvel() const { return std::filesystem::path(dir.path().toStdString()) / "data/orvel"; }
    std::string Bank() const { return BankFilePath(Root()); }
    std::string Picture(const std::string &name) const { return PicturePath(Root(), name); }
    std::string Report() const { return ReportFilePath(Root()); }

    // Each line ends in CR LF, as the bank is written on the desktop.
    void WriteBank(const std::vector<std::string> &lines) const
    {
        QFile file(QString::fromStdString(Bank()));
        QVERIFY(file.open(QIODevice::WriteOnly));
        for (const std::string &line : lines) {
            QVERIFY(file.write(line.data(), qint64(line.size())) == qint64(line.size()));
            QVERIFY(file.write("\r\n", 2) == 2);
        }
    }

    // Left half red, right half blue, so tests can tell which part shows.
    void WritePicture(const std::string &name, int width, int height) const
    {
        QImage picture(width, height, QImage::Format_RGB32);
        picture.fill(Qt::blue);
        QPainter(&picture).fillRect(0, 0, width / 2, height, Qt::red);
        QVERIFY(picture.save(QString::fromStdString(Picture(name)), "JPG", 95));
    }

    void WriteFile(const std::string &path, const QByteArray &bytes) const
    {
        QFile file(QString::fromStdString(path));
        QVERIFY(file.open(QIODevice::WriteOnly));
        QVERIFY(file.write(bytes) == bytes.size());
    }

private:
    QTemporaryDir dir;
};

// What a picture label or a picture button shows, in a format that
// compares pixel by pixel.
template <typename Picture>
QImage Shown(const Picture *picture)
{
    return picture->pixmap().toImage().convertToFormat(QImage::Format_RGB32);
}

// One main window over a data folder, its draws seeded from firstSeed up so
// runs repeat, handing over to a desktop that records.
class MainWindowDriver
{
public:
    MainWindowDriver(const DataFolder &data, std::uint32_t firstSeed, TestDesktop &desktop)
        : desktop(desktop),
          window(std::make_unique<TfrmMain>(desktop, data.Root(), [seed = firstSeed]() mutable { return seed++; }))
    {
        // A panel takes no clicks for a double-click interval after it is
        // shown; these clicks follow each other far faster than a user's,
        // so they count as slow ones unless a test says otherwise.
        QGuiApplication::styleHints()->setMouseDoubleClickInterval(0);
    }

    // False when the window never became active.
    [[nodiscard]] bool ShowActive()
    {
        window->show();
        window->activateWindow();
        return QTest::qWaitForWindowActive(window.get());
    }
    void Show() { QVERIFY(ShowActive()); }

    TfrmMain &operator*() { return *window; }
    TfrmMain *operator->() { return window.get(); }

    template <typename T = QWidget>
    T *Get(const QString &name)
    {
        T *control = window->findChild<T *>(name);
        if (!control)
            qFatal("no control %s", qPrintable(name));
        return control;
    }
    QLabel *Label(const QString &name) { return Get<QLabel>(name); }
    QAbstractButton *Button(const QString &name) { return Get<QAbstractButton>(name); }
    TPictureButton *PictureButton(const QString &name) { return Get<TPictureButton>(name); }
    QWidget *Panel(const QString &name) { return Get<QFrame>(name); }
    TPictureButton *AnswerLabel(int slot) { return PictureButton(QStringLiteral("lAnswer%1").arg(slot + 1)); }
    TPictureButton *AnswerStar(int slot) { return PictureButton(QStringLiteral("iA%1").arg(slot + 1)); }

    // Where a control lies as the layout places it: its text box, without
    // the room around it for the marks of letters, and for a control on a
    // panel relative to the panels' place (0, 58) in the window. The quiz
    // panel reaches 6 rows higher and holds its controls 6 rows lower.
    QRect Place(QWidget *control)
    {
        const QRect box = TextBox(control);
        QWidget *parent = control->parentWidget();
        return parent == window.get() ? box : box.translated(parent->pos() - QPoint(0, 58));
    }

    // A click lands on the control's text or picture, not on the room around it.
    void Click(QWidget *control) { QTest::mouseClick(control, Qt::LeftButton, {}, control->contentsRect().center()); }
    void Click(const QString &name) { Click(Get(name)); }

    // Keys go where the keyboard focus is, as on a desktop.
    void Type(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        QWidget *focus = QApplication::focusWidget();
        QTest::keyClick(focus ? focus : window.get(), key, modifiers);
    }

    void HoverOver(QWidget *control)
    {
        const QPointF at(control->rect().center());
        QMouseEvent move(QEvent::MouseMove, at, control->mapToGlobal(at), Qt::NoButton, Qt::NoButton,
                         Qt::NoModifier);
        QApplication::sendEvent(control, &move);
    }

    void StartCustomQuiz(int count)
    {
        Click(QStringLiteral("sbNewQuiz"));
        Click(QStringLiteral("iCustom"));
        Get<QSlider>(QStringLiteral("tbCustom"))->setValue(count);
        Click(QStringLiteral("bCustomStart"));
    }

    // The shown slot whose text starts with prefix, or -1.
    int SlotStartingWith(const QString &prefix)
    {
        for (int slot = 0; slot < 5; ++slot)
            if (!AnswerLabel(slot)->isHidden() && AnswerLabel(slot)->text().startsWith(prefix))
                return slot;
        return -1;
    }
    int RightSlot() { return SlotStartingWith(QStringLiteral("Right")); }
    int WrongSlot() { return SlotStartingWith(QStringLiteral("Wrong")); }

    TestDesktop &desktop;

protected:
    // For a driver that must see the window gone before it tidies up.
    void CloseWindow() { window.reset(); }

private:
    std::unique_ptr<TfrmMain> window;
};
