#include "bank/bank.h"

#include "base/encoding.h"
#include "base/filedescriptor.h"
#include "base/error.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cerrno>
#include <cstring>
#include <limits>
#include <memory>
#include <optional>
#include <utility>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

constexpr char DiscardMarker = '#';
constexpr char LevelMarker = '~';
constexpr char PictureMarker = '^';
constexpr char QuestionMarker = '$';
constexpr char AnswerMarker = '*';
constexpr char EndOfFile = '\x1A';
constexpr char DegreeSign = '\xB0';
constexpr std::size_t MaxAnswers = std::tuple_size_v<decltype(TQuestionObject::Answers)>;

// Large blocks keep the read cost near that of a plain copy of the file.
constexpr std::size_t ReadBlockSize = 1 << 18;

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

// Counts of lines and markers stay within int even in files of gigabytes.
int SaturatingIncrement(int count)
{
    return count < std::numeric_limits<int>::max() ? count + 1 : count;
}

VantorError InvalidInteger(std::string_view field)
{
    return VantorError("'" + BankTextForMessage(field) + "' is not a valid integer value");
}

int HexDigitValue(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

std::size_t HexPrefixLength(std::string_view digits)
{
    if (digits.size() >= 2 && digits[0] == '0' && (digits[1] == 'x' || digits[1] == 'X'))
        return 2;
    if (!digits.empty() && (digits[0] == 'x' || digits[0] == 'X'))
        return 1;
    return 0;
}

// Up to eight significant digits, taken as the 32-bit pattern they spell.
std::optional<std::uint32_t> ReadHexPattern(std::string_view digits)
{
    if (digits.empty())
        return std::nullopt;
    std::uint32_t pattern = 0;
    int significant = 0;
    for (const char c : digits) {
        const int value = HexDigitValue(c);
        if (value < 0)
            return std::nullopt;
        if (pattern == 0 && value == 0)
            continue;
        if (++significant > 8)
            return std::nullopt;
        pattern = pattern << 4 | static_cast<std::uint32_t>(value);
    }
    return pattern;
}

// The magnitude of a decimal number, at most limit.
std::optional<std::uint32_t> ReadDecimalMagnitude(std::string_view digits, std::uint32_t limit)
{
    if (digits.empty())
        return std::nullopt;
    std::uint64_t magnitude = 0;
    for (const char c : digits) {
        if (c < '0' || c > '9')
            return std::nullopt;
        magnitude = magnitude * 10 + static_cast<std::uint64_t>(c - '0');
        if (magnitude > limit)
            return std::nullopt;
    }
    return static_cast<std::uint32_t>(magnitude);
}

// Replaces each "?d?" by the degree sign, left to right without overlap,
// in place: the text only shrinks.
std::string_view WithDegreeSigns(std::span<char> field)
{
    const std::string_view text(field.data(), field.size());
    std::size_t found = text.find("?d?");
    if (found == std::string_view::npos)
        return text;
    std::size_t written = found;
    std::size_t at = found;
    while (found != std::string_view::npos) {
        std::memmove(field.data() + written, field.data() + at, found - at);
        written += found - at;
        field[written++] = DegreeSign;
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

void SetAnswer(TQuestionObject &record, int answerNumber, std::span<char> field)
{
    // A sixth answer would have nowhere to go: its field is dropped.
    if (answerNumber > static_cast<int>(MaxAnswers))
        return;
    std::string_view &answer = record.Answers[static_cast<std::size_t>(answerNumber - 1)];
    answer = WithDegreeSigns(field);
    if (answer.empty() && record.AnswerCount == static_cast<int>(MaxAnswers))
        record.AnswerCount = answerNumber - 1;
}

std::string SystemErrorText(int error)
{
    switch (error) {
    case EACCES:
    case EPERM:
        return "File access denied";
    case EMFILE:
    case ENFILE:
        return "Too many open files";
    case ENOENT:
    case ENOTDIR:
        return "File not found";
    default:
        return "I/O error " + std::to_string(error);
    }
}

bool IsMissing(const std::string &path)
{
    struct stat status {};
    if (::stat(path.c_str(), &status) != 0)
        return errno == ENOENT || errno == ENOTDIR;
    return S_ISDIR(status.st_mode);
}

int OpenForReading(const std::string &path)
{
    // Non-blocking open so that a FIFO without a writer cannot hang start-up;
    // reads block again afterwards, as for any file.
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (fd < 0)
        throw BankFileError(SystemErrorText(errno), 0);
    const int flags = ::fcntl(fd, F_GETFL);
    if (flags >= 0)
        ::fcntl(fd, F_SETFL, flags & ~O_NONBLOCK);
    return fd;
}

} // namespace

std::int32_t ReadLevel(std::string_view field)
{
    std::string_view rest = field;
    while (!rest.empty() && rest.front() == ' ')
        rest.remove_prefix(1);
    bool negative = false;
    if (!rest.empty() && (rest.front() == '+' || rest.front() == '-')) {
        negative = rest.front() == '-';
        rest.remove_prefix(1);
    }

    std::optional<std::uint32_t> pattern;
    if (const std::size_t prefix = HexPrefixLength(rest); prefix > 0) {
        pattern = ReadHexPattern(rest.substr(prefix));
        if (pattern && negative)
            *pattern = 0u - *pattern;
    } else {
        const std::uint32_t limit = negative ? 0x80000000u : 0x7FFFFFFFu;
        pattern = ReadDecimalMagnitude(rest, limit);
        if (pattern && negative)
            *pattern = 0u - *pattern;
    }
    if (!pattern)
        throw InvalidInteger(field);
    return static_cast<std::int32_t>(*pattern);
}

TQuestionObject ParseQuestionLine(std::span<char> line, int *answerMarkers)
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
            record.Level = ReadLevel(field);
            break;
        case PictureMarker:
            record.ImageName = field;
            break;
        case QuestionMarker:
            record.Question = WithoutLeadingBlanks(field);
            break;
        case AnswerMarker:
            SetAnswer(record, answerNumber, line.subspan(start, field.size()));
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

BankParser::BankParser(BankRecordSink sink) : sink_(std::move(sink)) {}

bool BankParser::Feed(std::string_view bytes)
{
    if (ended_)
        return false;
    pending_.append(bytes);
    const std::size_t used = Parse(pending_, bytes.size());
    pending_.erase(0, used);
    return !ended_;
}

void BankParser::Finish()
{
    ParseLast(pending_);
    pending_.clear();
}

std::size_t BankParser::Parse(std::span<char> held, std::size_t fresh)
{
    if (ended_)
        return held.size();
    const std::span<char> read = held.last(fresh);
    if (const void *end = std::memchr(read.data(), EndOfFile, read.size())) {
        ended_ = true;
        TakeLines(held.first(static_cast<std::size_t>(static_cast<const char *>(end) - held.data())));
        return held.size();
    }
    // Earlier bytes were searched when they came: they hold no line end.
    const void *lastEnd = ::memrchr(read.data(), '\n', read.size());
    if (!lastEnd)
        return 0;
    const auto used = static_cast<std::size_t>(static_cast<const char *>(lastEnd) - held.data()) + 1;
    TakeLines(held.first(used));
    return used;
}

void BankParser::ParseLast(std::span<char> rest)
{
    if (!ended_)
        TakeLines(rest);
}

// Each line ends in a line feed except perhaps the last, which is then the
// file's last.
void BankParser::TakeLines(std::span<char> lines)
{
    char *at = lines.data();
    char *const end = at + lines.size();
    while (at < end) {
        auto *lineEnd = static_cast<char *>(std::memchr(at, '\n', static_cast<std::size_t>(end - at)));
        if (!lineEnd) {
            TakeLine({at, end});
            return;
        }
        TakeLine({at, lineEnd});
        line_ = SaturatingIncrement(line_);
        at = lineEnd + 1;
    }
}

void BankParser::TakeLine(std::span<char> line)
{
    // Every carriage return goes: one before the line feed belongs to the
    // line end, and a lone one is dropped.
    if (!line.empty() && line.back() == '\r')
        line = line.first(line.size() - 1);
    if (std::memchr(line.data(), '\r', line.size()))
        line = line.first(static_cast<std::size_t>(std::remove(line.begin(), line.end(), '\r') - line.begin()));
    if (line.empty())
        return;

    int answerMarkers = 0;
    TQuestionObject record;
    try {
        record = ParseQuestionLine(line, &answerMarkers);
    } catch (const VantorError &error) {
        throw BankError(error.what(), line_);
    }
    sink_(std::move(record), BankRecordInfo{line_, answerMarkers});
}

void ParseBank(std::string_view bytes, const BankRecordSink &sink)
{
    BankParser parser(sink);
    parser.Feed(bytes);
    parser.Finish();
}

namespace {

// The bytes read but not parsed yet (the start of a line not complete),
// followed by room for the next read. One buffer serves the whole file, so
// what is read stays in the processor's cache while it is parsed.
class ReadBuffer
{
public:
    // Room right after the held bytes; a long line makes the buffer grow.
    std::span<char> Room()
    {
        if (capacity_ - end_ < ReadBlockSize) {
            const std::size_t held = end_ - begin_;
            if (held + ReadBlockSize <= capacity_ / 2) {
                std::memmove(data_.get(), data_.get() + begin_, held);
            } else {
                const std::size_t capacity = std::max(2 * capacity_, held + ReadBlockSize);
                auto data = std::make_unique_for_overwrite<char[]>(capacity);
                if (held > 0)
                    std::memcpy(data.get(), data_.get() + begin_, held);
                data_ = std::move(data);
                capacity_ = capacity;
            }
            begin_ = 0;
            end_ = held;
        }
        return {data_.get() + end_, ReadBlockSize};
    }
    // The first bytes of Room() were filled and are held now.
    void Filled(std::size_t bytes) { end_ += bytes; }
    std::span<char> Held() { return {data_.get() + begin_, end_ - begin_}; }
    // The parser used the first bytes of Held().
    void Used(std::size_t bytes) { begin_ += bytes; }

private:
    std::unique_ptr<char[]> data_;
    std::size_t capacity_ = 0;
    std::size_t begin_ = 0;
    std::size_t end_ = 0;
};

// The texts of a bank are never longer than its file: room for that many
// bytes, asked for before the first record, lets every text go into one
// block. Untouched room costs address space only, but a huge file must not
// ask for gigabytes of it; its later texts go into further blocks.
std::size_t TextRoomFor(int fd)
{
    constexpr std::uintmax_t MostReserved = std::uintmax_t{256} << 20;
    struct stat status {};
    if (::fstat(fd, &status) != 0 || !S_ISREG(status.st_mode) || status.st_size <= 0)
        return 0;
    return static_cast<std::size_t>(std::min(static_cast<std::uintmax_t>(status.st_size), MostReserved));
}

} // namespace

void ReadBank(int fd, const BankRecordSink &sink)
{
    BankParser parser(sink);
    ReadBuffer buffer;
    while (!parser.Ended()) {
        const std::span<char> room = buffer.Room();
        const ssize_t got = ::read(fd, room.data(), room.size());
        if (got < 0) {
            if (errno == EINTR)
                continue;
            throw BankFileError(SystemErrorText(errno), parser.Line());
        }
        if (got == 0) {
            parser.ParseLast(buffer.Held());
            return;
        }
        buffer.Filled(static_cast<std::size_t>(got));
        buffer.Used(parser.Parse(buffer.Held(), static_cast<std::size_t>(got)));
    }
}

void ReadBankFile(const std::string &path, const BankRecordSink &sink)
{
    if (IsMissing(path))
        return;
    const FileDescriptor file(OpenForReading(path));
    ReadBank(file.Get(), sink);
}

void LoadQuestions(const std::string &path, TQuestionList &list)
{
    if (IsMissing(path))
        return;
    const FileDescriptor file(OpenForReading(path));
    list.ReserveText(TextRoomFor(file.Get()));
    ReadBank(file.Get(), [&list](TQuestionObject &&record, const BankRecordInfo &) { list.Append(record); });
}
