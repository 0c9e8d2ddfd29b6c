// The picture decoder must either decode or throw the user's message for any
// file contents; the bytes go through a real file as in the program.
#include "picture/jpegpicture.h"

#include "base/error.h"

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <string>
#include <unistd.h>

namespace {

std::string ScratchPath()
{
    return "/tmp/vantor-fuzz-jpeg-" + std::to_string(getpid()) + ".jpg";
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    static const std::string path = ScratchPath();
    if (FILE *file = std::fopen(path.c_str(), "wb")) {
        std::fwrite(data, 1, size, file);
        std::fclose(file);
    }
    try {
        const JpegPicture picture = LoadJpegPicture(path, QuestionPictureBox);
        const PictureSize shown = FitInto(picture.Size, QuestionPictureBox);
        if (picture.Rgb.size() != std::size_t(picture.Decoded.Width) * picture.Decoded.Height * 3 ||
            picture.Decoded.Width < shown.Width || picture.Decoded.Height < shown.Height)
            __builtin_trap();
    } catch (const VantorError &) {
    }
    return 0;
}
