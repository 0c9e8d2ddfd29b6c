// One bank line made into a record: its fields, closed by the markers.

#include "bank/bank.h"
#include "bank/bankformat.h"
#include "base/counting.h"

#include "base/error.h"

using namespace bankformat;

std::string WithDegreeSigns(std::string_view field, TextEncoding encoding)
{
    std::string text;
    text.reserve(field.size()); // the sign is never longer than what it replaces
    // Matches don't overlap, as the search resumes after the replaced bytes: "?d?d?" gives one
    // sign followed by "d?".
    for (std::size_t found; (found = field.find("?d?")) != std::string_view::npos; field.remove_prefix(found + 3)) {
        text.append(field.substr(0, found));
        text.append(DegreeSign(encoding));
    }
    text.append(field);
    return text;
}

namespace {

std::string_view WithoutLeadingBlanks(std::string_view text)
{
    std::size_t start = 0;
    // The cast matters where char is signed: bytes from 0x80 up would be negative there, and
    // accented first letters would be stripped as blanks.
    while (start < text.size() && static_cast<unsigned char>(text[start]) <= 32)
        ++start;
    return text.substr(start);
}

void SetAnswer(TQuestionObject &record, int answerNumber, std::string_view field, TextEncoding encoding)
{
    // A sixth answer would have nowhere to go: its field is dropped.
    if (answerNumber > static_cast<int>(MaxAnswers))
        return;
    std::string &answer = record.Answers[static_cast<std::size_t>(answerNumber - 1)];
    answer = WithDegreeSigns(field, encoding);
    // The first empty answer fixes the count, and the comparison keeps later empty ones from
    // changing it. With "A*B**C*" the third field sets it to 2; C is still stored in Answers[3],
    // outside the count.
    if (answer.empty() && record.AnswerCount == static_cast<int>(MaxAnswers))
        record.AnswerCount = answerNumber - 1;
}

} // namespace

// Each marker closes the field before it and decides where that text goes, so "3~Why?$" gives
// level 3 and question "Why?". Text after the last marker is dropped, and a repeated level,
// picture or question marker overwrites the earlier value.
TQuestionObject ParseQuestionLine(std::string_view line, int *answerMarkers, TextEncoding encoding)
{
    TQuestionObject record;
    int answerNumber = 1;
    std::size_t fieldStart = 0;
    for (std::size_t i = line.find_first_of(Markers); i != std::string_view::npos;
         i = line.find_first_of(Markers, i + 1)) {
        const std::string_view field = line.substr(fieldStart, i - fieldStart);
        fieldStart = i + 1;
        switch (line[i]) {
        case LevelMarker:
            record.Level = ReadLevel(field, encoding);
            break;
        case PictureMarker:
            record.ImageName = field;
            break;
        case QuestionMarker:
            record.Question = WithoutLeadingBlanks(field);
            break;
        case AnswerMarker:
            SetAnswer(record, answerNumber, field, encoding);
            answerNumber = SaturatingIncrement(answerNumber);
            break;
        // fieldStart has already moved past the marker, so the text before it is simply left out.
        default: // discard marker
            break;
        }
    }
    if (answerMarkers)
        *answerMarkers = answerNumber - 1;
    return record;
}
