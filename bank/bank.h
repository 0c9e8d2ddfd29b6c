#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "base/encoding.h"
#include "base/error.h"
#include "base/lines.h"
#include "bank/question.h"

// A failure while loading the bank: the error, and the 1-based line of the
// file it arose on (0 when it concerns the file as a whole), for the bank
// tool.
class BankError : public VantorError
{
public:
    BankError(const VantorError &error, int line) : VantorError(error), line_(line) {}
    int Line() const { return line_; }

private:
    int line_;
};

// A BankError from the operating system (opening or reading the file) rather
// than from the bank's content, so the tool can tell a broken bank from an
// unreadable one.
class BankFileError : public BankError
{
public:
    using BankError::BankError;
};

// Appends the records of the bank file at path to list, in file order, and
// gives an empty list the bank's encoding. A missing file (or a folder in
// its place) leaves the list as it was.
// Throws BankError; the records of the lines before the failure stay.
void LoadQuestions(const std::string &path, TQuestionList &list);

// Reads a level field; throws VantorError "'%s' is not a valid integer value",
// the field shown as text of the bank's encoding.
std::int32_t ReadLevel(std::string_view field, TextEncoding encoding = TextEncoding::Windows1252);

// What the parser saw of one record besides the record itself.
struct BankRecordInfo
{
    int Line = 0;          // 1-based line of the file
    int AnswerMarkers = 0; // "*" markers on the line, including ignored ones
    TextEncoding Encoding = TextEncoding::Windows1252; // of the whole bank
};

// Receives each record as soon as its line is read, in file order, so that
// the bank tool can go through a bank without holding it.
using BankRecordSink = std::function<void(TQuestionObject &&, const BankRecordInfo &)>;

// Builds the record of one line (line ends and carriage returns already
// removed) of a bank in the given encoding. Throws VantorError for an
// invalid level. answerMarkers, when given, receives the number of answer
// markers on the line.
TQuestionObject ParseQuestionLine(std::string_view line, int *answerMarkers = nullptr,
                                  TextEncoding encoding = TextEncoding::Windows1252);

// The one bank parser: splits bytes into lines and lines into records.
// Feed it the file in blocks of any size, then call Finish(). Errors are
// BankErrors carrying the line they arose on; records before them have
// already gone to the sink. A file that begins with the UTF-8 byte-order
// mark is a UTF-8 bank: the mark is skipped, and a line that is not valid
// UTF-8 is an error. Any other file is Windows-1252, where every byte is a
// character.
class BankParser
{
public:
    explicit BankParser(BankRecordSink sink);

    // Parses the next bytes of the file. Returns false once the file has
    // ended (control-Z seen); later bytes are ignored.
    bool Feed(std::string_view bytes);
    // Ends the file: a last line without a line end still counts.
    void Finish();

    // The 1-based line currently being read.
    int Line() const { return line_; }
    // A control-Z has ended the file.
    bool Ended() const { return ended_; }

private:
    void TakeLine(std::string_view line);
    void CheckUtf8() const;

    BankRecordSink sink_;
    LineSplitter lines_;
    std::string pending_; // the line being parsed
    int line_ = 1;
    bool ended_ = false;
    bool started_ = false; // the start of the file, where a mark may be, was seen
    TextEncoding encoding_ = TextEncoding::Windows1252;
};

// Parses a whole bank held in memory.
void ParseBank(std::string_view bytes, const BankRecordSink &sink);

// Reads the bank from an open descriptor until its end. Read failures throw
// BankFileError with the line being read.
void ReadBank(int fd, const BankRecordSink &sink);

// Reads the bank file at path. A missing file or a folder in its place gives
// no records and no error; a file that cannot be opened throws BankFileError
// with line 0.
void ReadBankFile(const std::string &path, const BankRecordSink &sink);
