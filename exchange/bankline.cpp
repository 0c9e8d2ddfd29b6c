/*
 * Turns imported questions, held as UTF-8, into lines of a question bank in UTF-8 or Windows-1252.
 * Encode passes a question's picture name, text and answers through EncodeText, which converts
 * characters, replaces or refuses the bank's field markers and reports what cannot be stored;
 * AppendBankLine then joins the finished fields with those markers. On the way Widen notes how
 * wide a range of characters the texts need, and Encode takes that back for a question that is not
 * stored. An EncodedQuestion is complete only when Encode returns Stored. WithMarkersRestored goes
 * the other way, from look-alikes back to markers.
 */
#include "exchange/bankline.h"

#include <algorithm>
#include <optional>
#include <array>
#include <charconv>
#include <system_error>

#include "exchange/text.h"
#include "base/ascii.h"
#include "base/cp1252.h"
#include "base/encoding.h"
#include "base/utf8.h"
#include "bank/bank.h"
#include "bank/pictures.h"

namespace {

// What a byte of UTF-8 text needs before it can go into a bank line.
enum ByteKind : unsigned char
{
    Plain,     // copied as it is
    Marker,    // ends a field in the bank
    Control,   // C0 control or DEL
    NonAscii,  // starts a multi-byte character
};

// Worked out at compile time, so EncodeText classifies each byte with one table look-up.
constexpr std::array<ByteKind, 256> ByteKinds()
{
    std::array<ByteKind, 256> kinds{};
    for (int b = 0; b < 256; ++b)
        kinds[b] = b < 0x20 || b == 0x7F ? Control : b >= 0x80 ? NonAscii : Plain;
    // The markers are printable ASCII, which the loop has just set to Plain, so this has to come
    // after it.
    for (const unsigned char marker : {'~', '^', '$', '*', '#'})
        kinds[marker] = Marker;
    return kinds;
}

constexpr std::array<ByteKind, 256> KindOf = ByteKinds();

bool IsPlain(char c)
{
    return KindOf[static_cast<unsigned char>(c)] == Plain;
}

std::string Quoted(std::string_view text)
{
    return "\"" + std::string(text) + "\"";
}

// Takes a code point, not a byte, because EncodeText also passes control characters it decoded
// from several bytes.
std::string ControlMessage(char32_t cp)
{
    if (cp == '\n' || cp == '\r')
        return "a line break cannot be part of a text in a question bank";
    if (cp == '\t')
        return "a tab cannot be part of a text in a question bank (use spaces)";
    return "control character " + CodePointName(cp) + " cannot be part of a text in a question bank";
}

// Characters a file name cannot hold on the system the bank was made for.
constexpr std::string_view ReservedInFileNames = "<>:\"|?";

// Returns the end of a sentence that CheckPicture begins with the name, or an empty string when
// the name can be used. The name must not be empty, since front() and back() are read.
std::string PictureNameFault(std::string_view name)
{
    if (name.find_first_of("/\\") != std::string_view::npos)
        return "must be a plain file name, without \"/\" or \"\\\"";
    if (name.find("..") != std::string_view::npos)
        return "must be a plain file name, without \"..\"";
    if (const std::size_t at = name.find_first_of(ReservedInFileNames); at != std::string_view::npos)
        return "must be a plain file name, without " + Quoted(name.substr(at, 1));
    if (IsBlank(name.front()) || IsBlank(name.back()))
        return "must be a plain file name, without spaces at its ends";
    return "";
}

bool EndsWithJpg(std::string_view name)
{
    // The length is tested first: for a shorter name size() - 4 would wrap around and substr would
    // throw.
    return name.size() >= 4 && EqualsCaseless(name.substr(name.size() - 4), ".jpg");
}

constexpr char32_t ByteOrderMark = 0xFEFF;

// EncodeText uses the result without testing it, so each character that ByteKinds sets to Marker
// needs an entry in MarkerLookAlikes.
std::optional<char32_t> LookAlikeOf(char marker)
{
    for (const MarkerLookAlike &pair : MarkerLookAlikes) {
        if (pair.Marker == marker)
            return pair.LookAlike;
    }
    return std::nullopt;
}

} // namespace

std::string WithMarkersRestored(std::string_view utf8)
{
    std::string out;
    out.reserve(utf8.size());
    for (std::size_t at = 0; at < utf8.size();) {
        const auto byte = static_cast<unsigned char>(utf8[at]);
        // A length under 2 means ASCII or a byte that begins no multi-byte character. It is copied
        // unchanged and the position moves on by one, so the loop ends on malformed text too.
        const std::size_t length = byte < 0x80 ? 1 : Utf8SequenceLength(utf8, at);
        if (length < 2) {
            out += utf8[at++];
            continue;
        }
        std::size_t next = at;
        const char32_t cp = DecodeUtf8(utf8, next);
        const auto pair = std::find_if(MarkerLookAlikes.begin(), MarkerLookAlikes.end(),
                                       [cp](const MarkerLookAlike &p) { return p.LookAlike == cp; });
        if (pair != MarkerLookAlikes.end())
            out += pair->Marker;
        else
            out.append(utf8, at, next - at);
        at = next;
    }
    return out;
}

bool PictureFolder::Has(std::string_view bankName, TextEncoding encoding) const
{
    // With an error code the check does not throw; a folder that cannot be read counts as not
    // having the picture.
    std::error_code error;
    return std::filesystem::is_regular_file(FileFor(bankName, encoding), error);
}

std::string PictureFolder::FileFor(std::string_view bankName, TextEncoding encoding) const
{
    return PictureFileIn(folder_, std::string(bankName), encoding);
}

// For messages, hence the UTF-8 name; Has and FileFor take the name as encoded for the bank.
// Nothing is put between folder and name, so folder_ must end with its separator.
std::string PictureFolder::PathOf(std::string_view utf8Name) const
{
    return folder_ + std::string(utf8Name) + ".jpg";
}

void BankLineEncoder::Fault(SourcePosition at, std::string message)
{
    // question_ is set at the start of Encode, so the methods that report through here depend on
    // being called from it.
    diagnostics_.Fault(question_, at, std::move(message));
}

// Replaces out with the text in the bank's encoding. A text gives at most one fault message,
// placed at its first fault, but the scan runs to the end to count the others. On false, out holds
// only part of the text and must not be used.
bool BankLineEncoder::EncodeText(const SourceText &text, std::string &out, Markers markers)
{
    const std::string_view utf8 = text.Text();
    out.clear();
    out.reserve(utf8.size());
    std::size_t firstFault = std::string_view::npos;
    std::string message;
    int faults = 0;
    // The message is built for the first fault only; later ones just add to the count.
    const auto fault = [&](std::size_t at, auto &&describe) {
        if (faults++ == 0) {
            firstFault = at;
            message = describe();
        }
    };
    for (std::size_t at = 0; at < utf8.size();) {
        const auto byte = static_cast<unsigned char>(utf8[at]);
        switch (KindOf[byte]) {
        case Plain: {
            // Copied a run at a time: most text is plain.
            std::size_t next = at + 1;
            while (next < utf8.size() && IsPlain(utf8[next]))
                ++next;
            // Plain bytes are ASCII, the same in both encodings, so the range need not widen.
            out.append(utf8, at, next - at);
            at = next;
            break;
        }
        case Marker: {
            const char32_t lookAlike = *LookAlikeOf(utf8[at]);
            const auto inWindows1252 = Cp1252Byte(lookAlike);
            // Picture names come with Markers::Faulty: a look-alike in a name would point to a
            // different file.
            if (markers == Markers::Faulty || markers_ == MarkerRule::Skip) {
                fault(at, [&] {
                    return Quoted(utf8.substr(at, 1)) +
                           " cannot be part of a text: the question bank uses it to end a field";
                });
            } else if (encoding_ == TextEncoding::Utf8) {
                AppendUtf8(out, lookAlike);
                // Even in a UTF-8 bank the range records whether Windows-1252 could have held the
                // character.
                Widen(inWindows1252 ? TextRange::Windows1252 : TextRange::Unicode);
            } else if (inWindows1252) {
                out += static_cast<char>(*inWindows1252);
                Widen(TextRange::Windows1252);
            } else {
                fault(at, [&] {
                    std::string shown;
                    AppendUtf8(shown, lookAlike);
                    return Quoted(utf8.substr(at, 1)) + " cannot be part of a text, and its look-alike \"" + shown +
                           "\" needs a UTF-8 bank: leave out --encoding windows-1252";
                });
            }
            // Collects what WarnAboutLookAlikes reports: each marker once, in order of appearance,
            // and the position of the first. "5 * 3 * 2 ~ 6" leaves "*~".
            if (markers == Markers::LookAlike && markers_ == MarkerRule::LookAlike) {
                if (lookAlikes_.empty())
                    firstLookAlike_ = text.PositionOf(at);
                if (lookAlikes_.find(utf8[at]) == std::string::npos)
                    lookAlikes_ += utf8[at];
            }
            ++at;
            break;
        }
        case Control:
            fault(at, [&] { return ControlMessage(byte); });
            ++at;
            break;
        case NonAscii: {
            const std::size_t start = at;
            // DecodeUtf8 moves the position past the character, so start is kept for copying its
            // bytes and for placing a fault.
            const char32_t cp = DecodeUtf8(utf8, at);
            const auto encoded = Cp1252Byte(cp);
            // A byte-order mark inside a text (a file's, pasted into a
            // cell) shows nothing, and would be taken for the mark at a
            // file's start: it is left out.
            if (cp == ByteOrderMark)
                break;
            if (IsControl(cp)) {
                fault(start, [&] { return ControlMessage(cp); });
            } else if (encoding_ == TextEncoding::Utf8) {
                out.append(utf8, start, at - start);
                Widen(encoded ? TextRange::Windows1252 : TextRange::Unicode);
            } else if (encoded) {
                out += static_cast<char>(*encoded);
                Widen(TextRange::Windows1252);
            } else {
                fault(start, [&] { return UnstorableMessage(cp); });
            }
            break;
        }
        }
    }
    if (faults == 0)
        return true;
    // With three faults the message describes the first and adds "(and 2 more in this text)".
    if (faults > 1)
        message += " (and " + std::to_string(faults - 1) + " more in this text)";
    // The offset counts bytes of the gathered text; PositionOf turns it back into a place in the
    // source.
    Fault(text.PositionOf(firstFault), std::move(message));
    return false;
}

// A name the bank cannot use is a fault, while a file that is not there brings only a warning and
// the question stays. Without a pictures folder nothing is looked up. Messages show the name as
// written; the look-up uses the encoded one.
bool BankLineEncoder::CheckPicture(const SourceText &picture, std::string_view encoded)
{
    const std::string_view name = picture.Text();
    if (const std::string fault = PictureNameFault(name); !fault.empty()) {
        Fault(picture.Start(), "picture name " + Quoted(name) + " " + fault);
        return false;
    }
    if (pictures_ && !pictures_->Has(encoded, encoding_)) {
        std::string message = "picture '" + std::string(name) + "' not found (" + pictures_->PathOf(name) + ")";
        // PathOf adds the ending itself, so "map.jpg" would be shown as "map.jpg.jpg".
        if (EndsWithJpg(name))
            message += "; give the name without \".jpg\"";
        diagnostics_.Warning(picture.Start(), std::move(message));
    }
    return true;
}

// The right answer comes first, so cutting the list to the bank's size drops wrong ones only. A
// fault does not end the loop, so the other answers kept are still checked and reported in the
// same run.
bool BankLineEncoder::EncodeAnswers(const ImportedQuestion &question, EncodedQuestion &encoded)
{
    const auto answers = question.Answers();
    bool good = true;
    // The bank holds five: the right one and the first four wrong ones
    // stay, said aloud; with strict rules more is a fault.
    const bool tooMany = answers.size() > BankAnswerSlots;
    if (tooMany && diagnostics_.Strict()) {
        Fault(answers[BankAnswerSlots].Start(),
              "a question holds at most five answers; this one has " + std::to_string(answers.size()) + ": leave out " +
                  std::to_string(answers.size() - BankAnswerSlots) + " of the wrong ones");
        good = false;
    }
    // Entries past AnswerCount may still hold an earlier question's texts and must not be read.
    encoded.AnswerCount = std::min(answers.size(), BankAnswerSlots);
    for (std::size_t i = 0; i < encoded.AnswerCount; ++i) {
        const SourceText &answer = answers[i];
        // An empty answer is not encoded, so its slot may still hold old text; that is why the
        // test below asks about the source again and not just the slot.
        if (!answer.Empty() && !EncodeText(answer, encoded.Answers[i])) {
            good = false;
            continue;
        }
        // Empty also when all it held was left out (a byte-order mark).
        if (answer.Empty() || encoded.Answers[i].empty()) {
            Fault(answer.Start(), "answer " + std::to_string(i + 1) +
                                      " is empty: the question bank ends the answers at an empty one; give it a "
                                      "text or leave it out");
            good = false;
            continue;
        }
        // Stored as the degree sign the program shows, as a "°" is: the
        // same questions make the same bank, its encoding chosen on the
        // same texts, however the file wrote the sign.
        if (const std::size_t degree = answer.Text().find("?d?"); degree != std::string_view::npos) {
            diagnostics_.Warning(answer.PositionOf(degree), "\"?d?\" in an answer is shown as a degree sign \"\u00B0\"");
            encoded.Answers[i] = WithDegreeSigns(encoded.Answers[i], encoding_);
            // EncodeText saw only the ASCII characters "?d?", so the range has to be widened here
            // for the degree sign that replaces them.
            Widen(TextRange::Windows1252);
        }
    }
    if (answers.size() < 2) {
        Fault(question.At, "a question needs at least two answers; this one has " + std::to_string(answers.size()) +
                               ": add a wrong answer");
        good = false;
    } else if (tooMany && !diagnostics_.Strict()) {
        std::string leftOut;
        // With seven answers the sixth and seventh are listed as "f" and "g"; with eight, a comma
        // comes before the seventh.
        for (std::size_t i = BankAnswerSlots; i < answers.size(); ++i)
            leftOut += (i == BankAnswerSlots      ? ""
                        : i + 1 == answers.size() ? " and "
                                                  : ", ") +
                       Quoted(answers[i].Text());
        diagnostics_.Warning(answers[BankAnswerSlots].Start(),
                             "a question holds at most five answers; this one has " + std::to_string(answers.size()) +
                                 ": kept the right one and the first four wrong ones, left out " + leftOut);
    }
    return good;
}

// A picture the question's own markup shows must be there, or the
// question would lose it: it is left out, said aloud.
bool BankLineEncoder::PictureIsThere(const ImportedQuestion &question, std::string_view encoded)
{
    // Stricter than CheckPicture: a missing picture, or no folder to look in, leaves the whole
    // question out and not just a warning.
    const std::string name(question.Picture.Text());
    if (!pictures_) {
        diagnostics_.Skipped(question.Picture.Start(), QuestionWithoutItsPicture,
                             "skipped the question: its picture '" + name + ".jpg' is not looked up when the bank goes "
                             "to standard output; give -o OUTPUT, with the picture in the ../images/ folder beside it");
        return false;
    }
    if (!pictures_->Has(encoded, encoding_)) {
        diagnostics_.Skipped(question.Picture.Start(), QuestionWithoutItsPicture,
                             "skipped the question: its picture '" + name + ".jpg' is not in the pictures folder (" +
                                 pictures_->PathOf(name) + "); put it there and import again");
        return false;
    }
    return true;
}

// Faulty parts do not stop the work, so one call reports the faults of picture, text and answers
// together. Only a required picture that is missing returns at once, as Skipped.
BankLineEncoder::Outcome BankLineEncoder::Encode(const ImportedQuestion &question, EncodedQuestion &encoded)
{
    // Fault reads question_, so it must be set before anything is checked. Clearing lookAlikes_
    // keeps the warning to this question's markers.
    question_ = question.At;
    lookAlikes_.clear();
    // A question left out does not choose the bank's encoding.
    const TextRange rangeBefore = range_;
    bool good = true;
    // A level other than 1 or 2 brings a warning only and is stored as it stands.
    encoded.Level = question.Level.value_or(defaultLevel_);
    if (encoded.Level != 1 && encoded.Level != 2)
        diagnostics_.Warning(question.LevelAt.Line ? question.LevelAt : question.At,
                             "level " + std::to_string(encoded.Level) + " is neither 1 (easy) nor 2 (hard): " +
                                 (encoded.Level < 1 ? "the question is drawn at both difficulties"
                                                    : "the question is never drawn"));

    // A question without a picture skips EncodeText, so an earlier question's name would otherwise
    // stay and be written into this line.
    encoded.Picture.clear();
    if (!question.Picture.Empty()) {
        if (!EncodeText(question.Picture, encoded.Picture, Markers::Faulty)) {
            good = false;
        } else if (question.PictureMustBeThere) {
            if (!PictureIsThere(question, encoded.Picture)) {
                range_ = rangeBefore;
                return Outcome::Skipped;
            }
        } else {
            sawPicture_ = true;
            // A plain assignment loses no earlier fault: good is still true whenever this branch
            // is reached.
            good = CheckPicture(question.Picture, encoded.Picture);
        }
    }

    // A question that is its picture alone has no text, as it should.
    if (!EncodeText(question.Question, encoded.Question))
        good = false;
    else if (encoded.Question.empty() && question.EmbeddedPicture.empty())
        diagnostics_.Warning(question.At, "the question text is empty");

    if (!EncodeAnswers(question, encoded))
        good = false;
    if (!good) {
        // Texts encoded before the fault may have widened the range, so it goes back to its value
        // from before this question.
        range_ = rangeBefore;
        return Outcome::Faulty;
    }
    // Said only for a question that is stored; in any other nothing was replaced in the bank.
    WarnAboutLookAlikes();
    return Outcome::Stored;
}

// For a name that does not pass through EncodeText. In a Windows-1252 bank a name it cannot hold
// leaves out empty, which the caller has to check for. The range widens either way: "café" needs
// Windows-1252, a Cyrillic name Unicode.
void BankLineEncoder::EncodePictureName(std::string_view utf8, std::string &out)
{
    const std::optional<std::string> inWindows1252 = Utf8ToCp1252(utf8);
    if (SkipAscii(utf8) < utf8.size())
        Widen(inWindows1252 ? TextRange::Windows1252 : TextRange::Unicode);
    if (encoding_ == TextEncoding::Utf8)
        out = utf8;
    else
        out = inWindows1252.value_or(std::string());
}

// One warning a question, naming each marker once with what shows it.
void BankLineEncoder::WarnAboutLookAlikes()
{
    if (lookAlikes_.empty())
        return;
    std::string message = "the question bank cannot hold ";
    // The markers "*~#" are listed with a comma before the second and "and" before the third.
    for (std::size_t i = 0; i < lookAlikes_.size(); ++i) {
        std::string shown;
        AppendUtf8(shown, *LookAlikeOf(lookAlikes_[i]));
        message += (i == 0                        ? ""
                    : i + 1 == lookAlikes_.size() ? " and "
                                                  : ", ") +
                   Quoted(lookAlikes_.substr(i, 1)) + " in a text, so it is replaced by the look-alike " +
                   Quoted(shown);
    }
    message += " (--markers skip skips such questions; export gives the markers back)";
    diagnostics_.Warning(firstLookAlike_, std::move(message));
}

// Adds one line to out, keeping what is there. Level 1, picture "map", text "Capital?" and answers
// Rome and Oslo give "1~map^Capital?$Rome*Oslo**" and a line end. The fields go in unchecked, so
// they must come from an Encode that returned Stored, or a stray marker would split a field.
void AppendBankLine(const EncodedQuestion &question, std::string &out)
{
    // Sixteen characters hold any 32-bit number with its sign, at most 11. to_chars writes no
    // terminating zero, so the end comes from written.ptr.
    char level[16];
    const auto written = std::to_chars(level, level + sizeof level, question.Level);
    out.append(level, written.ptr);
    out += '~';
    // The "^" is written only after a picture name; without a picture the text follows the "~"
    // directly.
    if (!question.Picture.empty()) {
        out += question.Picture;
        out += '^';
    }
    out += question.Question;
    out += '$';
    for (std::size_t i = 0; i < question.AnswerCount; ++i) {
        out += question.Answers[i];
        out += '*';
    }
    // Fewer than five answers end with an empty one, or the bank would
    // count the missing ones as empty choices.
    if (question.AnswerCount < BankAnswerSlots)
        out += '*';
    out += "\r\n";
}
