// Aiken: the question's text on one or more lines, then options "A." or
// "A)" with capital letters in order, then "ANSWER: X" (the keyword in any
// case, as files are written); blank lines separate questions.

#include <algorithm>
#include <string>

#include "base/ascii.h"
#include "exchange/reader.h"
#include "exchange/text.h"
#include "exchange/writer.h"

namespace {

// Matched without regard to case; its length also tells TakeAnswerLine where the given letter
// begins.
constexpr std::string_view AnswerTag = "ANSWER:";

// "B. text", "B) text" or "B." alone.
bool IsOptionLine(std::string_view line)
{
    // The length test comes first, so line[0] and line[1] exist; a line of exactly two characters
    // has no line[2] to look at. "A.D. 1066" fails here because a "D" follows the mark.
    return line.size() >= 2 && line[0] >= 'A' && line[0] <= 'Z' && (line[1] == '.' || line[1] == ')') &&
           (line.size() == 2 || IsBlank(line[2]));
}

// "B.text" or "B)text", as platforms read them too: an option where an
// option is due with that letter. Elsewhere ("A.D. 1066" as a question's
// first line) it is text.
bool IsRunOnOptionLine(std::string_view line, char expected)
{
    return line.size() > 2 && line[0] == expected && (line[1] == '.' || line[1] == ')') && !IsBlank(line[2]);
}

// A state machine fed one line at a time. Lines gather in question_, which goes to the sink at its
// "ANSWER:" line and is cleared when the next question starts, so a sink must copy whatever it
// wants to keep. After a fault the rest of that question is passed over and reading goes on with
// the next one.
class AikenReader : public QuestionReader
{
public:
    AikenReader(QuestionSink sink, Diagnostics &diagnostics) : sink_(std::move(sink)), diagnostics_(diagnostics) {}

    void TakeLine(std::string_view line, int number) override
    {
        const std::string_view text = TrimBlanks(line);
        // Columns count bytes from 1: in "  A. Paris" the text starts 2 bytes in, so its column is
        // 3. This needs TrimBlanks to return a view into the same line.
        const SourcePosition at{number, 1 + static_cast<int>(text.data() - line.data())};
        // A blank line ends the question in every state, Skipping included, so a fault cannot
        // spread past it into the next question.
        if (text.empty()) {
            EndQuestion();
            return;
        }
        switch (state_) {
        case State::Between:
            StartQuestion(text, at);
            break;
        case State::Question:
            TakeQuestionLine(text, at);
            break;
        case State::Options:
            TakeOptionsLine(text, at);
            break;
        case State::Skipping:
            // The answer line also ends a skipped question, for files that leave no blank line
            // between questions.
            if (StartsWithCaseless(text, AnswerTag))
                state_ = State::Between;
            break;
        }
    }

    // The last question may have no blank line after it, so one still open is reported here.
    void Finish() override { EndQuestion(); }

private:
    enum class State
    {
        Between,  // before a question
        Question, // reading its text
        Options,  // reading its options
        Skipping, // after a fault, up to the question's end
    };

    // For faults in the middle of a question. Where the faulty line is itself an "ANSWER:" line,
    // the callers report directly and stay in or return to Between: the question is over, and
    // skipping would swallow the next one.
    void Fault(SourcePosition at, std::string message)
    {
        diagnostics_.Fault(question_.At, at, std::move(message));
        state_ = State::Skipping;
    }

    void StartQuestion(std::string_view text, SourcePosition at)
    {
        question_.Clear();
        question_.At = {at.Line, 0};
        // Only the spaced form counts as an option here, so "A.D. 1066" can open a question while
        // "A. text" is a fault.
        if (IsOptionLine(text)) {
            Fault(at, "option " + std::string(1, text[0]) + " comes before any question text");
            return;
        }
        if (StartsWithCaseless(text, AnswerTag)) {
            diagnostics_.Fault(question_.At, at, "\"ANSWER:\" line without a question");
            return;
        }
        nextLetter_ = 'A';
        question_.Question.AppendCopied(text, at);
        state_ = State::Question;
    }

    void TakeQuestionLine(std::string_view text, SourcePosition at)
    {
        // With 'A' as the expected letter, "B.text" stays part of the question's text, but "B.
        // text" is a fault.
        if (IsOptionLine(text) || IsRunOnOptionLine(text, 'A')) {
            if (text[0] != 'A') {
                Fault(at, "the first option must be A, not " + std::string(1, text[0]));
                return;
            }
            AddOption(text, at);
            state_ = State::Options;
            return;
        }
        if (StartsWithCaseless(text, AnswerTag)) {
            diagnostics_.Fault(question_.At, at, "\"ANSWER:\" line before any option");
            state_ = State::Between;
            return;
        }
        // Lines of one question join with one space.
        question_.Question.AppendStandIn(" ", at);
        question_.Question.AppendCopied(text, at);
    }

    void TakeOptionsLine(std::string_view text, SourcePosition at)
    {
        // With B due, "B.text" and "B. text" are both taken, "C. text" is reported as the wrong
        // letter, and "C.text" falls through to the fault at the end.
        if (IsOptionLine(text) || IsRunOnOptionLine(text, nextLetter_)) {
            if (text[0] != nextLetter_) {
                Fault(at, "option " + std::string(1, nextLetter_) + " expected here, not " + std::string(1, text[0]));
                return;
            }
            AddOption(text, at);
            return;
        }
        if (StartsWithCaseless(text, AnswerTag)) {
            TakeAnswerLine(text, at);
            return;
        }
        // An option takes one line only; a second line of text after it ends up here.
        Fault(at, "option " + std::string(1, nextLetter_) + " or the \"ANSWER:\" line expected here");
    }

    void AddOption(std::string_view text, SourcePosition at)
    {
        SourceText &answer = question_.AddAnswer();
        const std::string_view option = TrimBlanks(text.substr(2));
        // An option without text is kept and placed at its letter. Otherwise the column is that of
        // the text: "B. Rome" at column 1 gives 4.
        const int column = option.empty() ? at.Column : at.Column + static_cast<int>(option.data() - text.data());
        answer.AppendCopied(option, SourcePosition{at.Line, column});
        // Both callers have checked the letter, so the options run from A without gaps and
        // nextLetter_ - 1 is the last one read.
        nextLetter_ = static_cast<char>(text[0] + 1);
    }

    void TakeAnswerLine(std::string_view text, SourcePosition at)
    {
        // Anything but a single character becomes '\0', which lies below 'A' and so fails the
        // range check along with digits and letters beyond the last option.
        const std::string_view given = TrimBlanks(text.substr(AnswerTag.size()));
        // "ANSWER: b" names option B, as platforms read it.
        const char letter = given.size() == 1 && given[0] >= 'a' && given[0] <= 'z' ? static_cast<char>(given[0] - 'a' + 'A')
                            : given.size() == 1                                ? given[0]
                                                                               : '\0';
        const char last = static_cast<char>(nextLetter_ - 1);
        state_ = State::Between;
        if (letter < 'A' || letter > last) {
            // Its texts are still checked, so that all faults are found.
            diagnostics_.Fault(question_.At, at,
                               "\"ANSWER:\" must give the letter of one of the options A to " + std::string(1, last) +
                                   ", such as \"ANSWER: A\"");
        } else {
            // The correct option becomes the first answer; the others keep
            // their order.
            const auto answers = question_.Answers();
            // There is one answer for each letter from A to last, so the index is in range. With
            // options A B C D and "ANSWER: C" the rotation gives C A B D.
            const auto correct = answers.begin() + (letter - 'A');
            std::rotate(answers.begin(), correct, correct + 1);
        }
        sink_(question_);
    }

    void EndQuestion()
    {
        // Between has nothing open and Skipping has had its fault reported, so neither adds a
        // message.
        if (state_ == State::Question)
            diagnostics_.Fault(question_.At, question_.At,
                               "the question has no options: give them as lines \"A. text\", \"B. text\", then "
                               "\"ANSWER: \" and the right option's letter");
        else if (state_ == State::Options)
            diagnostics_.Fault(question_.At, question_.At,
                               "the question has no \"ANSWER:\" line: add \"ANSWER: \" and the right option's letter "
                               "after the options");
        state_ = State::Between;
        nextLetter_ = 'A';
    }

    QuestionSink sink_;
    // Held by reference, so it must outlive the reader.
    Diagnostics &diagnostics_;
    ImportedQuestion question_;
    State state_ = State::Between;
    char nextLetter_ = 'A';
};

} // namespace

std::unique_ptr<QuestionReader> MakeAikenReader(QuestionSink sink, Diagnostics &diagnostics)
{
    return std::make_unique<AikenReader>(std::move(sink), diagnostics);
}

// The answer line is fixed at A, so the right answer must come first in Answers, the order the
// reader produces too. The empty line at the end keeps the next question apart.
void WriteAikenQuestion(const ExportedQuestion &question, std::string &out)
{
    out += question.Question;
    out += '\n';
    char letter = 'A';
    for (const std::string &answer : question.Answers) {
        out += letter++;
        out += ". ";
        out += answer;
        out += '\n';
    }
    out += "ANSWER: A\n\n";
}
