/*
 * Encodes a QImage as PNG in memory, then writes the finished bytes to the path in one go. The
 * encoding comes first, so a libpng failure returns before the target is touched. Failures of
 * either step come back as false, not as exceptions.
 */
#include "lettering/artworkfile.h"

#include "base/replacefile.h"

#include <QFile>

#include <png.h>

#include <string>
#include <system_error>

namespace {

void Append(png_structp png, png_bytep bytes, png_size_t size)
{
    static_cast<std::string *>(png_get_io_ptr(png))->append(reinterpret_cast<const char *>(bytes), size);
}

// libpng reports its errors by longjmp: nothing that needs destroying may
// live between setjmp and the writes.
bool EncodeRows(std::string &encoded, const QImage &pixels, bool alpha)
{
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png ? png_create_info_struct(png) : nullptr;
    // A null info stands for either creation failing; the destroy call accepts a null png too.
    if (!info) {
        png_destroy_write_struct(&png, nullptr);
        return false;
    }
    if (setjmp(png_jmpbuf(png))) {
        png_destroy_write_struct(&png, &info);
        return false;
    }
    png_set_write_fn(png, &encoded, Append, nullptr);
    png_set_IHDR(png, info, png_uint_32(pixels.width()), png_uint_32(pixels.height()), 8,
                 alpha ? PNG_COLOR_TYPE_RGB_ALPHA : PNG_COLOR_TYPE_RGB, PNG_INTERLACE_NONE,
                 PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    png_set_filter(png, PNG_FILTER_TYPE_BASE, PNG_FILTER_NONE);
    png_set_compression_level(png, 9);
    png_write_info(png, info);
    // Rows are fetched one by one because QImage pads them to 4 bytes: 5 RGB888 pixels take 15
    // bytes in a row of 16.
    for (int y = 0; y < pixels.height(); ++y)
        png_write_row(png, pixels.constScanLine(y));
    png_write_end(png, info);
    png_destroy_write_struct(&png, &info);
    return true;
}

} // namespace

bool SaveArtworkPng(const QImage &image, const QString &path)
{
    // The same flag picks the pixel format here and the colour type in EncodeRows; they must
    // agree, or libpng would read 4 bytes a pixel from rows of 3.
    const bool alpha = image.hasAlphaChannel();
    const QImage pixels = image.convertToFormat(alpha ? QImage::Format_RGBA8888 : QImage::Format_RGB888);
    std::string encoded;
    if (!EncodeRows(encoded, pixels, alpha))
        return false;
    try {
        FileReplacement file(QFile::encodeName(path).toStdString(), {});
        file.Write(encoded);
        file.Commit();
    } catch (const std::system_error &) {
        return false;
    }
    return true;
}
