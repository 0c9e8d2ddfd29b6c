#pragma once

// The program's faces: the Windows faces its windows are designed in, or
// the nearest the system has.

#include <QFont>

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
