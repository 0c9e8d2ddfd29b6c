#include "ui/questionlabel.h"

#include "textroom/textroom.h"
#include "ui/windowsetup.h"

#include <QFontInfo>
#include <QFontMetrics>
#include <QPainter>
#include <QStyle>
#include <QTextLayout>

#include <algorithm>
#include <climits>
#include <cmath>

namespace {

constexpr double LeastPitchInEms = 1.15;

int PitchOf(const QFont &font)
{
    const int least = static_cast<int>(std::ceil(QFontInfo(font).pixelSize() * LeastPitchInEms));
    return std::max(QFontMetrics(font).lineSpacing(), least);
}

} // namespace

int TQuestionLabel::HeightFor(int lineCount) const
{
    return (lineCount - 1) * PitchOf(font()) + QFontMetrics(font()).height();
}

// Lays out the lines whose tops lie within boxHeight; those below the box
// would be cut off, so they are not laid out at all.
void TQuestionLabel::LayOut(QTextLayout &layout, const QFont &font, int boxHeight) const
{
    // Lines start on the side the box reads from; within them the text
    // runs its own way (an English question in a window read right to left
    // ends at the right, as it reads left to right).
    QTextOption wrapping(QStyle::visualAlignment(layoutDirection(), Qt::AlignLeft | Qt::AlignTop));
    wrapping.setTextDirection(ReadingDirection(text(), layoutDirection()));
    // A word longer than the line (an address) breaks rather than vanishing
    // past the right edge. Chinese and Japanese, written without spaces,
    // may break between any two characters.
    wrapping.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    layout.setText(text());
    layout.setFont(font);
    layout.setTextOption(wrapping);
    layout.setCacheEnabled(true);

    const int pitch = PitchOf(font);
    const int width = contentsRect().width();
    layout.beginLayout();
    for (int top = 0; top < boxHeight; top += pitch) {
        QTextLine line = layout.createLine();
        if (!line.isValid())
            break;
        line.setLineWidth(width);
        line.setPosition(QPointF(0, top));
    }
    layout.endLayout();
}

// Every line of the text, the last one whole, within the box.
bool TQuestionLabel::Fits(const QFont &font) const
{
    QTextLayout layout;
    LayOut(layout, font, INT_MAX);
    const int lines = layout.lineCount();
    return (lines - 1) * PitchOf(font) + QFontMetrics(font).height() <= contentsRect().height();
}

QFont TQuestionLabel::ShownFont() const
{
    QFont shown = font();
    for (int size = QFontInfo(font()).pixelSize(); size > LeastTextPixels; --size) {
        shown.setPixelSize(size);
        if (Fits(shown))
            return shown;
    }
    shown.setPixelSize(std::min(LeastTextPixels, QFontInfo(font()).pixelSize()));
    return shown;
}

QStringList TQuestionLabel::ShownLines() const
{
    QTextLayout layout;
    LayOut(layout, ShownFont(), contentsRect().height());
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
    LayOut(layout, ShownFont(), contentsRect().height());
    QPainter painter(this);
    painter.setPen(palette().color(foregroundRole()));
    layout.draw(&painter, contentsRect().topLeft());
}
