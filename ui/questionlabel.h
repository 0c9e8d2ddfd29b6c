#pragma once

#include <QLabel>
#include <QStringList>

class QTextLayout;

// The question's label: plain text, wrapped, cut at the bottom of its box,
// with a line pitch of its own. The Tahoma of fonts-wine spaces its lines
// one em apart, so descenders touched the next line; Tahoma's own pitch is
// about 1.2 em. The text reads in the label's layout direction: a Hebrew or
// Arabic question starts at the right.
class TQuestionLabel : public QLabel
{
    Q_OBJECT
public:
    using QLabel::QLabel;

    // Distance in pixels from one line's top to the next.
    int LinePitch() const;
    // The height that holds lineCount lines.
    int HeightFor(int lineCount) const;
    // The text of each line the box shows, as wrapped.
    QStringList ShownLines() const;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    void LayOut(QTextLayout &layout) const;
};
