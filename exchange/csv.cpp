// CSV as RFC 4180 has it: a header row "level,picture,question,answer1,...",
// then one question a row; a field in double quotes may hold commas,
// doubled quotes and line breaks (joined with one space). A header
// separated by semicolons or tabs, as spreadsheets write in many locales,
// sets that separator for the whole file.

#include <algorithm>
#include <array>
#include <charconv>
#include <cstdint>
#include <optional>
#include <limits>
#include <string>
#include <vector>

#include "base/ascii.h"
#include "base/utf8.h"
#include "exchange/reader.h"
#include "exchange/scan.h"
#include "exchange/text.h"
#include "exchange/writer.h"

namespace {

constexpr std::array<std::string_view, 8> HeaderNames = {"level", "picture", "question", "answer1",
                                                          "answer2", "answer3", "answer4", "answer5"};
constexpr std::size_t LevelField = 0;
constexpr std::size_t PictureField = 1;
constexpr std::size_t QuestionField = 2;
constexpr std::size_t FirstAnswerField = 3;

constexpr std::string_view HeaderRow = "level,picture,question,answer1,answer2,answer3,answer4,answer5";
constexpr char Separators[] = {',', ';', '\t'};

std::optional<std::int32_t> ReadWholeNumber(std::string_view text)
{
    if (text.starts_with('+')) {
        text.remove_prefix(1);
        if (text.starts_with('-'))
            return std::nullopt;
    }
    std::int32_t value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size())
        return std::nullopt;
    return value;
}

// The header's names split at separator, quotes and blanks around them
// removed; enough for a header, whose names hold neither.
std::vector<std::string_view> HeaderNamesIn(std::string_view line, char separator)
{
    std::vector<std::string_view> names;
    for (std::size_t at = 0;;) {
        const std::size_t end = std::min(line.find(separator, at), line.size());
        std::string_view name = TrimBlanks(line.substr(at, end - at));
        if (name.size() >= 2 && name.front() == '"' && name.back() == '"')
            name = TrimBlanks(name.substr(1, name.size() - 2));
        names.push_back(name);
        if (end == line.size())
            return names;
        at = end + 1;
    }
}

bool IsHeader(const std::vector<std::string_view> &names)
{
    if (names.size() <= FirstAnswerField || names.size() > HeaderNames.size())
        return false;
    for (std::size_t i = 0; i < names.size(); ++i) {
        if (!EqualsCaseless(names[i], HeaderNames[i]))
            return false;
    }
    return true;
}

// The separator of the file, from its header row: the one that makes it the
// header, else the one that splits it most.
char SeparatorOf(std::string_view header)
{
    for (const char separator : Separators) {
        if (IsHeader(HeaderNamesIn(header, separator)))
            return separator;
    }
    char best = ',';
    std::size_t most = 0;
    for (const char separator : Separators) {
        const auto count = static_cast<std::size_t>(std::count(header.begin(), header.end(), separator));
        if (count > most) {
            most = count;
            best = separator;
        }
    }
    return best;
}

// Counts character columns along one line, forwards only.
class ColumnCounter
{
public:
    void Reset(std::string_view line, int number)
    {
        line_ = line;
        number_ = number;
        offset_ = 0;
        column_ = 1;
    }
    SourcePosition At(std::size_t offset)
    {
        column_ += static_cast<int>(Utf8Length(line_.substr(offset_, offset - offset_)));
        offset_ = offset;
        return {number_, column_};
    }

private:
    std::string_view line_;
    int number_ = 0;
    std::size_t offset_ = 0;
    int column_ = 1;
};

class CsvReader : public QuestionReader
{
public:
    CsvReader(QuestionSink sink, Diagnostics &diagnostics) : sink_(std::move(sink)), diagnostics_(diagnostics) {}

    void TakeLine(std::string_view line, int number) override
    {
        columns_.Reset(line, number);
        std::size_t at = 0;
        if (quoted_) {
            // A line break inside a quoted field joins its lines with one
            // space, as lines are joined everywhere else.
            Field().RemoveTrailingBlanks();
            while (at < line.size() && IsBlank(line[at]))
                ++at;
            if (!Field().Empty() && !joined_) {
                Field().AppendStandIn(" ", lineEnd_);
                joined_ = true;
            }
        } else {
            if (line.empty())
                return;
            if (!headerSeen_)
                separator_ = SeparatorOf(line);
            StartRecord(number);
            StartField(0);
        }
        while (true) {
            if (quoted_) {
                const std::size_t quote = line.find('"', at);
                if (quote == std::string_view::npos) {
                    AppendQuoted(line.substr(at), columns_.At(at));
                    lineEnd_ = columns_.At(line.size());
                    return;
                }
                AppendQuoted(line.substr(at, quote - at), columns_.At(at));
                if (quote + 1 < line.size() && line[quote + 1] == '"') {
                    Field().AppendStandIn("\"", columns_.At(quote));
                    joined_ = false;
                    at = quote + 2;
                    continue;
                }
                // A line break just before the closing quote adds nothing.
                if (joined_)
                    Field().RemoveTrailingBlanks();
                quoted_ = false;
                joined_ = false;
                at = quote + 1;
                if (at == line.size())
                    break;
                if (line[at] == separator_) {
                    StartField(++at);
                    continue;
                }
                Fault(columns_.At(at), "a closing quote must be followed by " + SeparatorName() +
                                           " or the end of the line: put the whole field in quotes and double "
                                           "the quotes inside it");
                const std::size_t comma = line.find(separator_, at);
                if (comma == std::string_view::npos)
                    break;
                at = comma + 1;
                StartField(at);
                continue;
            }
            if (at < line.size() && line[at] == '"' && Field().Empty() && fieldStart_ == at) {
                quoted_ = true;
                quoteAt_ = columns_.At(at);
                ++at;
                continue;
            }
            const std::size_t stop = FindSeparatorOrQuote(line, at);
            if (stop == std::string_view::npos) {
                Field().AppendCopied(line.substr(at), columns_.At(at));
                break;
            }
            Field().AppendCopied(line.substr(at, stop - at), columns_.At(at));
            if (line[stop] == '"') {
                Fault(columns_.At(stop), "a quote inside a field that does not start with one: put the field in "
                                         "quotes and double the quote");
                Field().AppendCopied("\"", columns_.At(stop));
                at = stop + 1;
                continue;
            }
            at = stop + 1;
            StartField(at);
        }
        EndRecord();
    }

    void Finish() override
    {
        if (quoted_) {
            diagnostics_.Error(quoteAt_, "the quoted field is not closed: end it with a quote");
            quoted_ = false;
        }
    }

private:
    SourceText &Field() { return fields_[count_ - 1]; }

    void AppendQuoted(std::string_view text, SourcePosition at)
    {
        if (!text.empty())
            joined_ = false;
        Field().AppendCopied(text, at);
    }

    std::size_t FindSeparatorOrQuote(std::string_view line, std::size_t at) const
    {
        switch (separator_) {
        case ';':
            return scan::FindAny<';', '"'>(line, at, line.size());
        case '\t':
            return scan::FindAny<'\t', '"'>(line, at, line.size());
        default:
            return scan::FindAny<',', '"'>(line, at, line.size());
        }
    }

    std::string SeparatorName() const
    {
        return separator_ == ';' ? "a semicolon" : separator_ == '\t' ? "a tab" : "a comma";
    }

    void Fault(SourcePosition at, std::string message)
    {
        diagnostics_.Error(at, std::move(message));
        failed_ = true;
    }

    void StartRecord(int number)
    {
        recordLine_ = number;
        count_ = 0;
        failed_ = false;
    }

    void StartField(std::size_t at)
    {
        if (count_ == fields_.size())
            fields_.emplace_back();
        SourceText &field = fields_[count_++];
        field.Clear();
        field.SetStart(columns_.At(at));
        fieldStart_ = at;
    }

    void EndRecord()
    {
        // Spreadsheets write rows of empty cells below the data.
        if (std::all_of(fields_.begin(), fields_.begin() + static_cast<std::ptrdiff_t>(count_),
                        [](const SourceText &field) { return field.Empty(); }))
            return;
        if (!headerSeen_) {
            ReadHeader();
            return;
        }
        // Rows under a header that could not be read cannot be read either:
        // one error says it all.
        if (headerFailed_)
            return;
        if (count_ > headerFields_) {
            Fault(fields_[headerFields_].Start(), "this row has " + std::to_string(count_) + " fields; the header has " +
                                                      std::to_string(headerFields_));
        }
        if (failed_)
            return;
        TakeQuestion();
    }

    void ReadHeader()
    {
        headerSeen_ = true;
        headerFields_ = HeaderNames.size();
        const std::string expected = "; the first row must be the header \"" + std::string(HeaderRow) +
                                     "\" (the answer columns may stop after any of them)";
        for (std::size_t i = 0; i < count_; ++i) {
            const std::string_view name = TrimBlanks(fields_[i].Text());
            if (i >= HeaderNames.size()) {
                HeaderFault(fields_[i].Start(), "the header has a column too many, \"" + std::string(name) + "\"" + expected);
                return;
            }
            if (!EqualsCaseless(name, HeaderNames[i])) {
                HeaderFault(fields_[i].Start(), "column " + std::to_string(i + 1) + " of the header is \"" +
                                                    std::string(name) + "\" where \"" + std::string(HeaderNames[i]) +
                                                    "\" is expected" + expected);
                return;
            }
        }
        if (count_ <= FirstAnswerField) {
            HeaderFault({recordLine_, 0}, "the header ends after column " + std::to_string(count_) +
                                              " where at least \"answer1\" must follow" + expected);
            return;
        }
        headerFields_ = count_;
    }

    void HeaderFault(SourcePosition at, std::string message)
    {
        diagnostics_.Error(at, std::move(message));
        headerFailed_ = true;
    }

    void TakeQuestion()
    {
        question_.Clear();
        question_.At = {recordLine_, 0};
        const auto field = [this](std::size_t i) -> SourceText * { return i < count_ ? &fields_[i] : nullptr; };

        if (SourceText *level = field(LevelField); level && !TrimBlanks(level->Text()).empty()) {
            question_.LevelAt = level->Start();
            question_.Level = ReadWholeNumber(TrimBlanks(level->Text()));
            // The rest of the row is still checked, to report all of it.
            if (!question_.Level)
                diagnostics_.Error(level->Start(),
                                   "the level \"" + std::string(level->Text()) + "\" is not a whole number");
        }
        if (SourceText *picture = field(PictureField))
            std::swap(question_.Picture, *picture);
        if (SourceText *text = field(QuestionField))
            std::swap(question_.Question, *text);
        else
            question_.Question.SetStart({recordLine_, 0});
        DropLeadingSpaces(question_.Question);

        // Missing answers at the end of a row are no answers at all.
        std::size_t last = count_;
        while (last > FirstAnswerField && fields_[last - 1].Empty())
            --last;
        for (std::size_t i = FirstAnswerField; i < last; ++i)
            std::swap(question_.AddAnswer(), fields_[i]);
        sink_(question_);
    }

    // The program drops them when it loads the bank, so they are dropped
    // here, said aloud.
    void DropLeadingSpaces(SourceText &question)
    {
        const std::string_view text = question.Text();
        const std::size_t spaces = std::min(text.find_first_not_of(' '), text.size());
        if (spaces == 0)
            return;
        diagnostics_.Warning(question.Start(), "spaces at the start of the question are dropped, as the program "
                                               "drops them");
        question.RemovePrefix(spaces);
    }

    QuestionSink sink_;
    Diagnostics &diagnostics_;
    ColumnCounter columns_;
    std::vector<SourceText> fields_;
    std::size_t count_ = 0;
    std::size_t fieldStart_ = 0;
    bool quoted_ = false;
    SourcePosition quoteAt_;
    SourcePosition lineEnd_;
    int recordLine_ = 0;
    bool failed_ = false;
    bool headerSeen_ = false;
    bool headerFailed_ = false;
    char separator_ = ',';
    bool joined_ = false; // the quoted field's last text is the space of a line break
    std::size_t headerFields_ = HeaderNames.size();
    ImportedQuestion question_;
};

bool NeedsQuotes(std::string_view field)
{
    return field.find_first_of(",\"\r\n") != std::string_view::npos ||
           (!field.empty() && (IsBlank(field.front()) || IsBlank(field.back())));
}

void AppendCsvField(std::string_view field, std::string &out)
{
    if (!NeedsQuotes(field)) {
        out += field;
        return;
    }
    out += '"';
    for (const char c : field) {
        if (c == '"')
            out += '"';
        out += c;
    }
    out += '"';
}

} // namespace

std::unique_ptr<QuestionReader> MakeCsvReader(QuestionSink sink, Diagnostics &diagnostics)
{
    return std::make_unique<CsvReader>(std::move(sink), diagnostics);
}

void WriteCsvHeader(std::string &out)
{
    out += HeaderRow;
    out += "\r\n";
}

void WriteCsvRow(const ExportedQuestion &question, std::string &out)
{
    out += std::to_string(question.Level);
    out += ',';
    AppendCsvField(question.Picture, out);
    out += ',';
    AppendCsvField(question.Question, out);
    for (std::size_t i = 0; i < HeaderNames.size() - FirstAnswerField; ++i) {
        out += ',';
        if (i < question.Answers.size())
            AppendCsvField(question.Answers[i], out);
    }
    out += "\r\n";
}
