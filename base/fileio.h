#pragma once

// Reading and writing descriptors whole, and the program's temporary files.

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>

#include "base/filedescriptor.h"

// Files are read and copied in blocks of this size: large enough that a
// read costs little more than copying the bytes, and below the 128 KiB from
// which glibc maps a block of its own. A mapped block, once freed, raises
// that bound and the heap then keeps more room (0.2 MiB at the peak of a
// 10 MB bank's load, after its encoding pass).
inline constexpr std::size_t FileBlockSize = std::size_t{1} << 16;

// $TMPDIR, or /tmp when it is not set.
std::string TemporaryFolder();

// A file for the program's own use while it runs, readable and writable, in
// TemporaryFolder(). It has no name where the file system allows, and loses
// the one it had at once elsewhere, so it goes with its descriptor, also
// when the run is killed. Not open, with errno set, when it cannot be made.
FileDescriptor OpenScratchFile();

// Writes all of bytes, past interrupted and partial writes. False, with
// errno set, when a write fails.
bool WriteAll(int fd, std::string_view bytes);

// Reads fd from where it stands to its end, handing each block read to
// take, past interrupted reads. False, with errno set, when a read fails;
// what take throws goes through.
bool ReadInBlocks(int fd, const std::function<void(std::string_view)> &take);
// The same, stopping once take returns false.
bool ReadInBlocksWhile(int fd, const std::function<bool(std::string_view)> &take);
