#pragma once

// The bank's side of an import: checks an imported question against what a
// bank line can hold and encodes it in the bank's encoding, Windows-1252 or
// UTF-8. What cannot be stored is an error at its place in the input, never
// a silent change.

#include <array>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>

#include "base/encoding.h"
#include "exchange/exchange.h"
#include "exchange/sourcetext.h"

inline constexpr std::size_t BankAnswerSlots = 5;

// The pictures folder of the bank being written, for the warning about
// pictures that are not there.
class PictureFolder
{
public:
    // folder ends with "/".
    explicit PictureFolder(std::string folder) : folder_(std::move(folder)) {}
    // Whether the picture the program would show for the bank's name
    // (bytes in the bank's encoding) is there, found as the program finds it.
    bool Has(std::string_view bankName, TextEncoding encoding) const;
    std::string PathOf(std::string_view utf8Name) const;

private:
    std::string folder_;
};

// A question ready for the bank: texts in the bank's encoding.
struct EncodedQuestion
{
    std::int32_t Level = 0;
    std::string Picture;
    std::string Question;
    std::array<std::string, BankAnswerSlots> Answers;
    std::size_t AnswerCount = 0;
};

class BankLineEncoder
{
public:
    // pictures may be null: no picture is looked up.
    BankLineEncoder(std::int32_t defaultLevel, const PictureFolder *pictures, Diagnostics &diagnostics)
        : defaultLevel_(defaultLevel), pictures_(pictures), diagnostics_(diagnostics)
    {
    }

    enum class Outcome
    {
        Stored,  // encoded is filled
        Faulty,  // every fault is reported
        Skipped, // left out with a warning: its picture is not there
    };

    // Reports every fault of the question, and fills encoded when it has
    // none.
    Outcome Encode(const ImportedQuestion &question, EncodedQuestion &encoded);

    // Whether any question named a picture.
    bool SawPicture() const { return sawPicture_; }

    // The encoding texts are written in; Windows-1252 unless set. In UTF-8
    // every character can be stored.
    void SetEncoding(TextEncoding encoding) { encoding_ = encoding; }
    TextEncoding Encoding() const { return encoding_; }
    // Whether every text encoded so far would go into Windows-1252 too.
    bool AllFitWindows1252() const { return allFitWindows1252_; }

private:
    bool EncodeText(const SourceText &text, std::string &out);
    bool CheckPicture(const SourceText &picture, std::string_view encoded);
    bool PictureIsThere(const ImportedQuestion &question, std::string_view encoded);
    bool EncodeAnswers(const ImportedQuestion &question, EncodedQuestion &encoded);

    std::int32_t defaultLevel_;
    const PictureFolder *pictures_;
    Diagnostics &diagnostics_;
    bool sawPicture_ = false;
    TextEncoding encoding_ = TextEncoding::Windows1252;
    bool allFitWindows1252_ = true;
};

// The bank line of a question: level, picture, question, answers, and the
// empty answer that ends fewer than five; CR LF.
void AppendBankLine(const EncodedQuestion &question, std::string &out);
