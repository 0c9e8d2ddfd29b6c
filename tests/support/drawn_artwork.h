#pragma once

// The artwork as drawn: the PNG files in assets/ that the build packs into
// the program. Tests compare what the windows show against these, so the
// packing is checked along with the windows.

#include <QImage>
#include <QString>

#ifndef VANTOR_ASSETS_DIR
#error "VANTOR_ASSETS_DIR must name the assets folder"
#endif

inline QImage DrawnArtwork(const QString &fileName)
{
    return QImage(QStringLiteral(VANTOR_ASSETS_DIR "/") + fileName);
}
