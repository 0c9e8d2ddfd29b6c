#pragma once

#include <QLabel>

// The question's label: plain text, wrapped, cut at the bottom of its box,
// with a line pitch of its own. The Tahoma of fonts-wine spaces its lines
// one em apart, so descenders touched the next line; Tahoma's own pitch is
// about 1.2 em.
class TQuestionLabel : public QLabel
{
    Q_OBJECT
public:
    using QLabel::QLabel;

    // Distance in pixels from one line's top to the next.
    int LinePitch() const;
    // The height that holds lineCount lines.
    int HeightFor(int lineCount) const;

protected:
    void paintEvent(QPaintEvent *event) override;
};
