/*
 * Builds the path of a bank's .jpg picture and of the folder it lies in, asking the disk only when
 * a name has two possible spellings.
 */
#include "bank/pictures.h"

#include "base/encoding.h"

#include <algorithm>
#include <filesystem>

#include <sys/stat.h>

namespace {

bool Exists(const std::string &path)
{
    struct stat status {};
    return ::lstat(path.c_str(), &status) == 0;
}

} // namespace

std::string PictureFileIn(const std::string &folder, const std::string &imageName)
{
    std::string unicode = folder + Cp1252ToUtf8(imageName) + ".jpg";
    // ASCII bytes are the same in both encodings, so there is no second spelling to look for.
    if (std::ranges::all_of(imageName, [](char c) { return static_cast<unsigned char>(c) < 0x80; }))
        return unicode;
    std::string raw = folder + imageName + ".jpg";
    if (!Exists(unicode) && Exists(raw))
        return raw;
    return unicode;
}

std::string PicturesBesideBank(const std::string &bankFile)
{
    std::string folder = std::filesystem::path(bankFile).parent_path().string();
    // A bare file name has no parent; left empty, the result would start at the root.
    if (folder.empty())
        folder = ".";
    return folder + "/../images/";
}
