#pragma once

#include <QLabel>
#include <QPointer>
#include <QStringList>

class QTextLayout;

// The question's label: plain text, wrapped, with a line pitch of its own.
// The Tahoma of fonts-wine spaces its lines one em apart, so descenders
// touched the next line; Tahoma's own pitch is about 1.2 em. Its lines
// start on the side of the label's layout direction (a Hebrew or Arabic
// question, any question in a window read right to left, at the right), and
// the text runs its own way within them. A text that needs more lines than the box holds is drawn in a
// smaller size of the face, the largest at which it fits, down to
// LeastTextPixels; at that size what still does not fit is cut at the
// bottom of the box. The box is the label's contents rectangle; the room
// around it is for the marks of letters (GiveMarksRoom).
class TQuestionLabel : public QLabel
{
    Q_OBJECT
public:
    using QLabel::QLabel;

    // The height that holds lineCount lines in the label's font.
    int HeightFor(int lineCount) const;
    // The font the text is drawn in: the label's, or a smaller size of it.
    QFont ShownFont() const;
    // The text of each line the box shows, as wrapped.
    QStringList ShownLines() const;

    // The label whose words a screen reader reads before the question's
    // ("Question 3 of 25").
    void SetCaption(QWidget &label) { caption = &label; }
    QWidget *Caption() const { return caption; }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    bool Fits(const QFont &font) const;
    void LayOut(QTextLayout &layout, const QFont &font, int boxHeight) const;

    QPointer<QWidget> caption;
};
