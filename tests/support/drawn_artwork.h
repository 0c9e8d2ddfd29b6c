#pragma once

// The artwork as drawn: the PNG files in assets/ that the program carries.
// Tests compare what the windows show against these files, read apart
// from the program's own copies.

#include <QImage>
#include <QString>

#ifndef VANTOR_ASSETS_DIR
#error "VANTOR_ASSETS_DIR must name the assets folder"
#endif

inline QImage DrawnArtwork(const QString &fileName)
{
    return QImage(QStringLiteral(VANTOR_ASSETS_DIR "/") + fileName);
}
