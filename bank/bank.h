#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "base/encoding.h"
#include "base/error.h"
#include "base/lines.h"
#include "base/utf8.h"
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

// A BankError from the operating system (opening or reading the file, or
// memory running out) rather than from the bank's content, so the tool can
// tell a broken bank from an unreadable one.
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

// An answer field as its record holds it: each "?d?", left to right, the
// degree sign in the bank's encoding.
std::string WithDegreeSigns(std::string_view field, TextEncoding encoding);

// How a bank's bytes tell its encoding. A bank that begins with the UTF-8
// byte-order mark is UTF-8. One without the mark is UTF-8 too when its bytes,
// up to the control-Z that ends it, are all valid UTF-8 and hold at least
// one character beyond ASCII, as text editors take such a file; any other
// bank is Windows-1252, where every byte is a character (an ASCII bank
// among them).
class BankEncodingProbe
{
public:
    // The file's next bytes, in blocks of any size. Returns false once the
    // encoding is settled, whatever bytes follow.
    bool Feed(std::string_view bytes);
    // After the last block, or once Feed returned false.
    TextEncoding Encoding() const;
    // The bank begins with the mark.
    bool Marked() const { return marked_; }
    // The first character beyond ASCII, as its bytes, of an unmarked bank
    // read as UTF-8.
    const std::string &FirstBeyondAscii() const { return evidence_.FirstBeyondAscii(); }

private:
    void Take(std::string_view bytes);
    bool Settled() const { return marked_ || ended_ || evidence_.SeenInvalid(); }

    std::string start_; // the first bytes, until it is known whether they are the mark
    bool started_ = false;
    bool marked_ = false;
    bool ended_ = false; // a control-Z was seen
    Utf8Evidence evidence_;
};

// Receives what a bank's bytes told of its encoding, before its records.
using BankEncodingSink = std::function<void(const BankEncodingProbe &)>;

// The one bank parser: splits bytes into lines and lines into records.
// Feed it the file in blocks of any size, then call Finish(). Errors are
// BankErrors carrying the line they arose on; records before them have
// already gone to the sink. encoding is the bank's, as BankEncodingProbe
// tells it from the whole file; the mark a UTF-8 bank may begin with is
// skipped, and in a UTF-8 bank a line that is not valid UTF-8 is an error.
class BankParser
{
public:
    BankParser(BankRecordSink sink, TextEncoding encoding);

    // Parses the next bytes of the file. Returns false once the file has
    // ended (control-Z seen); later bytes are ignored.
    bool Feed(std::string_view bytes);
    // Ends the file: a last line without a line end still counts.
    void Finish();

    // The 1-based line currently being read.
    int Line() const { return line_; }

private:
    void TakeLine(std::string_view line);
    void CheckUtf8() const;

    BankRecordSink sink_;
    LineSplitter lines_;
    std::string pending_; // the line being parsed
    int line_ = 1;
    bool ended_ = false;
    bool started_ = false; // the start of the file, where a mark may be, was seen
    const TextEncoding encoding_;
};

// Parses a whole bank held in memory.
void ParseBank(std::string_view bytes, const BankRecordSink &sink);

// Reads the bank at fd to its end for a reader that must know the bank's
// encoding before its bytes: begin receives the probe once the bytes have
// settled it, then take the bytes from the start, in blocks. A file is read
// twice, first for its encoding; a pipe's bytes are held until they settle
// it. A failing read throws std::system_error, after take has received
// every byte read before it.
void ReadBankBytes(int fd, const BankEncodingSink &begin, const std::function<void(std::string_view)> &take);

// Reads the bank from an open descriptor until its end. Read failures, and
// memory running out, throw BankFileError with the line being read. told,
// when given, hears the bank's encoding before the first record.
void ReadBank(int fd, const BankRecordSink &sink, const BankEncodingSink &told = {});

// Reads the bank file at path. A missing file or a folder in its place gives
// no records and no error; a file that cannot be opened throws BankFileError
// with line 0.
void ReadBankFile(const std::string &path, const BankRecordSink &sink, const BankEncodingSink &told = {});
