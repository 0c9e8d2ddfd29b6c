#pragma once

// Artwork saved for the windows to decode as they start.

#include <QImage>
#include <QString>

// Writes image as a PNG file whose rows carry no filter. Qt's writer picks
// a filter for each row, mostly the Paeth filter, whose undoing made
// decoding the pictures the start shows a third of the program's own work
// there; unfiltered, the same pictures decode in half the time, in files
// of about the same size. Opaque images are stored without alpha. False
// when the file cannot be written.
bool SaveArtworkPng(const QImage &image, const QString &path);
