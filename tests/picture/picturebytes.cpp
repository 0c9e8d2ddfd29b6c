/*
 * Encodes pictures as PNG, GIF or JPEG and returns the file's bytes in a string. For PNG and GIF a
 * callback gives the colour at each x and y; the samples or palette indices are collected first
 * and then passed to libpng or giflib, whose reported errors become std::runtime_error. JPEG takes
 * whole rows instead and goes through a temporary file, because WriteJpeg writes to a path.
 */
#include "picturebytes.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <stdexcept>

#include <gif_lib.h>
#include <png.h>
#include <unistd.h>

std::string PngBytes(int width, int height, PngKind kind, const PixelSource &pixels)
{
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    image.width = static_cast<png_uint_32>(width);
    image.height = static_cast<png_uint_32>(height);
    // These outlive the switch because buffer points into bytes or words until the second write
    // has finished.
    std::vector<std::uint8_t> colourMap;
    std::vector<std::uint8_t> bytes;
    std::vector<std::uint16_t> words;
    const void *buffer = nullptr;
    switch (kind) {
    case PngKind::Rgb:
    case PngKind::Rgba:
    case PngKind::Grey: {
        const int channels = kind == PngKind::Rgb ? 3 : kind == PngKind::Rgba ? 4 : 1;
        image.format = kind == PngKind::Rgb    ? PNG_FORMAT_RGB
                       : kind == PngKind::Rgba ? PNG_FORMAT_RGBA
                                               : PNG_FORMAT_GRAY;
        for (int y = 0; y < height; ++y) {
            for (int x = 0; x < width; ++x) {
                const Rgba pixel = pixels(x, y);
                bytes.insert(bytes.end(), pixel.begin(), pixel.begin() + channels);
            }
        }
        buffer = bytes.data();
        break;
    }
    case PngKind::Palette: {
        image.format = PNG_FORMAT_RGBA_COLORMAP;
        std::map<Rgba, std::uint8_t> indices;
        for (int y = 0; y < height; ++y) {
            for (int x = 0; x < width; ++x) {
                const Rgba pixel = pixels(x, y);
                // The candidate index is the number of colours so far, and emplace ignores it for
                // a known colour, so entries are numbered by first appearance and match their
                // place in colourMap. A byte index allows at most 256 different colours, alpha
                // included.
                const auto found = indices.emplace(pixel, static_cast<std::uint8_t>(indices.size()));
                if (found.second)
                    colourMap.insert(colourMap.end(), pixel.begin(), pixel.end());
                bytes.push_back(found.first->second);
            }
        }
        image.colormap_entries = static_cast<png_uint_32>(indices.size());
        buffer = bytes.data();
        break;
    }
    case PngKind::Rgb16:
        image.format = PNG_FORMAT_LINEAR_RGB;
        for (int y = 0; y < height; ++y) {
            for (int x = 0; x < width; ++x) {
                const Rgba pixel = pixels(x, y);
                // 16-bit samples of the simplified API are linear light:
                // the sRGB colour asked for, through sRGB's curve.
                for (int c = 0; c < 3; ++c) {
                    const double s = pixel[c] / 255.0;
                    // 10 takes the straight part: 10 / 255 / 12.92 * 65535 rounds to 199. From 11
                    // upwards the power curve applies, and 255 gives 65535.
                    const double linear = s <= 0.04045 ? s / 12.92 : std::pow((s + 0.055) / 1.055, 2.4);
                    words.push_back(static_cast<std::uint16_t>(std::lround(linear * 65535)));
                }
            }
        }
        buffer = words.data();
        break;
    }
    png_alloc_size_t size = 0;
    // Without a destination this only computes the size; the second call takes size as the
    // capacity and sets it to the bytes written. The zeros mean no reduction to 8 bits and tightly
    // packed rows.
    if (!png_image_write_to_memory(&image, nullptr, &size, 0, buffer, 0,
                                   colourMap.empty() ? nullptr : colourMap.data()))
        throw std::runtime_error(image.message);
    std::string png(size, '\0');
    if (!png_image_write_to_memory(&image, png.data(), &size, 0, buffer, 0,
                                   colourMap.empty() ? nullptr : colourMap.data()))
        throw std::runtime_error(image.message);
    png.resize(size);
    return png;
}

namespace {

// giflib calls this for each piece of output; UserData is the string given to EGifOpen, and a
// return value other than length would count as a failed write.
int AppendGifBytes(GifFileType *gif, const GifByteType *bytes, int length)
{
    static_cast<std::string *>(gif->UserData)
        ->append(reinterpret_cast<const char *>(bytes), static_cast<std::size_t>(length));
    return length;
}

void Check(int result)
{
    if (result == GIF_ERROR)
        throw std::runtime_error("cannot write the GIF");
}

} // namespace

std::string GifBytes(int width, int height, const std::vector<PixelSource> &frames, bool interlaced)
{
    // The last palette index is kept for transparent pixels, which leaves 0 to 254 for a frame's
    // opaque colours.
    constexpr int Transparent = 255;
    std::string gif;
    int error = 0;
    GifFileType *file = EGifOpen(&gif, AppendGifBytes, &error);
    if (!file)
        throw std::runtime_error("cannot write the GIF");
    // Selects GIF89a, which the graphics control extension needs; the screen descriptor call
    // writes the version, so this comes first.
    EGifSetGifVersion(file, true);
    Check(EGifPutScreenDesc(file, width, height, 8, 0, nullptr));
    for (const PixelSource &frame : frames) {
        std::map<Rgba, int> indices;
        std::vector<GifColorType> colours;
        std::vector<std::vector<GifPixelType>> rows(static_cast<std::size_t>(height));
        for (int y = 0; y < height; ++y) {
            for (int x = 0; x < width; ++x) {
                const Rgba pixel = frame(x, y);
                // Only alpha 0 is transparent, whatever its colour; other alpha values are written
                // as opaque.
                if (pixel[3] == 0) {
                    rows[y].push_back(Transparent);
                    continue;
                }
                const auto found = indices.emplace(pixel, static_cast<int>(colours.size()));
                if (found.second)
                    colours.push_back({pixel[0], pixel[1], pixel[2]});
                rows[y].push_back(static_cast<GifPixelType>(found.first->second));
            }
        }
        // GIF palettes have a power of two entries, and GifMakeMapObject reads 256 from this
        // array, so the unused ones are filled with black.
        colours.resize(256);
        ColorMapObject *map = GifMakeMapObject(256, colours.data());
        // 0x08 is disposal method 2 shifted left by two bits; 10, 0 is the delay, low byte first,
        // in hundredths of a second. The block applies to the image that follows it.
        const GifByteType control[4] = {0x01 | 0x08, 10, 0, Transparent}; // transparent, restore to background
        Check(EGifPutExtension(file, GRAPHICS_EXT_FUNC_CODE, 4, control));
        Check(EGifPutImageDesc(file, 0, 0, width, height, interlaced, map));
        GifFreeMapObject(map);
        if (interlaced) {
            // giflib stores lines in the order given, so the interlacing is done here: ten rows go
            // out as 0 8, 4, 2 6, 1 3 5 7 9.
            constexpr int Starts[] = {0, 4, 2, 1};
            constexpr int Steps[] = {8, 8, 4, 2};
            for (int pass = 0; pass < 4; ++pass)
                for (int y = Starts[pass]; y < height; y += Steps[pass])
                    Check(EGifPutLine(file, rows[y].data(), width));
        } else {
            for (int y = 0; y < height; ++y)
                Check(EGifPutLine(file, rows[y].data(), width));
        }
    }
    Check(EGifCloseFile(file, &error));
    return gif;
}

std::string JpegBytes(const JpegWriteOptions &options, const RgbRowSource &rows)
{
    std::string path = (std::filesystem::temp_directory_path() / "vantor-picture-XXXXXX").string();
    // mkstemp fills in the X's in place and creates the file, which reserves the name; the
    // descriptor is not needed, as WriteJpeg opens the path itself.
    const int fd = ::mkstemp(path.data());
    if (fd < 0)
        throw std::runtime_error("cannot make a temporary file");
    ::close(fd);
    WriteJpeg(path, options, rows);
    std::ifstream file(path, std::ios::binary);
    // The extra parentheses keep this from being parsed as a function declaration.
    std::string bytes((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    std::filesystem::remove(path);
    return bytes;
}

// The colour is captured by value, so the source stays valid after this call returns.
PixelSource Solid(Rgba colour)
{
    return [colour](int, int) { return colour; };
}
