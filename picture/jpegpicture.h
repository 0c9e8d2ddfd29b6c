#pragma once

// JPEG decoding for the question pictures, with libjpeg-turbo and without Qt.
// A picture is decoded only as large as it is shown, and turned upright as
// its camera's orientation mark (EXIF) says.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

struct PictureSize
{
    int Width = 0;
    int Height = 0;
    friend bool operator==(const PictureSize &, const PictureSize &) = default;
};

// The main window's box for a question's picture, in logical pixels.
inline constexpr PictureSize QuestionPictureBox{281, 176};

// The size a picture is shown at in a box: its own when it fits, otherwise
// scaled down, keeping its proportions, until it meets the box's edges.
PictureSize FitInto(PictureSize picture, PictureSize box);

struct JpegPicture
{
    PictureSize Size;              // the whole picture, upright
    PictureSize Decoded;           // the pixels below: Size, or the smallest of libjpeg's
                                   // scales (1/8 to 8/8) that covers FitInto(Size, box)
    std::vector<std::uint8_t> Rgb; // Decoded.Height rows of Decoded.Width RGB888 pixels, upright
};

// Decodes the JPEG file at path for showing it in box (device pixels);
// greyscale and CMYK pictures come out as RGB too. Warnings (such as a
// truncated file, whose missing part comes out grey) do not fail.
// Throws VantorError CannotOpenFile ("Cannot open file \"path\". reason")
// when the file cannot be opened, or JpegError ("JPEG error #n") when it is
// not a readable JPEG, or is a progressive file that would cost more than
// the bounds in jpegpicture.cpp (more than 100 scans, too many scans for its
// size, too much memory).
JpegPicture LoadJpegPicture(const std::string &path, PictureSize box);
// The same for a JPEG held in memory (a picture that comes inside an
// imported file); it has no file to open.
JpegPicture DecodeJpegPicture(std::string_view bytes, PictureSize box);

// The upright size of the JPEG file at path, from its header alone; throws
// as LoadJpegPicture does when the header cannot be read.
PictureSize ReadJpegSize(const std::string &path);
