#include "ui/questionlabel.h"

#include <QFontInfo>
#include <QFontMetrics>
#include <QPainter>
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

void TQuestionLabel::paintEvent(QPaintEvent *)
{
    QTextOption wrapping(Qt::AlignLeft | Qt::AlignTop);
    // A word longer than the line (an address) breaks rather than vanishing
    // past the right edge.
    wrapping.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    QTextLayout layout(text(), font());
    layout.setTextOption(wrapping);
    layout.setCacheEnabled(true);

    // Lines below the box are cut off, so they are not laid out at all.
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

    QPainter painter(this);
    painter.setClipRect(rect());
    painter.setPen(palette().color(foregroundRole()));
    layout.draw(&painter, QPointF(0, 0));
}
