#pragma once

// Writes JPEG test pictures with libjpeg's own compressor, so the tests and
// the benchmark make every picture they read.

#include <cstdint>
#include <functional>
#include <span>
#include <string>

enum class JpegColour
{
    Rgb,       // stored as YCbCr
    Grey,      // one component, taken from the red channel
    CmykAdobe, // inverted CMYK with an Adobe marker, as Photoshop writes it
    CmykPlain, // CMYK with 255 = full ink and no Adobe marker
    Ycck,      // inverted CMYK stored as YCCK, Adobe marker with transform 2
};

struct JpegWriteOptions
{
    int Width = 1;
    int Height = 1;
    JpegColour Colour = JpegColour::Rgb;
    bool Progressive = false;
    int Quality = 95;
    bool FullChroma = false; // 4:4:4 instead of libjpeg's default 4:2:0
    // An Exif block with this orientation tag (1 to 8 as cameras write it,
    // other values as a careless one might); none when 0.
    int ExifOrientation = 0;
    bool ExifBigEndian = false; // "MM" byte order, else "II"
};

// Fills row y with RGB888 pixels (Width * 3 bytes). CMYK and grey files are
// converted from these colours.
using RgbRowSource = std::function<void(int y, std::span<std::uint8_t> rgb)>;

// Writes the file, row by row, so even huge pictures need little memory.
// Throws std::runtime_error when the file cannot be written.
void WriteJpeg(const std::string &path, const JpegWriteOptions &options, const RgbRowSource &rows);

// Writes a progressive file whose last scan is repeated until the file has
// scans scans in all (at least libjpeg's own ten): the hostile picture of a
// few kilobytes that costs a decoder a pass over the picture for each
// scan. libjpeg warns about the repeated scans and decodes them.
void WriteManyScanJpeg(const std::string &path, const JpegWriteOptions &options, const RgbRowSource &rows, int scans);

// A source that gives every pixel the same colour.
RgbRowSource SolidColour(std::uint8_t r, std::uint8_t g, std::uint8_t b);
