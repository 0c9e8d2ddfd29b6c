#include "picture/jpegpicture.h"

#include <algorithm>
#include <cerrno>
#include <csetjmp>
#include <cstdio>
#include <cstring>
#include <memory>
#include <string_view>
#include <utility>
#include <vector>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <jpeglib.h>
#include <jerror.h>
#include <libexif/exif-data.h>

#include "base/error.h"
#include "base/messagetext.h"

namespace {

// A progressive file is entropy-decoded whole into coefficient buffers (two
// bytes per pixel and component, a half or a quarter of that for colours
// stored subsampled), and libjpeg asks for them before it reads the first
// scan. This
// bound admits progressive photos of 55 megapixels in full colour detail
// (4:4:4) and of 110 megapixels as cameras subsample them; a larger one
// fails at once as a JPEG error instead of filling the machine's memory.
constexpr long MaxDecoderMemory = 320L * 1024 * 1024;

// Each scan of a progressive file is a pass over the picture's coefficients,
// so a small file of many scans could hold the window for seconds. Encoders
// write about ten scans and rarely more than a few dozen: a file may have
// up to 100, as libjpeg-turbo's tools allow, and no more passes in all than
// twelve over 100 megapixels (a baseline file is one pass), so a 100-
// megapixel photo may have eleven scans, a 50-megapixel one 24, and a
// hostile file ends within about 0.4 s. Past either bound the file is
// refused as a JPEG error of bad progression.
constexpr int MaxScans = 100;
constexpr long long MaxScannedPixels = 12LL * 100'000'000;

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

// Called by libjpeg as it reads, once a row of blocks in every scan, and
// once a row as it hands rows out.
void StopAfterTooManyScans(j_common_ptr cinfo)
{
    if (!cinfo->is_decompressor)
        return;
    const auto *decompress = reinterpret_cast<j_decompress_ptr>(cinfo);
    const long long scans = decompress->input_scan_number;
    const long long pixels = static_cast<long long>(decompress->image_width) * decompress->image_height;
    if (scans > MaxScans || scans * pixels > MaxScannedPixels)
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

// The three steps below each hold a setjmp and no object with a destructor;
// they return false when libjpeg reported an error.

// From the file, or from bytes in memory when there is none.
bool ReadHeader(Decoder &decoder, std::FILE *file, std::string_view bytes)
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
    // Where the camera's orientation mark is (EXIF); 64 KB is a marker's most.
    jpeg_save_markers(cinfo, JPEG_APP0 + 1, 0xFFFF);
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

// Decodes at scale eighths/8; a progressive file is read whole here.
bool StartDecoding(Decoder &decoder, int eighths)
{
    j_decompress_ptr cinfo = &decoder.cinfo;
    if (setjmp(decoder.escape))
        return false;
    cinfo->out_color_space = IsCmykFile(*cinfo) ? JCS_CMYK : JCS_RGB;
    cinfo->scale_num = static_cast<unsigned>(eighths);
    cinfo->scale_denom = 8;
    jpeg_start_decompress(cinfo);
    return true;
}

// Every row of the output, into rgb (output_width * 3 bytes a row).
bool ReadRows(Decoder &decoder, std::uint8_t *rgb)
{
    j_decompress_ptr cinfo = &decoder.cinfo;
    if (setjmp(decoder.escape))
        return false;
    JSAMPARRAY row = (*cinfo->mem->alloc_sarray)(reinterpret_cast<j_common_ptr>(cinfo), JPOOL_IMAGE,
                                                 cinfo->output_width * cinfo->output_components, 1);
    const int width = static_cast<int>(cinfo->output_width);
    const std::size_t stride = static_cast<std::size_t>(width) * 3;
    for (JDIMENSION y = 0; y < cinfo->output_height; ++y) {
        if (jpeg_read_scanlines(cinfo, row, 1) != 1)
            break; // cannot happen with a file source; the rest stays black
        StoreRow(*cinfo, row[0], width, rgb + y * stride);
    }
    return true;
}

// The orientation (1 to 8) in an APP1 marker's Exif data, 1 where it has
// none or an invalid one. The data is read as it stands, without the
// entries the Exif standard would add.
int OrientationInExif(const JOCTET *data, unsigned length)
{
    struct ExifReleaser
    {
        void operator()(ExifData *exif) const { exif_data_unref(exif); }
    };
    std::unique_ptr<ExifData, ExifReleaser> exif(exif_data_new());
    if (!exif)
        return 1;
    exif_data_unset_option(exif.get(), EXIF_DATA_OPTION_FOLLOW_SPECIFICATION);
    exif_data_load_data(exif.get(), data, length);
    const ExifEntry *entry = exif_content_get_entry(exif->ifd[EXIF_IFD_0], EXIF_TAG_ORIENTATION);
    if (!entry || entry->format != EXIF_FORMAT_SHORT || entry->components < 1 || entry->size < 2)
        return 1;
    const int orientation = exif_get_short(entry->data, exif_data_get_byte_order(exif.get()));
    return orientation >= 1 && orientation <= 8 ? orientation : 1;
}

int ExifOrientation(const jpeg_decompress_struct &cinfo)
{
    constexpr unsigned char ExifHeader[] = {'E', 'x', 'i', 'f', 0, 0};
    for (jpeg_saved_marker_ptr marker = cinfo.marker_list; marker; marker = marker->next) {
        if (marker->marker == JPEG_APP0 + 1 && marker->data_length >= sizeof ExifHeader &&
            std::memcmp(marker->data, ExifHeader, sizeof ExifHeader) == 0)
            return OrientationInExif(marker->data, marker->data_length);
    }
    return 1;
}

// Orientations 5 to 8 store the picture's rows as its columns.
bool IsTurned(int orientation)
{
    return orientation >= 5;
}

PictureSize Transposed(PictureSize size)
{
    return {size.Height, size.Width};
}

PictureSize Upright(PictureSize stored, int orientation)
{
    return IsTurned(orientation) ? Transposed(stored) : stored;
}

// Where upright pixel (x, y) lies in the stored picture, for each of the
// Exif orientations: 2 mirrored, 3 turned half round, 4 upside down, 5 to 8
// turned a quarter, 5 and 7 also mirrored.
std::pair<int, int> StoredPixel(int x, int y, PictureSize stored, int orientation)
{
    const int right = stored.Width - 1;
    const int bottom = stored.Height - 1;
    switch (orientation) {
    case 2:
        return {right - x, y};
    case 3:
        return {right - x, bottom - y};
    case 4:
        return {x, bottom - y};
    case 5:
        return {y, x};
    case 6:
        return {y, bottom - x};
    case 7:
        return {right - y, bottom - x};
    case 8:
        return {right - y, x};
    default:
        return {x, y};
    }
}

std::vector<std::uint8_t> TurnedUpright(const std::vector<std::uint8_t> &rgb, PictureSize stored, int orientation)
{
    const PictureSize upright = Upright(stored, orientation);
    std::vector<std::uint8_t> turned(rgb.size());
    std::uint8_t *to = turned.data();
    for (int y = 0; y < upright.Height; ++y) {
        for (int x = 0; x < upright.Width; ++x, to += 3) {
            const auto [storedX, storedY] = StoredPixel(x, y, stored, orientation);
            std::memcpy(to, &rgb[(static_cast<std::size_t>(storedY) * stored.Width + storedX) * 3], 3);
        }
    }
    return turned;
}

// libjpeg scales by n/8 as it decodes, rounding sides up: the smallest n
// whose output still covers target.
int ScaleInEighths(PictureSize stored, PictureSize target)
{
    const auto scaled = [](int side, int eighths) { return (static_cast<long long>(side) * eighths + 7) / 8; };
    for (int eighths = 1; eighths < 8; ++eighths) {
        if (scaled(stored.Width, eighths) >= target.Width && scaled(stored.Height, eighths) >= target.Height)
            return eighths;
    }
    return 8;
}

struct FileCloser
{
    void operator()(std::FILE *file) const { std::fclose(file); }
};
using FileHandle = std::unique_ptr<std::FILE, FileCloser>;

[[noreturn]] void ThrowCannotOpen(const std::string &path, int error)
{
    throw VantorError(ErrorKind::CannotOpenFile, {PathForMessage(path), std::strerror(error)});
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
    throw VantorError(ErrorKind::JpegError, {std::to_string(decoder.err.msg_code)});
}

struct DecoderDestroyer
{
    Decoder &decoder;
    ~DecoderDestroyer() { jpeg_destroy_decompress(&decoder.cinfo); } // safe on a never-created struct
};

// A JPEG file, or bytes in memory, open with its header read. The members
// go in reverse order, so libjpeg is done before the file is closed.
struct OpenJpeg
{
    explicit OpenJpeg(const std::string &path) : file(OpenForReading(path)) { Start({}); }
    explicit OpenJpeg(std::string_view bytes) { Start(bytes); }
    OpenJpeg(const OpenJpeg &) = delete;
    OpenJpeg &operator=(const OpenJpeg &) = delete;

    void Start(std::string_view bytes)
    {
        PrepareErrorHandling(decoder);
        if (!ReadHeader(decoder, file.get(), bytes))
            ThrowJpegError(decoder);
    }

    PictureSize Stored() const
    {
        return {static_cast<int>(decoder.cinfo.image_width), static_cast<int>(decoder.cinfo.image_height)};
    }

    FileHandle file;
    Decoder decoder;
    DecoderDestroyer destroyer{decoder};
};

} // namespace

PictureSize FitInto(PictureSize picture, PictureSize box)
{
    if (picture.Width <= box.Width && picture.Height <= box.Height)
        return picture;
    const long long width = picture.Width, height = picture.Height;
    // Rounded to the nearest pixel, never below one.
    const auto scaled = [](long long side, long long to, long long from) {
        return std::max(1, static_cast<int>((2 * side * to + from) / (2 * from)));
    };
    if (width * box.Height >= height * box.Width)
        return {box.Width, scaled(height, box.Width, width)};
    return {scaled(width, box.Height, height), box.Height};
}

namespace {

JpegPicture Decode(OpenJpeg &jpeg, PictureSize box)
{
    Decoder &decoder = jpeg.decoder;
    const int orientation = ExifOrientation(decoder.cinfo);
    JpegPicture picture;
    picture.Size = Upright(jpeg.Stored(), orientation);
    // Turning a size is its own inverse: this is the shown size as stored.
    const PictureSize target = Upright(FitInto(picture.Size, box), orientation);
    if (!StartDecoding(decoder, ScaleInEighths(jpeg.Stored(), target)))
        ThrowJpegError(decoder);

    const PictureSize decoded{static_cast<int>(decoder.cinfo.output_width),
                              static_cast<int>(decoder.cinfo.output_height)};
    std::vector<std::uint8_t> rgb(static_cast<std::size_t>(decoded.Width) * decoded.Height * 3);
    if (!ReadRows(decoder, rgb.data()))
        ThrowJpegError(decoder);
    picture.Decoded = Upright(decoded, orientation);
    picture.Rgb = orientation == 1 ? std::move(rgb) : TurnedUpright(rgb, decoded, orientation);
    return picture;
}

} // namespace

JpegPicture LoadJpegPicture(const std::string &path, PictureSize box)
{
    OpenJpeg jpeg(path);
    return Decode(jpeg, box);
}

JpegPicture DecodeJpegPicture(std::string_view bytes, PictureSize box)
{
    OpenJpeg jpeg(bytes);
    return Decode(jpeg, box);
}

PictureSize ReadJpegSize(const std::string &path)
{
    const OpenJpeg jpeg(path);
    return Upright(jpeg.Stored(), ExifOrientation(jpeg.decoder.cinfo));
}
