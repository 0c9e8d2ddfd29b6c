#pragma once

// Pictures that come in with imported questions, made into what the question
// window shows: a JPEG no larger than its picture box. PNG and GIF are read
// with libpng and giflib, JPEG with libjpeg-turbo, which also writes the
// result.

#include <string>
#include <string_view>

// The picture as a question keeps it: a JPEG that fits the box as it is,
// byte for byte; any other (a larger JPEG, a PNG, a GIF) decoded, scaled
// down to fit the box with its proportions kept, and written as a JPEG.
// Transparent parts become white, as on a page; an animated GIF gives its
// first frame. Throws VantorError, its message saying why, for bytes that
// are none of these formats or a damaged picture.
std::string BoxPictureFrom(std::string_view bytes);
