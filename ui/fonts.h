#pragma once

// The program's faces: the Windows faces its windows are designed in, or
// the nearest the system has.

#include <QFont>
#include <QPalette>

class QLabel;
class QPainter;
class QRect;
class QString;
class QWidget;

// Makes the Windows faces that Debian's fonts-wine ships (Tahoma, MS Sans
// Serif) known to Qt; fontconfig does not scan their folder. Missing files
// are skipped, and the windows fall back to a similar face.
void RegisterProgramFonts();

// The program's face at a pixel size: Tahoma, else a similar sans-serif.
QFont ProgramFont(int pixelSize);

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

// Keeps the label's bold text bold on such screens.
void KeepBoldOnDenseScreens(QLabel &label);
