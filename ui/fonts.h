#pragma once

// The program's faces: the Windows faces its windows are designed in, or
// the nearest the system has.

#include "ui/accessibility.h"

#include <QFont>
#include <QMargins>
#include <QPalette>
#include <QString>

class QPainter;
class QRect;
class QWidget;

// Makes the Windows faces that Debian's fonts-wine ships (Tahoma, MS Sans
// Serif) known to Qt; fontconfig does not scan their folder. Missing files
// are skipped, and the windows fall back to a similar face.
void RegisterProgramFonts(const QString &folder = QStringLiteral("/usr/share/wine/fonts"));

// The program's face at a pixel size: Tahoma, else a similar sans-serif;
// Chinese, Japanese and Korean in the CJK face the program installs.
QFont ProgramFont(int pixelSize);

// The dialogs' face, MS Sans Serif, at a pixel size; Tahoma where it would
// not show right or is missing, and the same fallbacks.
QFont DialogFont(int pixelSize);

// The font for bold text. Qt thickens a face that has no bold of its own,
// but not one made of bitmaps only (MS Sans Serif): bold text in such a face
// is drawn in the program's outline face at the same size.
QFont VisiblyBold(QFont font);

// Qt thickens a face by an amount it takes from the size asked for in
// logical pixels, and scales the thickened glyphs to the screen: at 200 %
// they were half as thick as they should be, and bold text looked regular.
// So on screens of more than one device pixel per logical pixel, bold text
// is drawn at the screen's own pixel size; regular text, and text at 100 %,
// as Qt draws it.
bool DrawnAtScreenPixels(const QWidget &widget);

// Draws a widget's plain text in box at the screen's own pixel size, as
// QStyle::drawItemText would, in the text's reading direction.
void DrawTextAtScreenPixels(QPainter &painter, const QWidget &widget, const QRect &box, Qt::Alignment alignment,
                            const QString &text, QPalette::ColorRole role);

// A caption in bold (the version check's column headings) whose text stays
// bold on such screens.
class TBoldCaption : public TCaption
{
    Q_OBJECT
public:
    using TCaption::TCaption;

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;
};

// How far the marks of letters reach beyond the box a face gives a line of
// text, its ascent above the baseline and its descent below: a diaeresis
// over a capital (the Tahoma of fonts-wine rises 15 of its 19 pixels above
// the baseline, "\u00DC" 18), stacked Vietnamese marks, a hamza over or
// under an Arabic letter.
QMargins MarksRoom(const QFont &font);

// Gives a text control that room around its text box, in its own font: the
// box and its text stay where they are, the control reaches further up and
// down, and a control sized to its text keeps the room. Clicks on the room
// are not the control's.
void GiveMarksRoom(QWidget &control);
