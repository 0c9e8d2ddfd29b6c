#include "ui/questionlabel.h"

#include <QFontInfo>
#include <QFontMetrics>
#include <QPainter>
#include <QStyle>
#include <QTextLayout>

#include <algorithm>
#include <cmath>

namespace {

constexpr double LeastPitchInEms = 1.15;

} // namespace

int TQuestionLabel::LinePitch() const
{
    const QFontMetrics metrics(font());
    const int least = static_cast<int>(std::ceil(QFontInfo(font()).pixelSize() * LeastPitchInEms));
    return std::max(metrics.lineSpacing(), least);
}

int TQuestionLabel::HeightFor(int lineCount) const
{
    return (lineCount - 1) * LinePitch() + QFontMetrics(font()).height();
}

// Lines below the box are cut off, so they are not laid out at all.
void TQuestionLabel::LayOut(QTextLayout &layout) const
{
    // Lines start on the side the text reads from.
    QTextOption wrapping(QStyle::visualAlignment(layoutDirection(), Qt::AlignLeft | Qt::AlignTop));
    wrapping.setTextDirection(layoutDirection());
    // A word longer than the line (an address) breaks rather than vanishing
    // past the right edge. Chinese and Japanese, written without spaces,
    // may break between any two characters.
    wrapping.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    layout.setText(text());
    layout.setFont(font());
    layout.setTextOption(wrapping);
    layout.setCacheEnabled(true);

    const int pitch = LinePitch();
    layout.beginLayout();
    for (int top = 0; top < height(); top += pitch) {
        QTextLine line = layout.createLine();
        if (!line.isValid())
            break;
        line.setLineWidth(width());
        line.setPosition(QPointF(0, top));
    }
    layout.endLayout();
}

QStringList TQuestionLabel::ShownLines() const
{
    QTextLayout layout;
    LayOut(layout);
    QStringList lines;
    for (int i = 0; i < layout.lineCount(); ++i) {
        const QTextLine line = layout.lineAt(i);
        lines.append(text().mid(line.textStart(), line.textLength()));
    }
    return lines;
}

void TQuestionLabel::paintEvent(QPaintEvent *)
{
    QTextLayout layout;
    LayOut(layout);
    QPainter painter(this);
    painter.setClipRect(rect());
    painter.setPen(palette().color(foregroundRole()));
    layout.draw(&painter, QPointF(0, 0));
}
