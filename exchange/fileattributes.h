#pragma once

// What a replacement keeps of the file it replaces: its owner, its mode,
// its extended attributes and its access control list.

#include <string>

#include <sys/stat.h>

// Gives the replacement, open as descriptor to, what the file at replaced
// (of the given status) had, as far as the file system and the user's
// rights allow.
void KeepWhatTheReplacedFileHad(const std::string &replaced, const struct stat &status, int to);
