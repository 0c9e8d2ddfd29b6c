#pragma once

// The artwork's stored form: a header, then the rows of pixels exactly as a
// QImage of that format holds them. Written at build time (pack_artwork),
// read by the program in place: an image over stored bytes needs neither
// decoding nor a copy, and only the pages of the pictures actually drawn are
// ever read from the file.

#include <QImage>

#include <cstdint>
#include <cstring>

struct PackedImageHeader
{
    char magic[4];
    std::uint32_t width;
    std::uint32_t height;
    std::uint32_t bytesPerLine;
    std::uint32_t format; // QImage::Format_RGB32 or QImage::Format_ARGB32
};

inline constexpr char PackedImageMagic[4] = {'V', 'P', 'X', '1'};

inline PackedImageHeader PackedHeaderFor(const QImage &image)
{
    PackedImageHeader header{};
    std::memcpy(header.magic, PackedImageMagic, sizeof header.magic);
    header.width = std::uint32_t(image.width());
    header.height = std::uint32_t(image.height());
    header.bytesPerLine = std::uint32_t(image.width()) * 4;
    header.format = std::uint32_t(image.format());
    return header;
}

// The image stored in bytes [data, data + size), sharing them: the bytes
// must outlive every copy of the image. Anything that is not a whole stored
// image gives a null image.
inline QImage PackedImageView(const uchar *data, qint64 size)
{
    PackedImageHeader header;
    if (!data || size < qint64(sizeof header))
        return {};
    std::memcpy(&header, data, sizeof header);
    const auto format = QImage::Format(header.format);
    const bool known = format == QImage::Format_RGB32 || format == QImage::Format_ARGB32;
    const qint64 pixelBytes = qint64(header.bytesPerLine) * header.height;
    if (std::memcmp(header.magic, PackedImageMagic, sizeof header.magic) != 0 || !known
        || header.width == 0 || header.width > 0x4000 || header.height > 0x4000
        || header.bytesPerLine != header.width * 4 || size - qint64(sizeof header) < pixelBytes)
        return {};
    const uchar *pixels = data + sizeof header;
    const QImage view(pixels, int(header.width), int(header.height), qsizetype(header.bytesPerLine),
                      format);
    // Rows of 32-bit pixels must start on a 4-byte boundary; elsewhere the
    // image gets its own aligned copy.
    if (reinterpret_cast<std::uintptr_t>(pixels) % alignof(std::uint32_t) != 0)
        return view.copy();
    return view;
}
