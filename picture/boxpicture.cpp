/*
 * Turns the bytes of a PNG, GIF or JPEG picture into a JPEG sized for the question box. The
 * leading bytes choose the decoder; PNG and GIF become RGB rows on white, are averaged down to the
 * size FitInto gives and are encoded anew, while a JPEG that already fits is handed back byte for
 * byte. The checks here and the errors of the PNG, GIF and JPEG encoding calls all end in Refuse,
 * which throws, so each library handle needs an owner or an explicit clean-up before that point.
 */
#include "picture/boxpicture.h"

#include <algorithm>
#include <csetjmp>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <vector>

#include <gif_lib.h>
#include <jpeglib.h>
#include <png.h>

#include "base/error.h"
#include "picture/jpegpicture.h"

namespace {

// A decoded picture takes three bytes a pixel; a header may claim any size,
// so past this a picture is refused instead of exhausting the machine.
constexpr std::uint64_t MaxPixels = 40ull * 1000 * 1000;
// High enough that text and lines in a diagram keep their edges.
constexpr int JpegQuality = 90;

constexpr std::uint8_t White = 255;

// Rows lie back to back without padding: pixel (x, y) starts at byte (y * Width + x) * 3. The
// decoders, ScaledTo and Compress all count on this.
struct RgbPicture
{
    int Width = 0;
    int Height = 0;
    std::vector<std::uint8_t> Rgb; // Height rows of Width RGB888 pixels
};

[[noreturn]] void Refuse(const std::string &reason)
{
    throw VantorError(reason);
}

// Called before the pixel buffers are allocated. 8000 x 5000 is exactly 40,000,000 and passes,
// 8001 x 5000 is refused. The sides come from 32-bit values at most, so their 64-bit product
// cannot wrap.
void CheckSize(std::uint64_t width, std::uint64_t height)
{
    if (width == 0 || height == 0)
        Refuse("the picture has no pixels");
    if (width * height > MaxPixels)
        Refuse("the picture is too big (" + std::to_string(width) + " x " + std::to_string(height) + " pixels)");
}

enum class Format
{
    Png,
    Gif,
    Jpeg,
    Other,
};

// By the file's first bytes: names and declared types are often wrong.
Format FormatOf(std::string_view bytes)
{
    if (bytes.starts_with("\x89PNG\r\n\x1A\n"))
        return Format::Png;
    if (bytes.starts_with("GIF87a") || bytes.starts_with("GIF89a"))
        return Format::Gif;
    if (bytes.starts_with("\xFF\xD8\xFF"))
        return Format::Jpeg;
    // Input that is empty or shorter than a signature matches none and ends up here.
    return Format::Other;
}

// libpng's simplified reader composes any transparency onto the background
// and converts every kind of PNG (palette, grey, 16 bits, interlaced) to
// plain RGB.
RgbPicture DecodePng(std::string_view bytes)
{
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    // Frees libpng's state on every way out, including the exceptions Refuse throws; freeing again
    // after libpng has cleaned up by itself does nothing.
    struct Release
    {
        png_image &image;
        ~Release() { png_image_free(&image); }
    } release{image};
    if (!png_image_begin_read_from_memory(&image, bytes.data(), bytes.size()))
        Refuse(std::string("PNG error: ") + image.message);
    // Only the header has been read so far, so an oversized picture is refused before its buffer
    // is allocated.
    CheckSize(image.width, image.height);
    // Must be set before PNG_IMAGE_SIZE, which works out the buffer's size from the format: three
    // bytes a pixel here.
    image.format = PNG_FORMAT_RGB;
    RgbPicture picture;
    picture.Width = static_cast<int>(image.width);
    picture.Height = static_cast<int>(image.height);
    picture.Rgb.resize(PNG_IMAGE_SIZE(image));
    const png_color white{White, White, White};
    // A row stride of 0 means rows without gaps, as RgbPicture holds them; no colour map is needed
    // for plain RGB.
    if (!png_image_finish_read(&image, &white, picture.Rgb.data(), 0, nullptr))
        Refuse(std::string("PNG error: ") + image.message);
    return picture;
}

// The read position for giflib's callback. At never passes the end of Bytes, so the subtraction in
// ReadGifBytes cannot wrap. The bytes are borrowed and must outlive the decoding.
struct GifSource
{
    std::string_view Bytes;
    std::size_t At = 0;
};

// Hands over what is left when giflib asks for more: with 10 bytes remaining, a request for 16
// gives 10 and the next gives 0. giflib takes a short count as a read error, which is how a
// truncated file is noticed.
int ReadGifBytes(GifFileType *gif, GifByteType *out, int length)
{
    auto &source = *static_cast<GifSource *>(gif->UserData);
    const std::size_t count = std::min(static_cast<std::size_t>(std::max(length, 0)), source.Bytes.size() - source.At);
    std::memcpy(out, source.Bytes.data() + source.At, count);
    source.At += count;
    return static_cast<int>(count);
}

[[noreturn]] void RefuseGif(int error)
{
    // giflib returns null for a code it has no text for, and a std::string cannot be built from
    // null.
    const char *text = GifErrorString(error);
    Refuse(std::string("GIF error: ") + (text ? text : "unknown"));
}

struct GifCloser
{
    void operator()(GifFileType *gif) const
    {
        // The closing error is dropped: by then the picture is complete or another error is
        // already on its way out.
        int error = 0;
        DGifCloseFile(gif, &error);
    }
};

// Reads an extension record to its end; a graphic control block says which
// colour of the next frame is transparent, if any.
void ReadExtension(GifFileType *gif, int &transparent)
{
    int code = 0;
    GifByteType *block = nullptr;
    if (DGifGetExtension(gif, &code, &block) == GIF_ERROR)
        RefuseGif(gif->Error);
    // block[0] is the length and the data follow it: flags, two bytes of delay, the transparent
    // index. The block 4, 1, 10, 0, 7 makes colour 7 transparent; with the lowest flag bit clear,
    // -1 cancels an earlier setting. The length is tested first so that block[4] exists.
    if (code == GRAPHICS_EXT_FUNC_CODE && block && block[0] >= 4)
        transparent = (block[1] & 0x01) ? block[4] : -1;
    // Every sub-block has to be consumed, even of extensions that are ignored, or the next record
    // type would be read from the middle of this one.
    while (block) {
        if (DGifGetExtensionNext(gif, &block) == GIF_ERROR)
            RefuseGif(gif->Error);
    }
}

// Paints the frame's rows onto the white screen. An interlaced frame sends
// its rows in four passes.
void ReadFrame(GifFileType *gif, int transparent, RgbPicture &screen)
{
    const GifImageDesc &frame = gif->Image;
    // A frame's own colour table goes before the one shared by the file.
    const ColorMapObject *colours = frame.ColorMap ? frame.ColorMap : gif->SColorMap;
    if (!colours)
        Refuse("GIF error: the picture has no colours");
    // The frame states its size separately from the screen and may exceed it, so it is checked
    // before sizing the line buffer.
    CheckSize(static_cast<std::uint64_t>(std::max(frame.Width, 0)),
              static_cast<std::uint64_t>(std::max(frame.Height, 0)));
    std::vector<GifPixelType> line(static_cast<std::size_t>(frame.Width));
    const auto paint = [&](int y) {
        // The line is decoded even when its row lies off the screen: the data are one continuous
        // stream, and skipping a read would shift all later rows.
        if (DGifGetLine(gif, line.data(), frame.Width) == GIF_ERROR)
            RefuseGif(gif->Error);
        const int row = frame.Top + y;
        if (row < 0 || row >= screen.Height)
            return;
        for (int x = 0; x < frame.Width; ++x) {
            const int column = frame.Left + x;
            // Such pixels keep the white already there. A transparent of -1 equals no index, so
            // then nothing is see-through.
            if (column < 0 || column >= screen.Width || line[x] == transparent || line[x] >= colours->ColorCount)
                continue;
            const GifColorType &colour = colours->Colors[line[x]];
            std::uint8_t *pixel = screen.Rgb.data() + (static_cast<std::size_t>(row) * screen.Width + column) * 3;
            pixel[0] = colour.Red;
            pixel[1] = colour.Green;
            pixel[2] = colour.Blue;
        }
    };
    if (!frame.Interlace) {
        for (int y = 0; y < frame.Height; ++y)
            paint(y);
        return;
    }
    // Rows arrive in this order for a height of 10: 0, 8, then 4, then 2, 6, then 1, 3, 5, 7, 9.
    constexpr int Starts[] = {0, 4, 2, 1};
    constexpr int Steps[] = {8, 8, 4, 2};
    for (int pass = 0; pass < 4; ++pass) {
        for (int y = Starts[pass]; y < frame.Height; y += Steps[pass])
            paint(y);
    }
}

// The first frame only: read record by record, so an animation's other
// frames are never held.
RgbPicture DecodeGif(std::string_view bytes)
{
    // Declared before gif so that it is destroyed after it: the handle keeps a pointer to it.
    GifSource source{bytes};
    int error = 0;
    const std::unique_ptr<GifFileType, GifCloser> gif(DGifOpen(&source, ReadGifBytes, &error));
    if (!gif)
        RefuseGif(error);
    CheckSize(static_cast<std::uint64_t>(std::max(gif->SWidth, 0)),
              static_cast<std::uint64_t>(std::max(gif->SHeight, 0)));
    RgbPicture screen;
    screen.Width = gif->SWidth;
    screen.Height = gif->SHeight;
    // Starting from white covers the areas that the frame does not reach or leaves transparent.
    screen.Rgb.assign(static_cast<std::size_t>(screen.Width) * screen.Height * 3, White);
    int transparent = -1;
    for (;;) {
        GifRecordType type = UNDEFINED_RECORD_TYPE;
        if (DGifGetRecordType(gif.get(), &type) == GIF_ERROR)
            RefuseGif(gif->Error);
        if (type == EXTENSION_RECORD_TYPE) {
            ReadExtension(gif.get(), transparent);
        } else if (type == IMAGE_DESC_RECORD_TYPE) {
            // Fills gif->Image, which ReadFrame takes its position, size and colours from.
            if (DGifGetImageDesc(gif.get()) == GIF_ERROR)
                RefuseGif(gif->Error);
            ReadFrame(gif.get(), transparent, screen);
            return screen;
        } else if (type == TERMINATE_RECORD_TYPE) {
            Refuse("GIF error: the file holds no picture");
        }
    }
}

// Each pixel of the smaller picture is the mean of the pixels it covers.
RgbPicture ScaledTo(const RgbPicture &picture, PictureSize size)
{
    if (size.Width == picture.Width && size.Height == picture.Height)
        return picture;
    RgbPicture scaled;
    scaled.Width = size.Width;
    scaled.Height = size.Height;
    scaled.Rgb.resize(static_cast<std::size_t>(size.Width) * size.Height * 3);
    // Where target pixel i begins in the source, rounded down. Going from 10 to 4 the edges are 0,
    // 2, 5, 7, 10, so the pixels cover 2, 3, 2 and 3 source pixels with no gap or overlap. The
    // target side must not be 0.
    const auto edge = [](int i, int from, int to) {
        return static_cast<int>(static_cast<std::uint64_t>(i) * static_cast<std::uint64_t>(from) /
                                static_cast<std::uint64_t>(to));
    };
    std::vector<int> columns(static_cast<std::size_t>(size.Width) + 1);
    for (int x = 0; x <= size.Width; ++x)
        columns[x] = edge(x, picture.Width, size.Width);
    std::vector<std::uint32_t> sums(static_cast<std::size_t>(size.Width) * 3);
    for (int y = 0; y < size.Height; ++y) {
        const int top = edge(y, picture.Height, size.Height);
        // At least one row is taken even where two edges coincide, as they do when the target is
        // the larger; the columns below are treated alike.
        const int bottom = std::max(edge(y + 1, picture.Height, size.Height), top + 1);
        std::fill(sums.begin(), sums.end(), 0);
        for (int row = top; row < bottom; ++row) {
            const std::uint8_t *pixel = picture.Rgb.data() + static_cast<std::size_t>(row) * picture.Width * 3;
            for (int x = 0; x < size.Width; ++x) {
                const int right = std::max(columns[x + 1], columns[x] + 1);
                for (int column = columns[x]; column < right; ++column) {
                    for (int c = 0; c < 3; ++c)
                        sums[x * 3 + c] += pixel[column * 3 + c];
                }
            }
        }
        std::uint8_t *out = scaled.Rgb.data() + static_cast<std::size_t>(y) * size.Width * 3;
        for (int x = 0; x < size.Width; ++x) {
            // Uses the same limits as the summing loops, so the divisor is the number of pixels
            // added and is at least 1.
            const auto count =
                static_cast<std::uint32_t>((bottom - top) * (std::max(columns[x + 1], columns[x] + 1) - columns[x]));
            // Adding half the count rounds to the nearest value: a sum of 1000 over 6 pixels gives
            // 1003 / 6 = 167, where plain division would give 166.
            for (int c = 0; c < 3; ++c)
                out[x * 3 + c] = static_cast<std::uint8_t>((sums[x * 3 + c] + count / 2) / count);
        }
    }
    return scaled;
}

// What libjpeg's compressor touches, outside the function that calls setjmp.
struct Encoder
{
    jpeg_compress_struct cinfo{};
    jpeg_error_mgr err{};
    std::jmp_buf escape{};
    // Null makes libjpeg allocate the buffer itself with malloc; EncodeJpeg frees it.
    unsigned char *buffer = nullptr;
    unsigned long size = 0;
};

// libjpeg requires error_exit not to return, and its default one ends the process. This one goes
// back to the setjmp in Compress, finding the Encoder through client_data.
[[noreturn]] void JumpOutOfEncoder(j_common_ptr cinfo)
{
    std::longjmp(static_cast<Encoder *>(cinfo->client_data)->escape, 1);
}

// Returns false when libjpeg reports an error. The jump skips destructors, so no local here may
// own anything; all that needs releasing sits in the Encoder, for the caller.
bool Compress(Encoder &encoder, const RgbPicture &picture)
{
    jpeg_compress_struct *cinfo = &encoder.cinfo;
    if (setjmp(encoder.escape))
        return false;
    jpeg_create_compress(cinfo);
    jpeg_mem_dest(cinfo, &encoder.buffer, &encoder.size);
    cinfo->image_width = static_cast<JDIMENSION>(picture.Width);
    cinfo->image_height = static_cast<JDIMENSION>(picture.Height);
    cinfo->input_components = 3;
    cinfo->in_color_space = JCS_RGB;
    // Relies on the colour space set above and overwrites quality and sampling, so those are set
    // after it.
    jpeg_set_defaults(cinfo);
    jpeg_set_quality(cinfo, JpegQuality, TRUE);
    // Full colour resolution: diagrams and coloured text stay sharp, and
    // the pictures are small.
    for (int c = 0; c < cinfo->num_components; ++c) {
        cinfo->comp_info[c].h_samp_factor = 1;
        cinfo->comp_info[c].v_samp_factor = 1;
    }
    // Spends an extra pass on Huffman tables fitted to this picture, for a smaller file with the
    // same pixels.
    cinfo->optimize_coding = TRUE;
    jpeg_start_compress(cinfo, TRUE);
    // jpeg_write_scanlines advances next_scanline, which ends the loop. The const_cast is there
    // because libjpeg's interface takes non-const rows, though it only reads them.
    while (cinfo->next_scanline < cinfo->image_height) {
        auto *row = const_cast<JSAMPLE *>(picture.Rgb.data() +
                                          static_cast<std::size_t>(cinfo->next_scanline) * picture.Width * 3);
        jpeg_write_scanlines(cinfo, &row, 1);
    }
    jpeg_finish_compress(cinfo);
    return true;
}

std::string EncodeJpeg(const RgbPicture &picture)
{
    Encoder encoder;
    // The error handler and client_data are set before Compress creates the compressor: creation
    // clears the structure but keeps these two, so even its own errors find the way back.
    encoder.cinfo.err = jpeg_std_error(&encoder.err);
    encoder.err.error_exit = JumpOutOfEncoder;
    encoder.cinfo.client_data = &encoder;
    const bool written = Compress(encoder, picture);
    // The result is copied before the buffer is freed, and both releases come before Refuse, since
    // Encoder has no destructor to do them when it throws.
    std::string jpeg =
        written ? std::string(reinterpret_cast<const char *>(encoder.buffer), encoder.size) : std::string();
    const int code = encoder.err.msg_code;
    jpeg_destroy_compress(&encoder.cinfo);
    std::free(encoder.buffer);
    if (!written)
        Refuse("JPEG error #" + std::to_string(code));
    return jpeg;
}

} // namespace

std::string BoxPictureFrom(std::string_view bytes)
{
    RgbPicture picture;
    switch (FormatOf(bytes)) {
    case Format::Png:
        picture = DecodePng(bytes);
        break;
    case Format::Gif:
        picture = DecodeGif(bytes);
        break;
    case Format::Jpeg: {
        // Decoded as the window decodes it, upright and no larger than the
        // box needs; one that fits is shown as it is.
        JpegPicture jpeg = DecodeJpegPicture(bytes, QuestionPictureBox);
        // Returning the original bytes spares the picture a second lossy compression.
        if (FitInto(jpeg.Size, QuestionPictureBox) == jpeg.Size)
            return std::string(bytes);
        // The move empties only the pixel vector, so jpeg.Size can still be read in the same call,
        // whichever argument is evaluated first.
        return EncodeJpeg(ScaledTo({jpeg.Decoded.Width, jpeg.Decoded.Height, std::move(jpeg.Rgb)},
                                   FitInto(jpeg.Size, QuestionPictureBox)));
    }
    case Format::Other:
        Refuse("it is not a PNG, GIF or JPEG picture");
    }
    // PNG and GIF pictures are encoded as JPEG even when they already fit; ScaledTo then returns
    // them unchanged.
    return EncodeJpeg(ScaledTo(picture, FitInto({picture.Width, picture.Height}, QuestionPictureBox)));
}
