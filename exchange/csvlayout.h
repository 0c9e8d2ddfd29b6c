#pragma once

// Which column of a spreadsheet holds what: told by the header row, in the
// words teachers and common tools use in the languages the windows speak
// (question, Frage, pregunta, вопрос, ...; A to E, Option 1, Answer 1,
// choiceA, ...; answer, correct, réponse, richtig, ...), or given as
// --columns question=3,answers=4-7,correct=8.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// How the right answer is given in its column.
enum class RightAnswerForm
{
    FirstOption,   // no column: the first answer is the right one (the bank's own layout)
    Named,         // a letter, a number from 1, or the right option's text
    IndexFromZero, // a number from 0 ("correctIndex")
    Text,          // the right answer's text; the option columns hold the wrong ones
};

struct CsvLayout
{
    std::optional<std::size_t> Question;
    std::vector<std::size_t> Options;   // in order
    std::optional<std::size_t> Choices; // one column of options joined by "|", ";" or line breaks
    std::optional<std::size_t> Right;
    std::optional<std::size_t> SecondRight; // a second right answer: multiple response when filled
    RightAnswerForm Form = RightAnswerForm::Named;
    std::optional<std::size_t> Level;
    std::optional<std::size_t> Picture;
    std::vector<std::size_t> ReadPast; // columns of no use to the bank (id, topic, feedback)

    // The number of columns a row may have.
    std::size_t Width = 0;
    // Whether it names a question, its options and its right answer.
    bool Complete() const
    {
        return Question && (!Options.empty() || Choices) && (Right || Form == RightAnswerForm::FirstOption);
    }
};

// The layout a header row tells, by its names; incomplete when they are
// not a question's columns.
CsvLayout LayoutOfHeader(const std::vector<std::string_view> &names);

// Whether a header name is one of those of a question's text.
bool IsQuestionColumnName(std::string_view name);

// The layout --columns gives ("question=3,answers=4-7,correct=8,level=2",
// columns by number from 1 or by header name), or the reason it cannot be
// read. names are the header's, empty for a file without one.
struct ColumnsOutcome
{
    CsvLayout Layout;
    std::string Fault;     // empty when the layout is read
    bool ByHeader = false; // a column was named by its header: the first row is the header
};
ColumnsOutcome LayoutOfColumns(std::string_view columns, const std::vector<std::string_view> &names);

// A whole number as written ("3", "+3", "-3"), within 32 bits.
std::optional<std::int32_t> WholeNumberIn(std::string_view text);

// The level a cell gives: a whole number, or a word such as "easy" or
// "difficile"; none for a word of no known level.
std::optional<std::int32_t> LevelOfCell(std::string_view cell);
