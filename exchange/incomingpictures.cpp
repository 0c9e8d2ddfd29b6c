/*
 * Gives each picture that arrives with a question a bank name and puts the new ones into the
 * pictures folder in one go at the end. Take converts a picture, settles its name against the
 * folder and the pictures held so far, and appends the result to a scratch file, with a record in
 * held_ of where it lies. Commit writes out the records whose picture is not in the folder yet,
 * and Undo deletes those files again. So the Take calls come first, then Commit, and Undo after it
 * if the bank fails; Commit calls Undo itself when a write fails.
 */
#include "exchange/incomingpictures.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <functional>
#include <memory>
#include <system_error>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "base/cp1252.h"
#include "base/error.h"
#include "base/fileio.h"
#include "base/output.h"
#include "base/replacefile.h"
#include "base/utf8.h"
#include "exchange/text.h"
#include "picture/boxpicture.h"

namespace {

constexpr std::string_view UnfitInNames = "~^$*#/\\<>:\"|?";
// Room for "-NNN.jpg" and more within the 255 bytes a file name may have.
constexpr std::size_t NameLimit = 200;
// Bounds the search in Take: suffixes run from -2 to -10000, then the picture is refused with a
// reason.
constexpr int MostNumbers = 10000;

// The file's bytes when its size is one of those asked for; the rest are
// not worth reading.
std::optional<std::string> ReadIfSized(const std::string &path, std::size_t size, std::size_t otherSize)
{
    // O_NOFOLLOW makes a symbolic link fail to open, and O_NONBLOCK keeps a pipe of that name from
    // hanging the import. Either way the name counts as another picture's.
    FileDescriptor fd(::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK));
    struct stat status
    {
    };
    if (!fd.IsOpen() || ::fstat(fd.Get(), &status) != 0 || !S_ISREG(status.st_mode))
        return std::nullopt;
    const auto length = static_cast<std::size_t>(status.st_size);
    if (length != size && length != otherSize)
        return std::nullopt;
    std::string bytes(length, '\0');
    std::size_t got = 0;
    // pread may give fewer bytes than asked, so each turn goes on from got. A file that shrank
    // meanwhile ends in a read of 0 and counts as no match.
    while (got < length) {
        const ssize_t read = ::pread(fd.Get(), bytes.data() + got, length - got, static_cast<off_t>(got));
        if (read <= 0)
            return std::nullopt;
        got += static_cast<std::size_t>(read);
    }
    return bytes;
}

bool Exists(const std::string &path)
{
    // lstat rather than stat, so that a link whose target is gone still occupies its name.
    struct stat status
    {
    };
    return ::lstat(path.c_str(), &status) == 0;
}

} // namespace

std::string BankPictureName(std::string_view fileName, bool windows1252)
{
    if (const std::size_t slash = fileName.find_last_of("/\\"); slash != std::string_view::npos)
        fileName.remove_prefix(slash + 1);
    // A dot at the very start is no ending: ".png" stays whole here and becomes "_png" below.
    if (const std::size_t dot = fileName.rfind('.'); dot != std::string_view::npos && dot > 0)
        fileName = fileName.substr(0, dot);
    std::string name;
    // The limit is in bytes and tested before each character, so a four-byte one may take the name
    // to 203, which still leaves room for the number and ".jpg".
    for (std::size_t at = 0; at < fileName.size() && name.size() < NameLimit;) {
        const std::size_t length = Utf8SequenceLength(fileName, at);
        // A byte that is not valid UTF-8 becomes one "_", and reading goes on at the next byte.
        if (length == 0) {
            name += '_';
            ++at;
            continue;
        }
        const std::size_t start = at;
        const char32_t cp = DecodeUtf8(fileName, at);
        // The last test breaks up runs of dots: "a..b" becomes "a._b".
        const bool unfit = IsControl(cp) ||
                           (cp < 0x80 && UnfitInNames.find(static_cast<char>(cp)) != std::string_view::npos) ||
                           (windows1252 && !Cp1252Byte(cp)) || (cp == '.' && !name.empty() && name.back() == '.');
        if (unfit)
            name += '_';
        else
            name.append(fileName, start, at - start);
    }
    std::string trimmed(TrimBlanks(name));
    if (trimmed.empty())
        return "picture";
    // Not hidden, and no ".." before the ending.
    if (trimmed.front() == '.')
        trimmed.front() = '_';
    if (trimmed.back() == '.')
        trimmed.back() = '_';
    return trimmed;
}

IncomingPictures::IncomingPictures(std::string folder, bool windows1252)
    : folder_(std::move(folder)), windows1252_(windows1252)
{
}

bool IncomingPictures::IsHeld(const Held &held, std::string_view jpeg) const
{
    // Size and hash rule out most pictures without reading the scratch file.
    if (held.Size != jpeg.size() || held.Hash != std::hash<std::string_view>()(jpeg))
        return false;
    if (held.There)
        return true; // compared when it was found
    std::string bytes(held.Size, '\0');
    return ::pread(aside_.Get(), bytes.data(), held.Size, held.Offset) == static_cast<ssize_t>(held.Size) &&
           bytes == jpeg;
}

void IncomingPictures::HoldAside(const std::string &name, std::string_view jpeg, bool there)
{
    // The map keeps an index, not a pointer, since held_ moves its records as it grows.
    heldByName_.emplace(name, held_.size());
    held_.push_back({name, asideSize_, jpeg.size(), std::hash<std::string_view>()(jpeg), there});
    if (there)
        return;
    // The scratch file is opened with the first picture that needs it.
    if (!aside_.IsOpen() && !(aside_ = OpenScratchFile()).IsOpen())
        throw TemporaryFileError();
    if (!WriteAll(aside_.Get(), jpeg))
        throw TemporaryFileError();
    asideSize_ += static_cast<off_t>(jpeg.size());
}

IncomingPictures::Taken IncomingPictures::Take(std::string_view fileName, std::string_view bytes)
{
    // A picture that cannot be converted is no failure of the run: the caller gets the reason and
    // no name.
    std::string jpeg;
    try {
        jpeg = BoxPictureFrom(bytes);
    } catch (const VantorError &error) {
        return {std::nullopt, error.what()};
    }
    // Each name is looked up in the folder once: many pictures of one name
    // (Moodle calls every pasted picture "image.png") cost no more.
    const std::string base = BankPictureName(fileName, windows1252_);
    // Two different pictures called "image.png" become "image" and "image-2"; a third with the
    // bytes of the first gets "image" again and is held once.
    for (int number = 1; number <= MostNumbers; ++number) {
        const std::string name = number == 1 ? base : base + "-" + std::to_string(number);
        if (const auto held = heldByName_.find(name); held != heldByName_.end()) {
            if (IsHeld(held_[held->second], jpeg))
                return {name, {}};
            continue;
        }
        if (otherPictures_.contains(name))
            continue;
        const std::string path = folder_ + name + ".jpg";
        if (!Exists(path)) {
            HoldAside(name, jpeg, false);
            return {name, {}};
        }
        // A picture already there is the same one when it is the
        // converted picture or the very file that came.
        const std::optional<std::string> there = ReadIfSized(path, jpeg.size(), bytes.size());
        if (there && (*there == jpeg || *there == bytes)) {
            HoldAside(name, jpeg, true);
            return {name, {}};
        }
        otherPictures_.insert(name);
    }
    return {std::nullopt, "the pictures folder holds too many pictures of the name \"" + base + "\""};
}

// Through a temporary file beside it, removed if a signal ends the run; a
// picture of the name that appeared since it was looked up stays.
void IncomingPictures::WriteOut(const Held &held)
{
    const std::string path = folder_ + held.Name + ".jpg";
    std::string jpeg(held.Size, '\0');
    if (::pread(aside_.Get(), jpeg.data(), held.Size, held.Offset) != static_cast<ssize_t>(held.Size))
        throw TemporaryFileError();
    if (Exists(path))
        throw OutputError("cannot write " + path + ": a file of that name came into the folder while importing");
    try {
        FileReplacement file(path, {.RemoveOnSignal = true});
        file.Write(jpeg);
        file.Commit();
    } catch (const std::system_error &error) {
        throw OutputError("cannot write " + path + ": " + error.code().message());
    }
    // Listed only after its Commit succeeded, so Undo deletes nothing this run did not put there.
    written_.push_back(path);
}

void IncomingPictures::Commit()
{
    // With nothing new to write, the folder is not even made.
    const bool toWrite = std::any_of(held_.begin(), held_.end(), [](const Held &h) { return !h.There; });
    found_ = static_cast<int>(std::count_if(held_.begin(), held_.end(), [](const Held &h) { return h.There; }));
    if (!toWrite)
        return;
    try {
        // Only a folder made here may be removed by Undo; one that existed stays.
        if (::mkdir(folder_.c_str(), 0777) == 0)
            madeFolder_ = true;
        else if (errno != EEXIST)
            throw OutputError("cannot make the pictures folder " + folder_ + ": " + std::strerror(errno));
        for (const Held &held : held_) {
            if (!held.There)
                WriteOut(held);
        }
    } catch (...) {
        Undo();
        throw;
    }
}

void IncomingPictures::Undo()
{
    for (const std::string &path : written_)
        ::unlink(path.c_str());
    written_.clear();
    // rmdir fails on a folder that is not empty, so files others put there meanwhile keep it in
    // place.
    if (madeFolder_)
        ::rmdir(folder_.c_str());
    madeFolder_ = false;
}
