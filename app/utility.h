#pragma once

// Shared values and helpers of the whole program. Nothing here uses Qt, so
// the bank, the quiz engine and the command-line tool can link it alone.

#include <functional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "bank/question.h"

// An error whose message is shown to the user exactly as it stands (the
// default error report only appends a full stop).
class VantorError : public std::runtime_error
{
public:
    using std::runtime_error::runtime_error;
};

inline constexpr std::string_view AppVersion = "1.0 beta";
inline constexpr std::string_view AppDate = "October 6th 2007";

// The running executable's folder, always ending with "/". Set once at
// start-up, before anything reads it.
extern std::string ExePath;

// The question bank in file order; a record's position is its bank index.
// Filled once at start-up, read-only afterwards.
extern TQuestionList QuestionList;

// The folder of the running executable with a trailing "/".
std::string ExecutableFolder();

// Data locations, each a fixed relative path appended to exePath.
std::string BankFilePath(const std::string &exePath);
// The picture of a question. Names in the bank are Windows-1252 while file
// names here are UTF-8, so the UTF-8 form of the name is looked for first;
// when nothing of that name exists but a file named by the raw bytes does
// (copied from an old archive), that one is used.
std::string PicturePath(const std::string &exePath, const std::string &imageName);
// The same lookup in any pictures folder (ending with "/").
std::string PictureFileIn(const std::string &folder, const std::string &imageName);
// The pictures folder of a bank file anywhere, laid out as beside the
// program: "images/" next to the bank's own folder, ending with "/".
std::string PicturesBesideBank(const std::string &bankFile);
std::string ReportFilePath(const std::string &exePath);

// Hands a document path or an address to the desktop's default program.
// The outcome is not examined. The owner, parameters, directory and show
// command of the original call have no counterpart on this desktop, so only
// the file name is passed on.
void ShellOpen(const std::string &fileName);

// Replaces what ShellOpen does (the program installs the desktop opener at
// start-up; tests install a recorder). Returns the previous opener.
using ShellOpener = std::function<void(const std::string &)>;
ShellOpener SetShellOpener(ShellOpener opener);

// The bank's single-byte Windows-1252 text as UTF-8, for display and JSON.
// The five bytes Windows-1252 leaves undefined map to the C1 controls.
std::string Cp1252ToUtf8(std::string_view text);

// The length of the well-formed UTF-8 sequence at text[at] (1 to 4), or 0
// when the bytes there are not one (a stray continuation byte, an overlong
// form, a surrogate, a value past U+10FFFF, a cut-off sequence).
std::size_t Utf8SequenceLength(std::string_view text, std::size_t at);

void AppendUtf8(std::string &out, char32_t cp);

// Error messages are UTF-8 throughout; bank bytes and file paths are turned
// into UTF-8 where they enter a message, each by its own encoding.
// A bank text (Windows-1252) for a message: a NUL shows as U+2400 so that it
// neither ends the message nor vanishes from it.
std::string BankTextForMessage(std::string_view text);
// A file path for a message: valid UTF-8 stays, every byte that is not part
// of a valid sequence becomes U+FFFD.
std::string PathForMessage(std::string_view path);

// The text of the default error report: the message with a full stop
// appended when its last character sorts above ".".
std::string ErrorReportText(std::string_view message);

// The default error report's title: the executable's file name without its
// folder, cut at its first ".", all but the first character in lower case.
std::string ApplicationTitle(std::string_view executablePath);
