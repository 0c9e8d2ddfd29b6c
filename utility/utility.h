#pragma once

// The program's shared values, its data locations beside the executable,
// and the hand-over of documents to the desktop. No Qt: the quiz engine and
// the command-line tool link it alone.

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "bank/question.h"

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
// The picture of a question, named in the bank's encoding (the lookup of
// PictureFileIn).
std::string PicturePath(const std::string &exePath, const std::string &imageName,
                        TextEncoding encoding = TextEncoding::Windows1252);
std::string ReportFilePath(const std::string &exePath);

// Hands a document path or an address to the desktop's default program;
// the outcome is not examined. Only the file name is passed on: a desktop
// opener takes no parameters, working folder or window state. The program's opener is the desktop's
// (app/main.cpp); tests pass one that records.
using ShellOpener = std::function<void(const std::string &fileName)>;

// The text of the default error report: the message with a full stop
// appended when its last character sorts above ".".
std::string ErrorReportText(std::string_view message);

// The default error report's title: the executable's file name without its
// folder, cut at its first ".", all but the first character in lower case.
std::string ApplicationTitle(std::string_view executablePath);
