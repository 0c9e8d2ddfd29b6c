#pragma once

// PNG, GIF and JPEG test pictures made in memory with each format's own
// library, for the tests of pictures that come in with imported questions.

#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "jpegwriter.h"

// RGBA; alpha 0 is transparent.
using Rgba = std::array<std::uint8_t, 4>;
using PixelSource = std::function<Rgba(int x, int y)>;

enum class PngKind
{
    Rgb,
    Rgba,
    Grey,
    Palette, // colour-mapped, at most 256 colours
    Rgb16,   // 16 bits a channel
};

std::string PngBytes(int width, int height, PngKind kind, const PixelSource &pixels);

// A GIF whose frames each cover the whole screen, in their order; each
// frame has at most 255 colours, and pixels with alpha 0 are transparent.
std::string GifBytes(int width, int height, const std::vector<PixelSource> &frames, bool interlaced = false);

// A JPEG through libjpeg's compressor (jpegwriter.h), as bytes.
std::string JpegBytes(const JpegWriteOptions &options, const RgbRowSource &rows);

// A source that gives every pixel the same colour.
PixelSource Solid(Rgba colour);
