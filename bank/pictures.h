#pragma once

#include <string>

// Where a bank's pictures lie. Names in the bank are Windows-1252 while
// file names here are UTF-8, so the UTF-8 form of a name is looked for
// first; when nothing of that name exists but a file named by the raw bytes
// does (copied from an old archive), that one is used.

// The picture file of imageName in a pictures folder (ending with "/").
std::string PictureFileIn(const std::string &folder, const std::string &imageName);

// The pictures folder of a bank file anywhere, laid out as beside the
// program: "images/" next to the bank's own folder, ending with "/".
std::string PicturesBesideBank(const std::string &bankFile);
