// vantor-bank check: what the program would complain about in a bank or
// silently mishandle, its totals, and the quizzes it can serve.

#include <filesystem>
#include <fstream>
#include <iostream>
#include <map>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "bank/bank.h"
#include "bank/pictures.h"
#include "base/counting.h"
#include "base/cp1252.h"
#include "base/encoding.h"
#include "base/error.h"
#include "base/messagetext.h"
#include "base/utf8.h"
#include "commands.h"
#include "exchange/text.h"
#include "picture/jpegpicture.h"
#include "quiz/quiz.h"
#include "textroom/textroom.h"

namespace {

namespace fs = std::filesystem;

constexpr std::string_view CheckHelp = R"(Usage: vantor-bank check FILE
Reports on the bank FILE: errors that stop the loading, warnings for what
loads but would surprise (a question without answers, more than five answer
markers, a level other than 1 or 2, an empty question or counted answer, a
picture missing from the ../images/ folder beside the bank's folder or not a
JPEG picture the program can show, the same question twice, a bidirectional
control such as U+202E in a text or a picture name, a file saved as UTF-16,
a byte that is not UTF-8 among UTF-8 letters (the bank is then Windows-1252),
a question or an answer that may not fit its box even in the least size the
window draws it in), notes on pictures larger than their 281 x 176 box (shown
scaled down), the totals, and which quiz lengths each difficulty can serve.

A bank that begins with the UTF-8 mark (bytes EF BB BF) is read as UTF-8;
so is one without the mark whose bytes are all UTF-8 with at least one
character beyond ASCII, with a note; any other as Windows-1252.

Exit status: 0 when the bank has no errors, 1 when it has, 2 for usage errors,
for a file that is missing or cannot be read, and for standard output sent
into FILE itself, which is refused.
)";

// What the program would meet in a picture file.
struct PictureFacts
{
    bool Found = false;
    std::string Unreadable; // why the program cannot show it, if it cannot
    PictureSize Size;       // upright, as shown before any scaling
};

PictureFacts LookAtPicture(const fs::path &picture)
{
    PictureFacts facts;
    std::error_code error;
    facts.Found = fs::is_regular_file(picture, error);
    if (!facts.Found)
        return facts;
    try {
        facts.Size = ReadJpegSize(picture.string());
    } catch (const VantorError &unreadable) {
        facts.Unreadable = unreadable.what();
    }
    return facts;
}

std::string SizeText(PictureSize size)
{
    return std::to_string(size.Width) + " x " + std::to_string(size.Height);
}

// easy, hard and otherLevels always add up to questions, since each record lands in exactly one of
// them. The two drawable counts are kept apart from the levels: they follow IsDrawable, and decide
// which quiz lengths can be served.
struct Totals
{
    int questions = 0;
    int easy = 0;
    int hard = 0;
    int otherLevels = 0;
    int withPictures = 0;
    int drawableEasy = 0;
    int drawableHard = 0;
};

// How a file saved as UTF-16 begins: with its mark (FF FE little-endian,
// FE FF big-endian) or, without one, with text whose every other byte is
// zero. Empty for any other file.
std::string Utf16Form(const std::string &file)
{
    std::string start(64, '\0');
    std::ifstream in(file, std::ios::binary);
    in.read(start.data(), static_cast<std::streamsize>(start.size()));
    start.resize(static_cast<std::size_t>(in.gcount()) & ~std::size_t{1});
    if (start.starts_with("\xFF\xFE"))
        return "it begins with the bytes FF FE, the mark of UTF-16";
    if (start.starts_with("\xFE\xFF"))
        return "it begins with the bytes FE FF, the mark of UTF-16";
    if (start.size() < 4)
        return {};
    const auto zeroAt = [&start](std::size_t half) {
        for (std::size_t at = 0; at < start.size(); at += 2) {
            if (start[at + half] != '\0' || start[at + 1 - half] == '\0')
                return false;
        }
        return true;
    };
    return zeroAt(0) || zeroAt(1) ? "every other byte of its start is zero" : std::string();
}

// The bidirectional controls by their Unicode names.
std::string_view BidiControlName(char32_t cp)
{
    switch (cp) {
    case 0x200E:
        return "left-to-right mark";
    case 0x200F:
        return "right-to-left mark";
    case 0x202A:
        return "left-to-right embedding";
    case 0x202B:
        return "right-to-left embedding";
    case 0x202C:
        return "pop directional formatting";
    case 0x202D:
        return "left-to-right override";
    case 0x202E:
        return "right-to-left override";
    case 0x2066:
        return "left-to-right isolate";
    case 0x2067:
        return "right-to-left isolate";
    case 0x2068:
        return "first strong isolate";
    default:
        return "pop directional isolate";
    }
}

// The bidirectional controls in UTF-8 text: the first as "U+202E
// (right-to-left override)", and how many more follow it.
struct BidiControls
{
    std::string First; // empty: none
    int More = 0;
};

BidiControls BidiControlsIn(std::string_view text)
{
    BidiControls found;
    for (std::size_t at = 0; at < text.size();) {
        if (Utf8SequenceLength(text, at) == 0) {
            ++at;
            continue;
        }
        const char32_t cp = DecodeUtf8(text, at);
        if (!IsBidiControl(cp))
            continue;
        if (!found.First.empty()) {
            ++found.More;
            continue;
        }
        found.First = CodePointName(cp) + " (" + std::string(BidiControlName(cp)) + ")";
    }
    return found;
}

class BankChecker
{
public:
    explicit BankChecker(std::string file)
        : file_(std::move(file)), pictureFolder_(PicturesBesideBank(file_))
    {
    }

    void Take(const TQuestionObject &record, const BankRecordInfo &info)
    {
        encoding_ = info.Encoding;
        Count(record);
        WarnAboutAnswers(record, info);
        WarnAboutLevel(record, info);
        WarnAboutPicture(record, info);
        WarnAboutQuestion(record, info);
        WarnAboutBidiControls(record, info);
        WarnAboutRoom(record, info);
        WarnAboutStrayByte(record, info);
    }

    const Totals &Counted() const { return totals_; }
    int Warnings() const { return warnings_; }

    // Windows editors save "Unicode" as UTF-16, which the program reads as
    // bytes: the first line's level is then "'ÿþ1␀' is not a valid integer
    // value". The author is told what the file is and how to save it.
    void WarnAboutUtf16()
    {
        const std::string form = Utf16Form(file_);
        if (form.empty())
            return;
        ++warnings_;
        std::cout << TextForMessage(file_) << ": warning: the file is UTF-16 (" << form
                  << "), which the program does not read: open it in a text editor and save it as \"UTF-8 with "
                     "BOM\" (UTF-8 with the bytes EF BB BF at its start)\n";
    }

    // A bank saved as UTF-8 without the mark, as Linux editors save it, is
    // read as UTF-8 all the same; the author hears of it, and of the mark,
    // which keeps the bank UTF-8 should a byte of another encoding come in.
    void NoteEncoding(const BankEncodingProbe &probe)
    {
        // UTF-8 letters before the byte that made the bank Windows-1252.
        if (!probe.Marked() && probe.Encoding() == TextEncoding::Windows1252)
            utf8BeforeStrayByte_ = probe.FirstBeyondAscii();
        if (probe.Marked() || probe.Encoding() != TextEncoding::Utf8)
            return;
        std::cout << TextForMessage(file_ +
                                    ": note: the bank has no UTF-8 mark, but its bytes are all UTF-8 (the first "
                                    "character beyond ASCII: \"" +
                                    probe.FirstBeyondAscii() +
                                    "\"), so it is read as UTF-8; with the mark, which "
                                    "'vantor-bank recode --encoding utf-8' adds, a byte of another encoding added "
                                    "later is reported instead of turning the whole bank into Windows-1252")
                  << '\n';
    }

private:
    void Warn(const BankRecordInfo &info, const std::string &text)
    {
        ++warnings_;
        std::cout << Located(file_, info.Line) << "warning: " << TextForMessage(text) << '\n';
    }

    void Note(const BankRecordInfo &info, const std::string &text)
    {
        std::cout << Located(file_, info.Line) << "note: " << TextForMessage(text) << '\n';
    }

    void Count(const TQuestionObject &record)
    {
        ++totals_.questions;
        if (record.Level == EasyDifficulty)
            ++totals_.easy;
        else if (record.Level == HardDifficulty)
            ++totals_.hard;
        else
            ++totals_.otherLevels;
        if (!record.ImageName.empty())
            ++totals_.withPictures;
        // Two separate tests rather than an else-if: a record that can be drawn at both
        // difficulties must count towards both.
        if (IsDrawable(record, EasyDifficulty))
            ++totals_.drawableEasy;
        if (IsDrawable(record, HardDifficulty))
            ++totals_.drawableHard;
    }

    void WarnAboutAnswers(const TQuestionObject &record, const BankRecordInfo &info)
    {
        // The size of the Answers array, not the number of answers in use. With five slots, a
        // record with 7 markers is reported as "7 answer markers: only the first 5 answers are
        // kept".
        const int kept = static_cast<int>(record.Answers.size());
        if (info.AnswerMarkers > kept)
            Warn(info, std::to_string(info.AnswerMarkers) + " answer markers: only the first " +
                           std::to_string(kept) + " answers are kept");
        if (record.AnswerCount == 0) {
            Warn(info, "the question has no answers, so it is never drawn");
            return;
        }
        std::vector<std::string> empty;
        // Only the counted answers are looked at; slots past AnswerCount are not shown, so their
        // being empty is no fault. Numbers are printed from 1, so an empty slot 0 is "answer 1".
        for (int i = 0; i < record.AnswerCount; ++i) {
            if (record.Answers[static_cast<std::size_t>(i)].empty())
                empty.push_back(std::to_string(i + 1));
        }
        if (empty.empty())
            return;
        std::string numbers;
        // The separator goes before every number but the first: empty answers 2 and 4 give "empty
        // answers 2, 4 are shown as choices".
        for (const std::string &number : empty)
            numbers += (numbers.empty() ? "" : ", ") + number;
        Warn(info, (empty.size() == 1 ? "empty answer " + numbers + " is shown as a choice"
                                      : "empty answers " + numbers + " are shown as choices") +
                       " (end the answers with an empty field, \"**\", to leave the rest out)");
    }

    void WarnAboutLevel(const TQuestionObject &record, const BankRecordInfo &info)
    {
        if (record.Level == EasyDifficulty || record.Level == HardDifficulty)
            return;
        const std::string level = "level " + std::to_string(record.Level) + " is neither 1 (easy) nor 2 (hard): ";
        // A level below 1, such as 0, is drawn at both difficulties, while one above 2, such as 3,
        // is never drawn.
        Warn(info, level + (record.Level < EasyDifficulty ? "the question is drawn at both difficulties"
                                                          : "the question is never drawn"));
    }

    void WarnAboutPicture(const TQuestionObject &record, const BankRecordInfo &info)
    {
        if (record.ImageName.empty())
            return;
        // Looked up exactly as the program looks it up.
        const fs::path picture = PictureFileIn(pictureFolder_, std::string(record.ImageName), encoding_);
        auto known = pictures_.find(record.ImageName);
        if (known == pictures_.end())
            known = pictures_.emplace(record.ImageName, LookAtPicture(picture)).first;
        const PictureFacts &facts = known->second;
        const std::string name = "picture '" + BankTextForMessage(record.ImageName, encoding_) + "'";
        if (!facts.Found) {
            Warn(info, name + " not found (" + PathForMessage(picture.string()) + ")");
        } else if (!facts.Unreadable.empty()) {
            Warn(info, name + " is not a JPEG picture the program can show (" + facts.Unreadable + ")");
        } else if (const PictureSize shown = FitInto(facts.Size, QuestionPictureBox); shown != facts.Size) {
            Note(info, name + " is " + SizeText(facts.Size) + " pixels, larger than its " +
                           SizeText(QuestionPictureBox) + " box: it is shown scaled down to " + SizeText(shown));
        }
    }

    void WarnAboutQuestion(const TQuestionObject &record, const BankRecordInfo &info)
    {
        // Returning here keeps empty questions out of firstLine_, so they are not also reported as
        // duplicates of each other.
        if (record.Question.empty()) {
            Warn(info, "the question text is empty");
            return;
        }
        // The same text with another picture is a different question.
        const auto [first, added] = firstLine_.emplace(std::pair(record.Question, record.ImageName), info.Line);
        if (!added)
            Warn(info, "the same question as line " + std::to_string(first->second));
    }

    // Invisible controls that show a text in another order than it is
    // stored: "erawtfos" behind an override reads "software", and a picture
    // name is not the name it seems. Only UTF-8 can hold them.
    void WarnAboutBidiControls(const TQuestionObject &record, const BankRecordInfo &info)
    {
        if (info.Encoding != TextEncoding::Utf8)
            return;
        const auto warn = [&](const std::string &what, std::string_view text) {
            const BidiControls controls = BidiControlsIn(text);
            if (controls.First.empty())
                return;
            if (controls.More == 0)
                Warn(info, what + " holds " + controls.First +
                               ", an invisible control that shows the text around "
                               "it in another order than it is written");
            else
                Warn(info, what + " holds " + controls.First + " and " + std::to_string(controls.More) +
                               " more, invisible controls that show the text around them in another order than "
                               "it is written");
        };
        warn("the question", record.Question);
        warn("the picture name", record.ImageName);
        for (int i = 0; i < record.AnswerCount; ++i)
            warn("answer " + std::to_string(i + 1), record.Answers[static_cast<std::size_t>(i)]);
    }

    // The window draws a text too long for its box smaller, down to the
    // least size; what may not fit even then is named. The estimate counts
    // each character as wide as the widest of the window's faces draws it,
    // so a text that passes is shown whole; one named may still fit.
    void WarnAboutRoom(const TQuestionObject &record, const BankRecordInfo &info)
    {
        const std::string least = " even at the least size (" + std::to_string(LeastTextPixels) + " pixels)";
        if (!QuestionFitsAtLeastSize(BankTextToUtf8(record.Question, encoding_)))
            Warn(info, "the question may not fit its box" + least + ", " + std::to_string(QuestionLinesAtLeastSize) +
                           " lines of " + std::to_string(QuestionBoxWidth) + " pixels; shorten it");
        for (int i = 0; i < record.AnswerCount; ++i)
            if (!AnswerFitsAtLeastSize(BankTextToUtf8(record.Answers[static_cast<std::size_t>(i)], encoding_)))
                Warn(info, "answer " + std::to_string(i + 1) + " may not fit its row" + least + ", " +
                               std::to_string(AnswerRowWidth) + " pixels wide; shorten it");
    }

    // A bank of UTF-8 letters with one byte of another encoding (a letter
    // pasted from a Windows-1252 file) is read as Windows-1252 as a whole,
    // and every other letter beyond ASCII shows garbled: the byte is named.
    void WarnAboutStrayByte(const TQuestionObject &record, const BankRecordInfo &info)
    {
        if (utf8BeforeStrayByte_.empty())
            return;
        const auto warn = [&](const std::string &what, std::string_view text) {
            const std::size_t at = FirstInvalidUtf8(text);
            if (at == std::string_view::npos || utf8BeforeStrayByte_.empty())
                return;
            Warn(info, "byte " + HexByte(static_cast<unsigned char>(text[at])) + " in " + what +
                           " is not UTF-8, though the letters before it are, so the whole bank is read as "
                           "Windows-1252, where \"" +
                           utf8BeforeStrayByte_ + "\" shows as \"" + Cp1252ToUtf8(utf8BeforeStrayByte_) +
                           "\"; type that character again in an editor that saves UTF-8");
            utf8BeforeStrayByte_.clear();
        };
        warn("the question", record.Question);
        warn("the picture name", record.ImageName);
        for (int i = 0; i < record.AnswerCount; ++i)
            warn("answer " + std::to_string(i + 1), record.Answers[static_cast<std::size_t>(i)]);
    }

    std::string file_;
    std::string utf8BeforeStrayByte_;
    std::string pictureFolder_;
    TextEncoding encoding_ = TextEncoding::Windows1252;
    Totals totals_;
    int warnings_ = 0;
    std::map<std::string, PictureFacts, std::less<>> pictures_;
    std::map<std::pair<std::string, std::string>, int> firstLine_;
};

void PrintServedLength(int length, int drawable)
{
    // A length is served when at least that many questions can be drawn: 20 drawable questions
    // serve a quiz of 20 but not one of 21.
    std::cout << ' ' << length << (drawable >= length ? " yes" : " no");
}

void PrintServedLengths(std::string_view difficulty, int drawable)
{
    std::cout << "  " << difficulty << ": " << Plural(drawable, "question") << " can be drawn;";
    for (const int length : QuizTileLengths)
        PrintServedLength(length, drawable);
    PrintServedLength(LongestCustomQuiz, drawable);
    std::cout << '\n';
}

void PrintTotals(const Totals &totals)
{
    std::cout << "\nTotals:\n"
              << "  questions:      " << totals.questions << '\n'
              << "  easy (level 1): " << totals.easy << '\n'
              << "  hard (level 2): " << totals.hard << '\n'
              << "  other levels:   " << totals.otherLevels << '\n'
              << "  with pictures:  " << totals.withPictures << '\n'
              << "\nQuiz lengths served:\n";
    PrintServedLengths("Easy", totals.drawableEasy);
    PrintServedLengths("Hard", totals.drawableHard);
}

int Check(const std::string &file)
{
    BankChecker checker(file);
    int status = ExitClean;
    int errors = 0;
    try {
        ReadBankFile(
            file, [&checker](TQuestionObject &&record, const BankRecordInfo &info) { checker.Take(record, info); },
            [&checker](const BankEncodingProbe &probe) { checker.NoteEncoding(probe); });
    } catch (const BankError &error) {
        if (error.Line() == 0)
            return ReportLoadFailure(file, error);
        ++errors;
        status = dynamic_cast<const BankFileError *>(&error) ? ExitTrouble : ExitErrors;
        std::cout << Located(file, error.Line()) << "error: " << TextForMessage(error.what()) << '\n'
                  << Located(file, error.Line()) << "note: loading stops here; the program keeps the "
                  << Plural(checker.Counted().questions, "question") << " before this line\n";
    }
    checker.WarnAboutUtf16();
    PrintTotals(checker.Counted());
    std::cout << '\n' << Plural(errors, "error") << ", " << Plural(checker.Warnings(), "warning") << '\n';
    return status;
}

} // namespace

int RunCheck(int argc, char **argv)
{
    return RunOnBankFile(argc, argv, "check", CheckHelp, Check);
}
