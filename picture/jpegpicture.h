#pragma once

// JPEG decoding for the question pictures, with libjpeg-turbo and without Qt.
// Only the top-left region that the picture box can show is decoded.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

// The question window's picture box, in pixels: a picture shows 1:1 in it,
// its top-left part when it is larger.
inline constexpr int PictureBoxWidth = 281;
inline constexpr int PictureBoxHeight = 176;

struct JpegRegion
{
    int Width = 0;  // the whole picture's width, from the header
    int Height = 0; // the whole picture's height, from the header
    int RegionWidth = 0;  // min(Width, maxWidth)
    int RegionHeight = 0; // min(Height, maxHeight)
    std::vector<std::uint8_t> Rgb; // RegionHeight rows of RegionWidth RGB888 pixels
};

// Decodes the top-left maxWidth x maxHeight region of the JPEG file at path;
// greyscale and CMYK pictures come out as RGB too. A baseline file is read
// only as far as the region's last row.
// Throws VantorError "Cannot open file \"path\". reason" when the file cannot
// be opened, or "JPEG error #n" when it is not a readable JPEG or is a
// progressive file of more than 100 scans. Warnings (such as a truncated
// file) do not fail.
JpegRegion LoadJpegRegion(const std::string &path, int maxWidth = PictureBoxWidth, int maxHeight = PictureBoxHeight);

struct RgbPicture
{
    int Width = 0;
    int Height = 0;
    std::vector<std::uint8_t> Rgb; // Height rows of Width RGB888 pixels
};

struct PictureSize
{
    int Width = 0;
    int Height = 0;
};

// The size of a width x height picture scaled down, its proportions kept,
// to fit maxWidth x maxHeight; its own size when it fits. Never below 1 x 1.
PictureSize FittedSize(int width, int height, int maxWidth = PictureBoxWidth, int maxHeight = PictureBoxHeight);

struct DecodedJpeg
{
    int Width = 0; // the picture's own size, from the header
    int Height = 0;
    RgbPicture Picture; // as decoded, at the scale chosen
};

// Decodes a whole JPEG held in memory, under the same rules as a file
// above, at the smallest of libjpeg's own scales (1/2, 1/4, 1/8, taken while
// decoding at little cost) that still holds its FittedSize for the box.
// Throws VantorError "JPEG error #n", also for a header that claims a
// picture too big to hold in memory.
DecodedJpeg DecodeJpegForBox(std::string_view bytes, int maxWidth = PictureBoxWidth, int maxHeight = PictureBoxHeight);
