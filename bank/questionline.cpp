// One bank line made into a record: its fields, closed by the markers.

#include "bank/bank.h"
#include "bank/bankformat.h"

#include "base/error.h"

#include <array>
#include <bit>
#include <cstring>

using namespace bankformat;

namespace {

constexpr std::array<bool, 256> MarkerTable()
{
    std::array<bool, 256> table{};
    for (const char marker : {DiscardMarker, LevelMarker, PictureMarker, QuestionMarker, AnswerMarker})
        table[static_cast<unsigned char>(marker)] = true;
    return table;
}

constexpr std::array<bool, 256> IsMarker = MarkerTable();

// Flags (in bit 7 of its byte) every byte of word equal to c; exact for the
// lowest flagged byte, which is all FindMarker uses.
constexpr std::uint64_t BytesEqual(std::uint64_t word, char c)
{
    constexpr std::uint64_t ones = 0x0101010101010101ull;
    const std::uint64_t x = word ^ (ones * static_cast<unsigned char>(c));
    return (x - ones) & ~x & (ones * 0x80);
}

// The position of the first marker in line at or after from, or line.size().
// Markers are a few bytes in a hundred, so eight bytes are tested at a time.
std::size_t FindMarker(std::string_view line, std::size_t from)
{
    std::size_t at = from;
    for (; at + 8 <= line.size(); at += 8) {
        std::uint64_t word;
        std::memcpy(&word, line.data() + at, sizeof word);
        const std::uint64_t found = BytesEqual(word, DiscardMarker) | BytesEqual(word, LevelMarker) |
                                    BytesEqual(word, PictureMarker) | BytesEqual(word, QuestionMarker) |
                                    BytesEqual(word, AnswerMarker);
        if (found) {
            if constexpr (std::endian::native == std::endian::little)
                return at + static_cast<std::size_t>(std::countr_zero(found)) / 8;
            break; // big-endian: let the byte loop below find it
        }
    }
    while (at < line.size() && !IsMarker[static_cast<unsigned char>(line[at])])
        ++at;
    return at;
}

std::string_view WithDegreeSigns(std::span<char> field, TextEncoding encoding)
{
    const std::string_view degree = DegreeSign(encoding);
    const std::string_view text(field.data(), field.size());
    std::size_t found = text.find("?d?");
    if (found == std::string_view::npos)
        return text;
    std::size_t written = found;
    std::size_t at = found;
    while (found != std::string_view::npos) {
        std::memmove(field.data() + written, field.data() + at, found - at);
        written += found - at;
        std::memcpy(field.data() + written, degree.data(), degree.size());
        written += degree.size();
        at = found + 3;
        found = text.find("?d?", at);
    }
    std::memmove(field.data() + written, field.data() + at, text.size() - at);
    written += text.size() - at;
    return text.substr(0, written);
}

std::string_view WithoutLeadingBlanks(std::string_view text)
{
    std::size_t start = 0;
    while (start < text.size() && static_cast<unsigned char>(text[start]) <= 32)
        ++start;
    return text.substr(start);
}

void SetAnswer(TQuestionObject &record, int answerNumber, std::span<char> field, TextEncoding encoding)
{
    // A sixth answer would have nowhere to go: its field is dropped.
    if (answerNumber > static_cast<int>(MaxAnswers))
        return;
    std::string_view &answer = record.Answers[static_cast<std::size_t>(answerNumber - 1)];
    answer = WithDegreeSigns(field, encoding);
    if (answer.empty() && record.AnswerCount == static_cast<int>(MaxAnswers))
        record.AnswerCount = answerNumber - 1;
}

} // namespace

TQuestionObject ParseQuestionLine(std::span<char> line, int *answerMarkers, TextEncoding encoding)
{
    TQuestionObject record;
    const std::string_view text(line.data(), line.size());
    int answerNumber = 1;
    std::size_t fieldStart = 0;
    for (std::size_t i = FindMarker(text, 0); i < text.size(); i = FindMarker(text, i + 1)) {
        const char c = text[i];
        const std::string_view field = text.substr(fieldStart, i - fieldStart);
        const std::size_t start = fieldStart;
        fieldStart = i + 1;
        switch (c) {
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
            SetAnswer(record, answerNumber, line.subspan(start, field.size()), encoding);
            answerNumber = SaturatingIncrement(answerNumber);
            break;
        default: // discard marker
            break;
        }
    }
    if (answerMarkers)
        *answerMarkers = answerNumber - 1;
    return record;
}
