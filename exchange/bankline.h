#pragma once

// The bank's side of an import: checks an imported question against what a
// bank line can hold and encodes it in the bank's encoding, Windows-1252 or
// UTF-8. What cannot be stored is a fault at its place in the input, which
// skips its question (refuses the file under --strict), never a silent
// change; the markers that end a bank's fields become look-alikes, with a
// warning.

#include <algorithm>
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

// A marker character and the character that stands in for it inside a
// text. Each was chosen by drawing both in the program's faces (Tahoma of
// fonts-wine, and the DejaVu Sans it falls back to) at the question's and
// the answers' sizes: the full-width forms show "$", "*" and "#" at their
// height and shape, a little wider; "^" and "~" have look-alikes that
// Windows-1252 holds, so a bank needs UTF-8 only for the other three.
struct MarkerLookAlike
{
    char Marker;
    char32_t LookAlike;
};

inline constexpr std::array<MarkerLookAlike, 5> MarkerLookAlikes = {{
    {'$', U'\uFF04'}, // FULLWIDTH DOLLAR SIGN
    {'*', U'\uFF0A'}, // FULLWIDTH ASTERISK
    {'#', U'\uFF03'}, // FULLWIDTH NUMBER SIGN
    {'^', U'\u02C6'}, // MODIFIER LETTER CIRCUMFLEX ACCENT, Windows-1252 0x88
    {'~', U'\u02DC'}, // SMALL TILDE, Windows-1252 0x98
}};

// UTF-8 text with every look-alike turned back into its marker, as the
// exchange formats carry them.
std::string WithMarkersRestored(std::string_view utf8);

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
    // The file the program shows for the bank's name, as Has finds it.
    std::string FileFor(std::string_view bankName, TextEncoding encoding) const;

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
    BankLineEncoder(std::int32_t defaultLevel, const PictureFolder *pictures, Diagnostics &diagnostics,
                    MarkerRule markers = MarkerRule::LookAlike)
        : defaultLevel_(defaultLevel), pictures_(pictures), diagnostics_(diagnostics), markers_(markers)
    {
    }

    enum class Outcome
    {
        Stored,  // encoded is filled
        Faulty,  // every fault is reported
        Skipped, // left out with a warning: its picture is not there
    };

    // Reports every fault of the question, and fills encoded when it has
    // none. Markers in its texts become their look-alikes, said in one
    // warning; more than five answers keep the right one and the first
    // four wrong ones, with a warning (faults with strict rules).
    Outcome Encode(const ImportedQuestion &question, EncodedQuestion &encoded);

    // The name of a picture the import put into the pictures folder itself
    // (UTF-8, holding nothing a picture name cannot), in the bank's
    // encoding.
    void EncodePictureName(std::string_view utf8, std::string &out);

    // Whether any question named a picture.
    bool SawPicture() const { return sawPicture_; }

    // The encoding texts are written in; Windows-1252 unless set. In UTF-8
    // every character can be stored.
    void SetEncoding(TextEncoding encoding) { encoding_ = encoding; }
    TextEncoding Encoding() const { return encoding_; }
    // What the texts encoded so far hold, whatever the encoding they were
    // encoded in.
    TextRange Range() const { return range_; }

private:
    enum class Markers
    {
        Faulty,    // in a picture's name: the file would not be found
        LookAlike, // in a text: as the rule says
    };
    bool EncodeText(const SourceText &text, std::string &out, Markers markers = Markers::LookAlike);
    void Fault(SourcePosition at, std::string message);
    void WarnAboutLookAlikes();
    void Widen(TextRange range) { range_ = std::max(range_, range); }
    bool CheckPicture(const SourceText &picture, std::string_view encoded);
    bool PictureIsThere(const ImportedQuestion &question, std::string_view encoded);
    bool EncodeAnswers(const ImportedQuestion &question, EncodedQuestion &encoded);

    std::int32_t defaultLevel_;
    const PictureFolder *pictures_;
    Diagnostics &diagnostics_;
    MarkerRule markers_;
    SourcePosition question_; // the question being encoded
    // The markers replaced in this question: where the first was, and each
    // marker once.
    SourcePosition firstLookAlike_;
    std::string lookAlikes_;
    bool sawPicture_ = false;
    TextEncoding encoding_ = TextEncoding::Windows1252;
    TextRange range_ = TextRange::Ascii;
};

// The bank line of a question: level, picture, question, answers, and the
// empty answer that ends fewer than five; CR LF.
void AppendBankLine(const EncodedQuestion &question, std::string &out);
