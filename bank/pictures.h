#pragma once

#include <string>

#include "base/encoding.h"

// Where a bank's pictures lie. File names here are UTF-8, so a picture name
// of a UTF-8 bank is the file's name as it stands. A Windows-1252 name is
// looked for in its UTF-8 form first; when nothing of that name exists but
// a file named by the raw bytes does (copied from an old archive), that one
// is used.

// The picture file of imageName, in the bank's encoding, in a pictures
// folder (ending with "/").
std::string PictureFileIn(const std::string &folder, const std::string &imageName,
                          TextEncoding encoding = TextEncoding::Windows1252);

// The pictures folder of a bank file anywhere, laid out as beside the
// program: "images/" next to the bank's own folder, ending with "/".
std::string PicturesBesideBank(const std::string &bankFile);
