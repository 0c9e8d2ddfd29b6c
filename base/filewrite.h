#pragma once

// Small pieces of writing files that the bank tool's output and the answer
// review report share.

#include <string>
#include <string_view>

#include <sys/types.h>

// $TMPDIR, or /tmp when it is not set.
std::string TemporaryFolder();

// The process's file creation mask, read without changing it for good.
mode_t CurrentUmask();

// Writes all of bytes, past interrupted and partial writes. False, with
// errno set, when a write fails.
bool WriteAll(int fd, std::string_view bytes);
