#include "picture/jpegpicture.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cerrno>
#include <csetjmp>
#include <cstdio>
#include <cstring>
#include <memory>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <jpeglib.h>
#include <jerror.h>

#include "base/error.h"
#include "base/messagetext.h"

namespace {

// A progressive file is entropy-decoded whole into coefficient buffers (two
// bytes per pixel and component), so a hostile or absurd header could ask for
// gigabytes. This allows progressive photos of well over 50 megapixels; more
// fails as a JPEG error instead of exhausting the machine.
constexpr long MaxDecoderMemory = 512L * 1024 * 1024;

// Each scan of a progressive file is a pass over the picture's coefficients,
// so a small file of thousands of scans could hold the window for many
// seconds. Encoders write about ten (libjpeg's own script) and rarely more
// than a few dozen; a file with more is refused, as libjpeg-turbo's tools
// refuse one past their limit, as a JPEG error of bad progression.
constexpr int MaxScans = 100;

// A whole picture decoded into memory takes three bytes a pixel: a header
// may claim any size, so past this it is refused as too big.
constexpr long MaxWholePixels = 64L * 1024 * 1024;

// Everything libjpeg touches lives here, outside the functions that call
// setjmp, so a longjmp out of the library skips no C++ destructors and the
// values it leaves behind stay well defined.
struct Decoder
{
    jpeg_decompress_struct cinfo{};
    jpeg_error_mgr err{};
    jpeg_progress_mgr progress{};
    std::jmp_buf escape{};
};

// libjpeg's default error_exit ends the process; jump back to the setjmp of
// the decoding step instead, and turn it into an exception there.
[[noreturn]] void JumpOutOfLibjpeg(j_common_ptr cinfo)
{
    std::longjmp(static_cast<Decoder *>(cinfo->client_data)->escape, 1);
}

// Warnings (a truncated file, corrupt data that libjpeg works around) are
// counted but never printed: the picture is still shown.
void CountWarningSilently(j_common_ptr cinfo, int level)
{
    if (level < 0)
        ++cinfo->err->num_warnings;
}

void PrintNothing(j_common_ptr) {}

// Called by libjpeg as it reads, once a row of blocks in every scan.
void StopAfterTooManyScans(j_common_ptr cinfo)
{
    if (cinfo->is_decompressor && reinterpret_cast<j_decompress_ptr>(cinfo)->input_scan_number > MaxScans)
        ERREXIT(cinfo, JERR_BAD_PROGRESSION);
}

void PrepareErrorHandling(Decoder &decoder)
{
    decoder.cinfo.err = jpeg_std_error(&decoder.err);
    decoder.err.error_exit = JumpOutOfLibjpeg;
    decoder.err.emit_message = CountWarningSilently;
    decoder.err.output_message = PrintNothing;
    decoder.cinfo.client_data = &decoder;
    decoder.progress.progress_monitor = StopAfterTooManyScans;
}

// The two steps below each hold a setjmp and no object with a destructor;
// they return false when libjpeg reported an error.

// Reads from the file, or from bytes in memory when there is none.
bool ReadHeader(Decoder &decoder, std::FILE *file, std::string_view bytes = {})
{
    j_decompress_ptr cinfo = &decoder.cinfo;
    if (setjmp(decoder.escape))
        return false;
    jpeg_create_decompress(cinfo);
    cinfo->mem->max_memory_to_use = MaxDecoderMemory;
    cinfo->progress = &decoder.progress;
    if (file)
        jpeg_stdio_src(cinfo, file);
    else
        jpeg_mem_src(cinfo, reinterpret_cast<const unsigned char *>(bytes.data()), bytes.size());
    jpeg_read_header(cinfo, TRUE);
    return true;
}

bool IsCmykFile(const jpeg_decompress_struct &cinfo)
{
    return cinfo.jpeg_color_space == JCS_CMYK || cinfo.jpeg_color_space == JCS_YCCK;
}

// libjpeg leaves CMYK as it is. Photoshop writes it inverted (0 = full ink)
// and marks such files with an Adobe marker; plain CMYK has 255 = full ink.
void CmykRowToRgb(const JSAMPLE *cmyk, int width, bool inverted, std::uint8_t *rgb)
{
    for (int x = 0; x < width; ++x, cmyk += 4, rgb += 3) {
        unsigned k = inverted ? cmyk[3] : 255u - cmyk[3];
        for (int c = 0; c < 3; ++c) {
            unsigned ink = inverted ? cmyk[c] : 255u - cmyk[c];
            rgb[c] = static_cast<std::uint8_t>((ink * k + 127) / 255);
        }
    }
}

void StoreRow(const jpeg_decompress_struct &cinfo, const JSAMPLE *row, int width, std::uint8_t *rgb)
{
    if (cinfo.out_color_space == JCS_CMYK)
        CmykRowToRgb(row, width, cinfo.saw_Adobe_marker, rgb);
    else
        std::memcpy(rgb, row, static_cast<std::size_t>(width) * 3);
}

// Decodes rows 0..height-1, columns 0..width-1 into rgb (width * 3 bytes a
// row) and stops: the rest of a baseline file is never read.
bool DecodeTopLeft(Decoder &decoder, int width, int height, std::uint8_t *rgb)
{
    j_decompress_ptr cinfo = &decoder.cinfo;
    if (setjmp(decoder.escape))
        return false;
    cinfo->out_color_space = IsCmykFile(*cinfo) ? JCS_CMYK : JCS_RGB;
    jpeg_start_decompress(cinfo);

    // The crop may widen to an iMCU boundary; only the first width columns
    // of each row are copied.
    JDIMENSION cropOffset = 0;
    JDIMENSION cropWidth = static_cast<JDIMENSION>(width);
    if (cropWidth < cinfo->output_width)
        jpeg_crop_scanline(cinfo, &cropOffset, &cropWidth);

    JSAMPARRAY row = (*cinfo->mem->alloc_sarray)(reinterpret_cast<j_common_ptr>(cinfo), JPOOL_IMAGE,
                                                 cinfo->output_width * cinfo->output_components, 1);
    const std::size_t stride = static_cast<std::size_t>(width) * 3;
    for (int y = 0; y < height; ++y) {
        if (jpeg_read_scanlines(cinfo, row, 1) != 1)
            break; // cannot happen with a file source; the rest stays black
        StoreRow(*cinfo, row[0], width, rgb + y * stride);
    }
    // No jpeg_finish_decompress: it would read the rest of the file.
    jpeg_abort_decompress(cinfo);
    return true;
}

// Decodes every row, at the scale already set, into picture.
bool DecodeWhole(Decoder &decoder, RgbPicture &picture)
{
    j_decompress_ptr cinfo = &decoder.cinfo;
    if (setjmp(decoder.escape))
        return false;
    cinfo->out_color_space = IsCmykFile(*cinfo) ? JCS_CMYK : JCS_RGB;
    jpeg_start_decompress(cinfo);
    if (static_cast<std::uint64_t>(cinfo->output_width) * cinfo->output_height > MaxWholePixels)
        ERREXIT1(cinfo, JERR_IMAGE_TOO_BIG, MaxWholePixels);
    picture.Width = static_cast<int>(cinfo->output_width);
    picture.Height = static_cast<int>(cinfo->output_height);
    picture.Rgb.resize(static_cast<std::size_t>(picture.Width) * picture.Height * 3);
    JSAMPARRAY row = (*cinfo->mem->alloc_sarray)(reinterpret_cast<j_common_ptr>(cinfo), JPOOL_IMAGE,
                                                 cinfo->output_width * cinfo->output_components, 1);
    const std::size_t stride = static_cast<std::size_t>(picture.Width) * 3;
    for (int y = 0; y < picture.Height; ++y) {
        if (jpeg_read_scanlines(cinfo, row, 1) != 1)
            break; // a memory source pads a cut-off file; the rest stays black
        StoreRow(*cinfo, row[0], picture.Width, picture.Rgb.data() + y * stride);
    }
    jpeg_abort_decompress(cinfo);
    return true;
}

struct FileCloser
{
    void operator()(std::FILE *file) const { std::fclose(file); }
};
using FileHandle = std::unique_ptr<std::FILE, FileCloser>;

struct DecoderDestroyer
{
    Decoder &decoder;
    ~DecoderDestroyer() { jpeg_destroy_decompress(&decoder.cinfo); } // safe on a never-created struct
};

[[noreturn]] void ThrowCannotOpen(const std::string &path, int error)
{
    throw VantorError("Cannot open file \"" + PathForMessage(path) + "\". " + std::strerror(error));
}

// Opening a folder succeeds on Linux and only reading fails, so it is caught
// here with the reason the system gives for reading one. Non-blocking, so a
// named pipe without a writer reads as an empty file instead of hanging.
FileHandle OpenForReading(const std::string &path)
{
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (fd < 0)
        ThrowCannotOpen(path, errno);
    FileHandle file(::fdopen(fd, "rb"));
    if (!file) {
        const int error = errno;
        ::close(fd);
        ThrowCannotOpen(path, error);
    }
    struct stat info{};
    if (fstat(fileno(file.get()), &info) == 0 && S_ISDIR(info.st_mode))
        ThrowCannotOpen(path, EISDIR);
    return file;
}

[[noreturn]] void ThrowJpegError(const Decoder &decoder)
{
    throw VantorError("JPEG error #" + std::to_string(decoder.err.msg_code));
}

} // namespace

JpegRegion LoadJpegRegion(const std::string &path, int maxWidth, int maxHeight)
{
    FileHandle file = OpenForReading(path);

    // Declared after the file so that libjpeg is done before it is closed.
    Decoder decoder;
    DecoderDestroyer destroyer{decoder};
    PrepareErrorHandling(decoder);
    if (!ReadHeader(decoder, file.get()))
        ThrowJpegError(decoder);

    JpegRegion picture;
    picture.Width = static_cast<int>(decoder.cinfo.image_width);
    picture.Height = static_cast<int>(decoder.cinfo.image_height);
    picture.RegionWidth = std::clamp(maxWidth, 0, picture.Width);
    picture.RegionHeight = std::clamp(maxHeight, 0, picture.Height);
    if (picture.RegionWidth == 0 || picture.RegionHeight == 0)
        return picture;

    picture.Rgb.resize(static_cast<std::size_t>(picture.RegionWidth) * picture.RegionHeight * 3);
    if (!DecodeTopLeft(decoder, picture.RegionWidth, picture.RegionHeight, picture.Rgb.data()))
        ThrowJpegError(decoder);
    return picture;
}

PictureSize FittedSize(int width, int height, int maxWidth, int maxHeight)
{
    if (width <= maxWidth && height <= maxHeight)
        return {std::max(width, 1), std::max(height, 1)};
    const double scale = std::min(static_cast<double>(maxWidth) / width, static_cast<double>(maxHeight) / height);
    return {std::clamp(static_cast<int>(std::lround(width * scale)), 1, maxWidth),
            std::clamp(static_cast<int>(std::lround(height * scale)), 1, maxHeight)};
}

DecodedJpeg DecodeJpegForBox(std::string_view bytes, int maxWidth, int maxHeight)
{
    Decoder decoder;
    DecoderDestroyer destroyer{decoder};
    PrepareErrorHandling(decoder);
    if (!ReadHeader(decoder, nullptr, bytes))
        ThrowJpegError(decoder);
    jpeg_decompress_struct &cinfo = decoder.cinfo;
    DecodedJpeg decoded;
    decoded.Width = static_cast<int>(cinfo.image_width);
    decoded.Height = static_cast<int>(cinfo.image_height);
    const PictureSize fitted = FittedSize(decoded.Width, decoded.Height, maxWidth, maxHeight);
    cinfo.scale_num = 1;
    cinfo.scale_denom = 1;
    for (int denominator = 8; denominator > 1; denominator /= 2) {
        if (decoded.Width / denominator >= fitted.Width && decoded.Height / denominator >= fitted.Height) {
            cinfo.scale_denom = static_cast<unsigned>(denominator);
            break;
        }
    }
    if (!DecodeWhole(decoder, decoded.Picture))
        ThrowJpegError(decoder);
    return decoded;
}
