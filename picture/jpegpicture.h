#pragma once

// JPEG decoding for the question pictures, with libjpeg-turbo and without Qt.
// Only the top-left region that the picture box can show is decoded.

#include <cstdint>
#include <string>
#include <vector>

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
// Throws VantorError CannotOpenFile ("Cannot open file \"path\". reason")
// when the file cannot be opened, or JpegError ("JPEG error #n") when it is
// not a readable JPEG or is a progressive file of more than 100 scans. Warnings (such as a truncated
// file) do not fail.
JpegRegion LoadJpegRegion(const std::string &path, int maxWidth = 281, int maxHeight = 176);
