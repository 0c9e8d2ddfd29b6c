// CSV as RFC 4180 has it: a header row, then one question a row; a field in
// double quotes may hold commas, doubled quotes and line breaks (joined
// with one space). The header is the bank's own
// "level,picture,question,answer1,..." or any that csvlayout.h recognises,
// or --columns says which column is which. A header separated by
// semicolons or tabs, as spreadsheets write in many locales, sets that
// separator for the whole file.

#include <algorithm>
#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <limits>
#include <string>
#include <utility>
#include <vector>

#include "base/utf8.h"
#include "exchange/csvlayout.h"
#include "exchange/reader.h"
#include "exchange/text.h"
#include "exchange/writer.h"

namespace {

// Rows a file may have before its header (a title, a spreadsheet
// template's instructions).
constexpr int RowsBeforeTheHeader = 20;

constexpr std::array<std::string_view, 8> HeaderNames = {"level",   "picture", "question", "answer1",
                                                         "answer2", "answer3", "answer4",  "answer5"};
constexpr std::size_t FirstAnswerField = 3;

constexpr std::string_view HeaderRow = "level,picture,question,answer1,answer2,answer3,answer4,answer5";
// On equal counts the earlier one wins in SeparatorOf, so the comma comes first. A new separator
// also needs a case in FindSeparatorOrQuote and a name in SeparatorName.
constexpr char Separators[] = {',', ';', '\t'};

// The header's names split at separator, quotes and blanks around them
// removed; enough for a header, whose names hold neither.
std::vector<std::string_view> HeaderNamesIn(std::string_view line, char separator)
{
    std::vector<std::string_view> names;
    for (std::size_t at = 0;;) {
        // A missing separator counts as the end of the line. One at the very end leaves an empty
        // last name: "level," gives "level" and "".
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

// The separator of the file, from its header row: the one that makes it a
// header, else the one that splits it most.
char SeparatorOf(std::string_view header)
{
    for (const char separator : Separators) {
        if (LayoutOfHeader(HeaderNamesIn(header, separator)).Complete())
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
        // Only the bytes since the last call are counted, so offsets must not go down within a
        // line: the unsigned difference would wrap and the rest of the line would be counted
        // again. In "éé,x" the x lies at byte offset 5 but in column 4.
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
    CsvReader(QuestionSink sink, Diagnostics &diagnostics, std::string columns)
        : sink_(std::move(sink)), diagnostics_(diagnostics), columns_(std::move(columns))
    {
    }

    void TakeLine(std::string_view line, int number) override
    {
        positions_.Reset(line, number);
        std::size_t at = 0;
        if (quoted_) {
            // A line break inside a quoted field joins its lines with one
            // space, as lines are joined everywhere else.
            Field().RemoveTrailingBlanks();
            while (at < line.size() && IsBlank(line[at]))
                ++at;
            if (!Field().Empty() && !joined_) {
                // A column of options joined by line breaks keeps them, to
                // tell its options apart.
                const bool choices = headerSeen_ && layout_.Choices == count_ - 1;
                Field().AppendStandIn(choices ? "\n" : " ", lineEnd_);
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
                    AppendQuoted(line.substr(at), positions_.At(at));
                    lineEnd_ = positions_.At(line.size());
                    return;
                }
                AppendQuoted(line.substr(at, quote - at), positions_.At(at));
                if (quote + 1 < line.size() && line[quote + 1] == '"') {
                    Field().AppendStandIn("\"", positions_.At(quote));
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
                Fault(positions_.At(at), "a closing quote must be followed by " + SeparatorName() +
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
                quoteAt_ = positions_.At(at);
                ++at;
                continue;
            }
            const std::size_t stop = FindSeparatorOrQuote(line, at);
            if (stop == std::string_view::npos) {
                Field().AppendCopied(line.substr(at), positions_.At(at));
                break;
            }
            Field().AppendCopied(line.substr(at, stop - at), positions_.At(at));
            if (line[stop] == '"') {
                // Spreadsheets take such a quote as it is; strict rules
                // keep to RFC 4180.
                if (diagnostics_.Strict())
                    Fault(positions_.At(stop), "a quote inside a field that does not start with one: put the field in "
                                               "quotes and double the quote");
                Field().AppendCopied("\"", positions_.At(stop));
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
        if (!headerSeen_ && rowsBefore_ > 0)
            HeaderFault();
        if (!held_.empty()) {
            numbering_ = Numbering::FromOne;
            ReplayHeld();
        }
        if (quoted_) {
            Fault(quoteAt_, "the quoted field is not closed: end it with a quote");
            quoted_ = false;
        }
    }

private:
    SourceText &Field() { return fields_[count_ - 1]; }

    void AppendQuoted(std::string_view text, SourcePosition at)
    {
        // An empty piece keeps joined_, so that a closing quote at the start of a line still takes
        // back the space just added.
        if (!text.empty())
            joined_ = false;
        Field().AppendCopied(text, at);
    }

    std::size_t FindSeparatorOrQuote(std::string_view line, std::size_t at) const
    {
        const auto stop = std::find_if(line.begin() + static_cast<std::ptrdiff_t>(at), line.end(),
                                       [separator = separator_](char c) { return c == separator || c == '"'; });
        return stop == line.end() ? std::string_view::npos : static_cast<std::size_t>(stop - line.begin());
    }

    std::string SeparatorName() const
    {
        return separator_ == ';' ? "a semicolon" : separator_ == '\t' ? "a tab" : "a comma";
    }

    void Fault(SourcePosition at, std::string message)
    {
        // Until a header is read, and once it is found wrong, the rows
        // cannot be read: one error says it all.
        if (headerSeen_ && !headerFailed_)
            diagnostics_.Fault({recordLine_, 0}, at, std::move(message));
        failed_ = true;
    }

    void StartRecord(int number)
    {
        recordLine_ = number;
        // Only the count is reset. The fields stay in the vector with their old text until
        // StartField clears and reuses them, so nothing may look past count_.
        count_ = 0;
        failed_ = false;
    }

    void StartField(std::size_t at)
    {
        if (count_ == fields_.size())
            fields_.emplace_back();
        SourceText &field = fields_[count_++];
        field.Clear();
        field.SetStart(positions_.At(at));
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
        if (count_ > layout_.Width) {
            Fault(fields_[layout_.Width].Start(), "this row has " + std::to_string(count_) +
                                                      " fields; the header has " + std::to_string(layout_.Width));
        }
        if (failed_)
            return;
        TakeQuestion();
    }

    std::vector<std::string_view> Names() const
    {
        std::vector<std::string_view> names;
        for (std::size_t i = 0; i < count_; ++i)
            names.push_back(TrimBlanks(fields_[i].Text()));
        return names;
    }

    void ReadHeader()
    {
        const std::vector<std::string_view> names = Names();
        if (rowsBefore_ == 0) {
            firstRow_.assign(names.begin(), names.end());
            firstNames_.assign(firstRow_.begin(), firstRow_.end());
            firstRowLine_ = recordLine_;
        }
        if (!columns_.empty()) {
            // Given columns: the first row is a header when it names them.
            headerSeen_ = true;
            ColumnsOutcome given = LayoutOfColumns(columns_, names);
            if (!given.Fault.empty()) {
                diagnostics_.Error({recordLine_, 0}, given.Fault);
                headerFailed_ = true;
                return;
            }
            layout_ = std::move(given.Layout);
            layout_.Width = std::max(layout_.Width, count_);
            const bool named =
                given.ByHeader || (*layout_.Question < names.size() && IsQuestionColumnName(names[*layout_.Question]));
            if (!named && !LayoutOfHeader(names).Complete())
                TakeQuestion();
            return;
        }
        CsvLayout layout = LayoutOfHeader(names);
        if (!layout.Complete()) {
            // A title or instructions above the header, as spreadsheet
            // templates have them.
            if (++rowsBefore_ >= RowsBeforeTheHeader)
                HeaderFault();
            return;
        }
        headerSeen_ = true;
        layout_ = std::move(layout);
        if (rowsBefore_ > 0)
            diagnostics_.Warning({firstRowLine_, 0},
                                 "the rows above the header (line " + std::to_string(recordLine_) + ") are read past");
        NoteReadPast(names);
    }

    static std::string Joined(const std::vector<std::string_view> &names)
    {
        std::string joined;
        for (std::size_t i = 0; i < names.size(); ++i)
            joined += (i ? "," : "") + std::string(names[i]);
        return joined;
    }

    void NoteReadPast(const std::vector<std::string_view> &names)
    {
        std::string list;
        for (const std::size_t column : layout_.ReadPast) {
            if (names[column].empty())
                continue;
            list += (list.empty() ? "\"" : ", \"") + std::string(names[column]) + "\"";
        }
        if (!list.empty())
            diagnostics_.Warning({recordLine_, 0}, "columns the question bank has no place for are read past: " + list);
    }

    // No header was found: one error that shows the first row and the
    // --columns line that would read it.
    void HeaderFault()
    {
        headerSeen_ = true;
        headerFailed_ = true;
        diagnostics_.Error(
            {firstRowLine_, 0},
            "the header \"" + Joined(firstNames_) +
                "\" does not say which column holds the question, "
                "the answers and the correct one: name them in the header (question, A, B, C, D, answer; "
                "or the bank's own \"" +
                std::string(HeaderRow) + "\"), or give them, such as --columns " + SuggestedColumns());
    }

    // The columns the first row's names tell, and a guess for the others:
    // the question first, the answers after it, the correct one last.
    std::string SuggestedColumns() const
    {
        const CsvLayout known = LayoutOfHeader(firstNames_);
        const std::size_t width = std::max<std::size_t>(firstNames_.size(), 3);
        const auto used = [&known](std::size_t column) {
            return std::find(known.Options.begin(), known.Options.end(), column) != known.Options.end() ||
                   known.Right == column || known.Level == column || known.Picture == column;
        };
        std::size_t question = known.Question.value_or(0);
        while (!known.Question && used(question) && question + 1 < width)
            ++question;
        std::size_t first = known.Options.empty() ? question + 1 : known.Options.front();
        std::size_t last = known.Options.empty() ? width - 2 : known.Options.back();
        last = std::max(first, last);
        const std::size_t right = known.Right.value_or(std::max(last + 1, width - 1));
        const auto number = [](std::size_t column) { return std::to_string(column + 1); };
        std::string line = "question=" + number(question) + ",answers=" + number(first) +
                           (last > first ? "-" + number(last) : "") + ",correct=" + number(right);
        if (known.Level)
            line += ",level=" + number(*known.Level);
        if (known.Picture)
            line += ",picture=" + number(*known.Picture);
        return line;
    }

    const SourceText *Cell(std::optional<std::size_t> column) const
    {
        return column && *column < count_ ? &fields_[*column] : nullptr;
    }
    SourceText *Cell(std::optional<std::size_t> column)
    {
        return column && *column < count_ ? &fields_[*column] : nullptr;
    }

    // Rows whose right answer is a number wait while the numbers could
    // count from 0 or from 1: the first 0, or a number as high as the
    // options, tells; at the end, from 1. Rows keep their order.
    void TakeQuestion()
    {
        const bool numbered = DecideNumbering();
        if (numbering_ == Numbering::Undecided && (numbered || !held_.empty())) {
            held_.push_back({fields_, count_, recordLine_});
            return;
        }
        if (!held_.empty()) {
            held_.push_back({fields_, count_, recordLine_});
            ReplayHeld();
            return;
        }
        ReadQuestion();
    }

    void ReplayHeld()
    {
        std::vector<HeldRow> held = std::exchange(held_, {});
        for (HeldRow &row : held) {
            std::swap(fields_, row.Fields);
            count_ = row.Count;
            recordLine_ = row.Line;
            ReadQuestion();
        }
    }

    // The number the right answer's cell gives ("3", "3)", "3."), if it is
    // one.
    std::optional<std::int32_t> NumberIn(const SourceText *cell) const
    {
        if (!cell)
            return std::nullopt;
        std::string_view mark = TrimBlanks(cell->Text());
        if (mark.size() >= 2 && (mark.back() == ')' || mark.back() == '.'))
            mark.remove_suffix(1);
        return WholeNumberIn(mark);
    }

    // Whether this row's right answer is a number; a 0, or a number as high
    // as its options, settles how the file counts them.
    bool DecideNumbering()
    {
        if (layout_.Form != RightAnswerForm::Named)
            return false;
        const std::optional<std::int32_t> number = NumberIn(Cell(layout_.Right));
        if (!number)
            return false;
        // Once told, the file counts so to its end.
        if (numbering_ != Numbering::Undecided)
            return true;
        CollectOptions(Cells::Copied);
        std::size_t options = optionCount_;
        while (options > 0 && options_[options - 1].Empty())
            --options;
        if (*number == 0)
            numbering_ = Numbering::FromZero;
        else if (*number > 0 && static_cast<std::size_t>(*number) >= options)
            numbering_ = Numbering::FromOne;
        return true;
    }

    void ReadQuestion()
    {
        question_.Clear();
        question_.At = {recordLine_, 0};
        diagnostics_.SetQuestion(question_.At);

        if (const SourceText *level = Cell(layout_.Level); level && !TrimBlanks(level->Text()).empty()) {
            question_.LevelAt = level->Start();
            question_.Level = LevelOfCell(level->Text());
            // A word of no known level leaves the question its --level;
            // with strict rules it is a fault, as any level not a number was.
            if (!question_.Level && diagnostics_.Strict())
                diagnostics_.Fault(question_.At, level->Start(),
                                   "the level \"" + std::string(level->Text()) +
                                       "\" is not a whole number, nor a word "
                                       "such as easy or hard");
            else if (!question_.Level)
                diagnostics_.Warning(level->Start(), "the level \"" + std::string(level->Text()) +
                                                         "\" is neither a number nor a word such as easy or hard: the "
                                                         "question gets the level of --level");
        }
        if (SourceText *picture = Cell(layout_.Picture))
            swap(question_.Picture, *picture);
        if (SourceText *text = Cell(layout_.Question))
            swap(question_.Question, *text);
        else
            question_.Question.SetStart(SourcePosition{recordLine_, 0});
        // Spreadsheet cells are taken trimmed; the bank's own layout takes
        // them exactly, and says so of spaces the program would drop.
        if (layout_.Form != RightAnswerForm::FirstOption)
            question_.Question.TrimBlanks();
        DropLeadingSpaces(question_.Question);

        if (const SourceText *second = Cell(layout_.SecondRight); second && !TrimBlanks(second->Text()).empty()) {
            diagnostics_.Skipped(second->Start(), MultipleResponse,
                                 "skipped a question with two right answers: the question bank holds one");
            return;
        }
        CollectOptions(Cells::Taken);
        if (layout_.Form == RightAnswerForm::FirstOption) {
            // The bank's own layout: missing answers at the end of a row
            // are no answers at all.
            while (optionCount_ > 0 && options_[optionCount_ - 1].Empty())
                --optionCount_;
            for (SourceText &option : Options())
                swap(question_.AddAnswer(), option);
            sink_(question_);
            return;
        }
        const SourceText *right = Cell(layout_.Right);
        if (!right || TrimBlanks(right->Text()).empty()) {
            diagnostics_.Fault(question_.At, right ? right->Start() : SourcePosition{recordLine_, 0},
                               "the correct answer is not given: write its letter, its number or its text");
            return;
        }
        if (layout_.Form == RightAnswerForm::Text) {
            question_.AddAnswer() = *right;
            TrimAnswer(question_.Answers().back());
            AddOptionsBut(optionCount_);
            sink_(question_);
            return;
        }
        const std::optional<std::size_t> index = RightOption(*right);
        if (!index)
            return;
        if (*index == RightApart) {
            if (!notedRightApart_)
                diagnostics_.Warning(right->Start(), "the correct answer \"" + std::string(TrimBlanks(right->Text())) +
                                                         "\" is none of the options: it is taken as the right answer "
                                                         "beside them, here and in the rows below");
            notedRightApart_ = true;
            question_.AddAnswer() = *right;
            TrimAnswer(question_.Answers().back());
            AddOptionsBut(optionCount_);
        } else {
            swap(question_.AddAnswer(), options_[*index]);
            AddOptionsBut(*index);
        }
        sink_(question_);
    }

    enum class Cells
    {
        Copied, // the row is still to be read
        Taken,  // the row's cells are moved into the question
    };

    // The options of the row, their blanks trimmed, from their columns or
    // from one column of options joined.
    void CollectOptions(Cells cells)
    {
        optionCount_ = 0;
        if (const SourceText *choices = Cell(layout_.Choices)) {
            const std::string_view text = choices->Text();
            const char joint = text.find('|') != std::string_view::npos    ? '|'
                               : text.find('\n') != std::string_view::npos ? '\n'
                                                                           : ';';
            for (std::size_t at = 0; at <= text.size();) {
                const std::size_t end = std::min(text.find(joint, at), text.size());
                SourceText &option = NextOption();
                option.AppendFrom(*choices, at, end);
                option.SetStart(choices->PositionOf(at));
                TrimAnswer(option);
                at = end + 1;
            }
            return;
        }
        for (const std::size_t column : layout_.Options) {
            SourceText &option = NextOption();
            if (column < count_ && cells == Cells::Taken)
                swap(option, fields_[column]);
            else if (column < count_)
                option = fields_[column];
            else
                option.SetStart(SourcePosition{recordLine_, 0});
            if (layout_.Form != RightAnswerForm::FirstOption)
                TrimAnswer(option);
        }
    }

    static void TrimAnswer(SourceText &answer) { answer.TrimBlanks(); }

    // The row's options in room kept from row to row, so that a long file
    // costs no allocation a row.
    std::span<SourceText> Options() { return {options_.data(), optionCount_}; }
    SourceText &NextOption()
    {
        if (optionCount_ == options_.size())
            options_.emplace_back();
        SourceText &option = options_[optionCount_++];
        option.Clear();
        return option;
    }

    // "A,C", "1;3", "B C": marks of several options.
    static bool LooksLikeSeveralMarks(std::string_view given)
    {
        std::size_t marks = 0;
        for (std::size_t at = 0; at < given.size();) {
            const std::size_t end = std::min(given.find_first_of(",;|& ", at), given.size());
            const std::string_view mark = given.substr(at, end - at);
            if (!mark.empty()) {
                const bool letter = mark.size() == 1 && (mark[0] | 0x20) >= 'a' && (mark[0] | 0x20) <= 'z';
                if (!letter && !WholeNumberIn(mark))
                    return false;
                ++marks;
            }
            at = end + 1;
        }
        return marks > 1;
    }

    // RightOption's answer for a right answer that stands apart from the
    // options.
    static constexpr std::size_t RightApart = static_cast<std::size_t>(-1);

    // The options but the right one, in order; empty ones are cells the
    // row left free.
    void AddOptionsBut(std::size_t right)
    {
        for (std::size_t i = 0; i < optionCount_; ++i) {
            if (i != right && !options_[i].Empty())
                swap(question_.AddAnswer(), options_[i]);
        }
    }

    // Which option the right answer's cell names: a letter ("B", "b)"), a
    // number (from 1, or from 0 for an index column), or the option's text.
    std::optional<std::size_t> RightOption(const SourceText &cell)
    {
        std::string_view given = TrimBlanks(cell.Text());
        const std::size_t count = optionCount_;
        const auto byText = [&](std::string_view text) -> std::optional<std::size_t> {
            for (std::size_t i = 0; i < count; ++i) {
                if (!options_[i].Empty() && options_[i].Text() == text)
                    return i;
            }
            return std::nullopt;
        };
        const std::optional<std::size_t> asText = byText(given);
        std::string_view mark = given;
        if (mark.size() == 2 && (mark[1] == ')' || mark[1] == '.'))
            mark.remove_suffix(1);
        const bool fromZero = layout_.Form == RightAnswerForm::IndexFromZero || numbering_ == Numbering::FromZero;
        std::optional<std::size_t> asMark;
        if (mark.size() == 1 && ((mark[0] | 0x20) >= 'a' && (mark[0] | 0x20) <= 'z') && !fromZero)
            asMark = static_cast<std::size_t>((mark[0] | 0x20) - 'a');
        else if (const auto number = NumberIn(&cell); number && *number >= (fromZero ? 0 : 1))
            asMark = static_cast<std::size_t>(*number) - (fromZero ? 0 : 1);
        if (asMark && *asMark >= count)
            asMark.reset();
        if (asMark && asText && *asMark != *asText) {
            diagnostics_.Fault(question_.At, cell.Start(),
                               "the correct answer \"" + std::string(given) +
                                   "\" is both an option's text and another "
                                   "option's " +
                                   (mark[0] >= '0' && mark[0] <= '9' ? "number" : "letter") +
                                   ": give the letter instead");
            return std::nullopt;
        }
        const std::optional<std::size_t> found = asText ? asText : asMark;
        if (found && !options_[*found].Empty())
            return found;
        // A text that is none of the options is the right answer beside
        // them, as layouts with the right answer apart write it.
        // So is a number that is no option's, in a file that gives right
        // answers apart ("1945" beside three options).
        const bool number = NumberIn(&cell).has_value();
        if (((!number && mark.size() > 1) || (number && notedRightApart_)) && !LooksLikeSeveralMarks(given))
            return RightApart;
        if (given.find_first_of(",;|& ") != std::string_view::npos) {
            diagnostics_.Skipped(cell.Start(), MultipleResponse,
                                 "skipped a question with several right answers (\"" + std::string(given) +
                                     "\"): the question bank holds one");
            return std::nullopt;
        }
        diagnostics_.Fault(question_.At, cell.Start(),
                           "the correct answer \"" + std::string(given) + "\" names none of the " +
                               std::to_string(count) +
                               " options: give its letter, its number (1 is the first) or its "
                               "text as written");
        return std::nullopt;
    }

    // The program drops them when it loads the bank, so they are dropped
    // here, said aloud.
    void DropLeadingSpaces(SourceText &question)
    {
        const std::string_view text = question.Text();
        // When there is nothing but spaces the search gives npos, and min turns that into the full
        // length, so all of them are dropped.
        const std::size_t spaces = std::min(text.find_first_not_of(' '), text.size());
        if (spaces == 0)
            return;
        diagnostics_.Warning(question.Start(), "spaces at the start of the question are dropped, as the program "
                                               "drops them");
        question.RemovePrefix(spaces);
    }

    QuestionSink sink_;
    Diagnostics &diagnostics_;
    std::string columns_; // as --columns gives them
    CsvLayout layout_;
    std::vector<SourceText> options_;
    std::size_t optionCount_ = 0;
    int rowsBefore_ = 0;                // rows read while looking for the header
    std::vector<std::string> firstRow_; // the first row's names, for the message
    std::vector<std::string_view> firstNames_;
    int firstRowLine_ = 0;
    ColumnCounter positions_;
    enum class Numbering
    {
        Undecided,
        FromOne,
        FromZero,
    };
    Numbering numbering_ = Numbering::Undecided;
    struct HeldRow
    {
        std::vector<SourceText> Fields;
        std::size_t Count;
        int Line;
    };
    std::vector<HeldRow> held_;
    bool notedRightApart_ = false;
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
    ImportedQuestion question_;
};

bool NeedsQuotes(std::string_view field)
{
    // Rows are written with commas, so a semicolon inside a field needs no quotes. A blank at
    // either end does need them, and an empty field stays bare.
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

std::unique_ptr<QuestionReader> MakeCsvReader(QuestionSink sink, Diagnostics &diagnostics, const std::string &columns)
{
    return std::make_unique<CsvReader>(std::move(sink), diagnostics, columns);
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
    // All five answer columns are written, to match the header: two answers give 1,p,Q,A,B,,, and
    // TakeQuestion drops the empty ones again. Answers past the fifth are not written.
    for (std::size_t i = 0; i < HeaderNames.size() - FirstAnswerField; ++i) {
        out += ',';
        if (i < question.Answers.size())
            AppendCsvField(question.Answers[i], out);
    }
    out += "\r\n";
}
