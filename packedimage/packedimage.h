#pragma once

// The stored form of the few pictures the program shows as it starts (the
// main window's header, footer, title and glyphs, the About ball): a 16-byte
// header, then the rows of 32-bit pixels exactly as a QImage holds them in
// memory on the machine the program is built for. Written at build time by
// pack_artwork from the PNG files, in the byte order the build names for
// that machine; shown by the program in place: no decoding, no conversion,
// and only the pages of the pictures drawn are ever read from the file.
//
// Header: "VPX2"; the width and the height as 32-bit little-endian numbers;
// one byte for the format (1 QImage::Format_RGB32 for a picture without
// transparency, 2 QImage::Format_ARGB32); one byte for the pixels' byte
// order (0 little-endian, 1 big-endian); two zero bytes.

#include <QByteArray>
#include <QImage>
#include <QSysInfo>

#include <cstdint>
#include <cstring>

inline constexpr char PackedImageMagic[4] = {'V', 'P', 'X', '2'};
inline constexpr qint64 PackedImageHeaderSize = 16;
inline constexpr std::uint32_t PackedImageMaxSide = 0x4000;

enum class PackedByteOrder : uchar { Little = 0, Big = 1 };

inline constexpr PackedByteOrder NativePackedByteOrder =
    QSysInfo::ByteOrder == QSysInfo::BigEndian ? PackedByteOrder::Big : PackedByteOrder::Little;

namespace packed_image_detail {

inline void PutWord(char *at, std::uint32_t value, PackedByteOrder order)
{
    for (int i = 0; i < 4; ++i) {
        const int shift = order == PackedByteOrder::Little ? 8 * i : 8 * (3 - i);
        at[i] = char((value >> shift) & 0xFF);
    }
}

inline std::uint32_t GetLittleEndian(const uchar *at)
{
    return std::uint32_t(at[0]) | std::uint32_t(at[1]) << 8 | std::uint32_t(at[2]) << 16
        | std::uint32_t(at[3]) << 24;
}

} // namespace packed_image_detail

// The stored form of an image, at its size in device pixels, with its
// pixels in the given byte order.
inline QByteArray PackedImageBytes(const QImage &image, PackedByteOrder order)
{
    using packed_image_detail::PutWord;
    const bool opaque = !image.hasAlphaChannel();
    const QImage rows = image.convertToFormat(opaque ? QImage::Format_RGB32 : QImage::Format_ARGB32);
    QByteArray bytes(PackedImageHeaderSize + qsizetype(rows.width()) * rows.height() * 4, '\0');
    char *at = bytes.data();
    std::memcpy(at, PackedImageMagic, sizeof PackedImageMagic);
    PutWord(at + 4, std::uint32_t(rows.width()), PackedByteOrder::Little);
    PutWord(at + 8, std::uint32_t(rows.height()), PackedByteOrder::Little);
    at[12] = opaque ? 1 : 2;
    at[13] = char(order);
    at += PackedImageHeaderSize;
    for (int y = 0; y < rows.height(); ++y) {
        const auto *line = reinterpret_cast<const QRgb *>(rows.constScanLine(y));
        for (int x = 0; x < rows.width(); ++x, at += 4)
            PutWord(at, line[x], order);
    }
    return bytes;
}

// The image stored in bytes [data, data + size), sharing them: the bytes
// must outlive every copy of the image. Anything that is not a whole stored
// image in this machine's byte order gives a null image.
inline QImage PackedImageView(const uchar *data, qint64 size)
{
    using packed_image_detail::GetLittleEndian;
    if (!data || size < PackedImageHeaderSize || std::memcmp(data, PackedImageMagic, sizeof PackedImageMagic) != 0)
        return {};
    const std::uint32_t width = GetLittleEndian(data + 4);
    const std::uint32_t height = GetLittleEndian(data + 8);
    const uchar format = data[12];
    if (width == 0 || height == 0 || width > PackedImageMaxSide || height > PackedImageMaxSide
        || (format != 1 && format != 2) || data[13] != uchar(NativePackedByteOrder) || data[14] != 0
        || data[15] != 0 || size - PackedImageHeaderSize != qint64(width) * height * 4)
        return {};
    const uchar *pixels = data + PackedImageHeaderSize;
    const QImage view(pixels, int(width), int(height), qsizetype(width) * 4,
                      format == 1 ? QImage::Format_RGB32 : QImage::Format_ARGB32);
    // Rows of 32-bit pixels must start on a 4-byte boundary; elsewhere the
    // image gets its own aligned copy.
    if (reinterpret_cast<std::uintptr_t>(pixels) % 4 != 0)
        return view.copy();
    return view;
}
