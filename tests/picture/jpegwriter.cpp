/*
 * Compresses pictures row by row with libjpeg: a callback supplies RGB, and each row is converted
 * to the component layout the compressor was told to expect before it is written. Colour settings
 * come first, because the quality, the scan script and the row buffer's size build on them. Files
 * with many scans start as an ordinary progressive file whose finished bytes are read back and
 * extended.
 */
#include "jpegwriter.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <memory>
#include <stdexcept>
#include <vector>

#include <jpeglib.h>

namespace {

struct FileCloser
{
    void operator()(std::FILE *file) const { std::fclose(file); }
};

// Declare it after the file and after jpeg_create_compress: locals unwind in reverse, so the
// compressor goes before its file closes, even when the row source throws.
struct CompressorDestroyer
{
    jpeg_compress_struct &cinfo;
    ~CompressorDestroyer() { jpeg_destroy_compress(&cinfo); }
};

// Naive RGB to CMYK with full black generation, exact enough to come back to
// the same RGB through R = (255 - C) * (255 - K) / 255.
void RgbToCmyk(const std::uint8_t *rgb, bool inverted, std::uint8_t *cmyk)
{
    const int k = 255 - std::max({rgb[0], rgb[1], rgb[2]});
    // Rounded to nearest. k is at most 255 - rgb[c], so the result stays within 0 to 255; pure
    // black is split off because it would divide by zero. For 220, 30, 30, k is 35 and magenta
    // (255 * 190 + 110) / 220 = 220, which comes back as 35 * 220 / 255 = 30.
    for (int c = 0; c < 3; ++c)
        cmyk[c] = k == 255 ? 0 : static_cast<std::uint8_t>((255 * (255 - rgb[c] - k) + (255 - k) / 2) / (255 - k));
    cmyk[3] = static_cast<std::uint8_t>(k);
    if (inverted)
        for (int c = 0; c < 4; ++c)
            cmyk[c] = static_cast<std::uint8_t>(255 - cmyk[c]);
}

// out must already hold width times input_components samples; the strides of 3, 1 and 4 have to
// agree with SetColourSpace.
void ConvertRow(JpegColour colour, const std::vector<std::uint8_t> &rgb, int width, std::vector<JSAMPLE> &out)
{
    for (int x = 0; x < width; ++x) {
        const std::uint8_t *pixel = &rgb[static_cast<std::size_t>(x) * 3];
        switch (colour) {
        case JpegColour::Rgb:
            std::copy(pixel, pixel + 3, &out[static_cast<std::size_t>(x) * 3]);
            break;
        case JpegColour::Grey:
            out[x] = pixel[0];
            break;
        case JpegColour::CmykAdobe:
        case JpegColour::Ycck:
        case JpegColour::CmykPlain:
            RgbToCmyk(pixel, colour != JpegColour::CmykPlain, &out[static_cast<std::size_t>(x) * 4]);
            break;
        }
    }
}

void SetColourSpace(jpeg_compress_struct &cinfo, const JpegWriteOptions &options)
{
    switch (options.Colour) {
    case JpegColour::Rgb:
        cinfo.input_components = 3;
        cinfo.in_color_space = JCS_RGB;
        break;
    case JpegColour::Grey:
        cinfo.input_components = 1;
        cinfo.in_color_space = JCS_GRAYSCALE;
        break;
    default:
        cinfo.input_components = 4;
        cinfo.in_color_space = JCS_CMYK;
        break;
    }
    // Reads in_color_space and resets the other parameters, so the input is described before it
    // and adjustments follow.
    jpeg_set_defaults(&cinfo);
    if (options.Colour == JpegColour::Ycck)
        jpeg_set_colorspace(&cinfo, JCS_YCCK);
    // libjpeg's defaults for CMYK turn the marker on.
    if (options.Colour == JpegColour::CmykPlain)
        cinfo.write_Adobe_marker = FALSE;
    // Component 0 of an RGB picture is luma, by default sampled 2 x 2 against 1 x 1 for chroma;
    // equal factors keep chroma at full size.
    if (options.FullChroma)
        cinfo.comp_info[0].h_samp_factor = cinfo.comp_info[0].v_samp_factor = 1;
}

// Two or four bytes of a TIFF number in the byte order given.
void AppendNumber(std::string &bytes, std::uint32_t value, int size, bool bigEndian)
{
    for (int i = 0; i < size; ++i) {
        // 0x0112 in two bytes becomes 01 12 big-endian (shifts 8, 0) and 12 01 little-endian.
        const int shift = 8 * (bigEndian ? size - 1 - i : i);
        bytes += static_cast<char>((value >> shift) & 0xFF);
    }
}

// The APP1 data of an Exif block whose first directory holds only the
// orientation tag.
std::string ExifWithOrientation(int orientation, bool bigEndian)
{
    // The explicit length keeps the two zero bytes, where a plain C string would end.
    std::string exif("Exif\0\0", 6);
    exif += bigEndian ? "MM" : "II";
    AppendNumber(exif, 42, 2, bigEndian);
    AppendNumber(exif, 8, 4, bigEndian);      // the first directory follows
    AppendNumber(exif, 1, 2, bigEndian);      // of one entry:
    AppendNumber(exif, 0x0112, 2, bigEndian); // orientation,
    AppendNumber(exif, 3, 2, bigEndian);      // a SHORT,
    AppendNumber(exif, 1, 4, bigEndian);      // one of them,
    // A SHORT sits at the start of its four-byte field in either byte order: 6 is 00 06 00 00 in
    // big-endian.
    AppendNumber(exif, static_cast<std::uint32_t>(orientation), 2, bigEndian);
    AppendNumber(exif, 0, 2, bigEndian); // padding to four bytes
    AppendNumber(exif, 0, 4, bigEndian); // no further directory
    return exif;
}

} // namespace

void WriteJpeg(const std::string &path, const JpegWriteOptions &options, const RgbRowSource &rows)
{
    std::unique_ptr<std::FILE, FileCloser> file(std::fopen(path.c_str(), "wb"));
    if (!file)
        throw std::runtime_error("cannot write " + path);

    jpeg_compress_struct cinfo{};
    jpeg_error_mgr err{};
    cinfo.err = jpeg_std_error(&err);
    jpeg_create_compress(&cinfo);
    CompressorDestroyer destroyer{cinfo};
    jpeg_stdio_dest(&cinfo, file.get());

    cinfo.image_width = static_cast<JDIMENSION>(options.Width);
    cinfo.image_height = static_cast<JDIMENSION>(options.Height);
    SetColourSpace(cinfo, options);
    // TRUE caps quantisation steps at 255, as baseline files need at low qualities such as 10.
    jpeg_set_quality(&cinfo, options.Quality, TRUE);
    if (options.Progressive)
        jpeg_simple_progression(&cinfo);
    jpeg_start_compress(&cinfo, TRUE);
    // Markers may only be written between jpeg_start_compress and the first scanline.
    if (options.ExifOrientation != 0) {
        const std::string exif = ExifWithOrientation(options.ExifOrientation, options.ExifBigEndian);
        jpeg_write_marker(&cinfo, JPEG_APP0 + 1, reinterpret_cast<const JOCTET *>(exif.data()),
                          static_cast<unsigned>(exif.size()));
    }

    std::vector<std::uint8_t> rgb(static_cast<std::size_t>(options.Width) * 3);
    std::vector<JSAMPLE> row(static_cast<std::size_t>(options.Width) * cinfo.input_components);
    JSAMPROW rowPointer = row.data();
    for (int y = 0; y < options.Height; ++y) {
        rows(y, rgb);
        ConvertRow(options.Colour, rgb, options.Width, row);
        jpeg_write_scanlines(&cinfo, &rowPointer, 1);
    }
    // Runs the passes a progressive file still owes and flushes the output, so the file must still
    // be open.
    jpeg_finish_compress(&cinfo);
}

RgbRowSource SolidColour(std::uint8_t r, std::uint8_t g, std::uint8_t b)
{
    return [=](int, std::span<std::uint8_t> rgb) {
        for (std::size_t i = 0; i + 2 < rgb.size(); i += 3) {
            rgb[i] = r;
            rgb[i + 1] = g;
            rgb[i + 2] = b;
        }
    };
}

void WriteManyScanJpeg(const std::string &path, const JpegWriteOptions &options, const RgbRowSource &rows, int scans)
{
    JpegWriteOptions progressive = options;
    progressive.Progressive = true;
    WriteJpeg(path, progressive, rows);
    std::string bytes;
    {
        std::ifstream in(path, std::ios::binary);
        bytes.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }
    // FF DA opens a scan. In compressed data an FF byte is followed by a stuffed 00, so the pair
    // cannot arise there.
    const std::size_t lastScan = bytes.rfind("\xFF\xDA");
    if (lastScan == std::string::npos || !bytes.ends_with("\xFF\xD9"))
        throw std::runtime_error("no scan to repeat in " + path);
    // The last scan's header and data without the closing FF D9. Its Huffman tables precede the
    // header and stay in force for the copies.
    const std::string scan = bytes.substr(lastScan, bytes.size() - 2 - lastScan);
    int written = 0;
    for (std::size_t at = bytes.find("\xFF\xDA"); at != std::string::npos; at = bytes.find("\xFF\xDA", at + 2))
        ++written;
    bytes.resize(bytes.size() - 2);
    // With 10 scans present and 100 wanted, 90 copies are added; with scans at or below written,
    // none.
    for (; written < scans; ++written)
        bytes += scan;
    bytes += "\xFF\xD9";
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    if (!out.write(bytes.data(), static_cast<std::streamsize>(bytes.size())))
        throw std::runtime_error("cannot write " + path);
}
