#pragma once

// A picture or a line of text that acts as a button: the mode tiles, the
// answer rows and their stars, the About window's addresses. It draws only
// its look and its text, as a label would, with no frame of a button's own,
// and a frame around them while it has the keyboard focus; it takes the
// focus only where its window gives it a focus policy, and a double click on
// it is one click. Its text lies within its contents rectangle, the room
// around it is for the marks of letters (GiveMarksRoom), and only a click on
// the text or the picture is a click.
//
// A screen reader finds it as a radio button while it is checkable and
// exclusive (an answer row), as a link when it shows text alone (an
// address), and as a button otherwise (a tile).

#include <QAbstractButton>
#include <QList>
#include <QPixmap>
#include <QPointer>
#include <QString>

#include <array>

class TPictureButton : public QAbstractButton
{
    Q_OBJECT
public:
    enum class Look
    {
        Normal,
        Hover,
        Chosen
    };

    explicit TPictureButton(QWidget *parent = nullptr);

    void SetLook(Look look, const QPixmap &picture);

    // The picture it shows now: its chosen look while it is checked (or the
    // button it is drawn as part of is), else its hover look while it has
    // the hover, else its normal look.
    QPixmap pixmap() const;

    // Sets a text that is shown as written: an "&" marks no mnemonic, as a
    // bank's texts are plain.
    void SetPlainText(const QString &text);

    // Drawn as part of another button (an answer's star, of its text): it
    // shows that button's chosen look while that one is checked, and a
    // screen reader finds it within that button rather than on its own.
    void DrawAsPartOf(TPictureButton &whole);
    const TPictureButton *Whole() const { return whole; }
    QList<const TPictureButton *> Parts() const;

    // A key that the window itself takes to do what a click does (an
    // answer's digit), for a screen reader to tell with the button.
    void SetKeyName(const QString &key) { keyName = key; }
    QString KeyName() const { return keyName; }

    QSize sizeHint() const override;

protected:
    bool hitButton(const QPoint &pos) const override;
    void focusInEvent(QFocusEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    // The hover look comes when the mouse moves over the button, or the
    // keyboard focus comes to it, and stays after it has left, until another
    // button of the same group takes the hover: the tile crossed last stays
    // highlighted.
    void TakeHover();

    Qt::LayoutDirection TextDirection() const;
    Qt::Alignment TextAlignment() const;
    void SetHover(bool hasHover);
    QPixmap AtScreenDensity(const QPixmap &picture) const;

    std::array<QPixmap, 3> looks;
    bool hover = false;
    // Between the second press of a double click and its release.
    bool secondClick = false;
    QPointer<TPictureButton> whole;
    QList<QPointer<TPictureButton>> parts;
    QString keyName;
    // The look last drawn at a density between the artwork's.
    mutable QPixmap scaled;
    mutable qint64 scaledFrom = 0;
};
