#include "bank/bank.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cerrno>
#include <cstring>
#include <filesystem>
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

std::string WithDegreeSigns(std::string_view field)
{
    if (field.find('?') == std::string_view::npos)
        return std::string(field);
    std::string text;
    text.reserve(field.size());
    for (std::size_t at = 0;;) {
        const std::size_t found = field.find("?d?", at);
        if (found == std::string_view::npos) {
            text.append(field.substr(at));
            return text;
        }
        text.append(field.substr(at, found - at));
        text += DegreeSign;
        at = found + 3;
    }
}

std::string_view WithoutLeadingBlanks(std::string_view text)
{
    std::size_t start = 0;
    while (start < text.size() && static_cast<unsigned char>(text[start]) <= 32)
        ++start;
    return text.substr(start);
}

void SetAnswer(TQuestionObject &record, int answerNumber, std::string_view field)
{
    // A sixth answer would have nowhere to go: its field is dropped.
    if (answerNumber > static_cast<int>(MaxAnswers))
        return;
    std::string &answer = record.Answers[static_cast<std::size_t>(answerNumber - 1)];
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

class FileDescriptor
{
public:
    explicit FileDescriptor(int fd) : fd_(fd) {}
    FileDescriptor(const FileDescriptor &) = delete;
    FileDescriptor &operator=(const FileDescriptor &) = delete;
    // Nothing was written, so a failing close loses nothing.
    ~FileDescriptor() { ::close(fd_); }
    int Get() const { return fd_; }

private:
    int fd_;
};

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

TQuestionObject ParseQuestionLine(std::string_view line, int *answerMarkers)
{
    TQuestionObject record;
    int answerNumber = 1;
    std::size_t fieldStart = 0;
    for (std::size_t i = FindMarker(line, 0); i < line.size(); i = FindMarker(line, i + 1)) {
        const char c = line[i];
        const std::string_view field = line.substr(fieldStart, i - fieldStart);
        fieldStart = i + 1;
        switch (c) {
        case LevelMarker:
            record.Level = ReadLevel(field);
            break;
        case PictureMarker:
            record.ImageName.assign(field);
            break;
        case QuestionMarker:
            record.Question.assign(WithoutLeadingBlanks(field));
            break;
        case AnswerMarker:
            SetAnswer(record, answerNumber, field);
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
    if (const std::size_t end = bytes.find(EndOfFile); end != std::string_view::npos) {
        bytes = bytes.substr(0, end);
        ended_ = true;
    }
    while (!bytes.empty()) {
        const void *found = std::memchr(bytes.data(), '\n', bytes.size());
        if (!found) {
            partial_.append(bytes);
            break;
        }
        const auto length = static_cast<std::size_t>(static_cast<const char *>(found) - bytes.data());
        if (partial_.empty()) {
            TakeLine(bytes.substr(0, length));
        } else {
            partial_.append(bytes.substr(0, length));
            TakeLine(partial_);
            partial_.clear();
        }
        line_ = SaturatingIncrement(line_);
        bytes.remove_prefix(length + 1);
    }
    if (ended_)
        Finish();
    return !ended_;
}

void BankParser::Finish()
{
    if (partial_.empty())
        return;
    TakeLine(partial_);
    partial_.clear();
}

void BankParser::TakeLine(std::string_view line)
{
    // Every carriage return goes: one before the line feed belongs to the
    // line end, and a lone one is dropped.
    if (!line.empty() && line.back() == '\r')
        line.remove_suffix(1);
    std::string withoutReturns;
    if (line.find('\r') != std::string_view::npos) {
        std::remove_copy(line.begin(), line.end(), std::back_inserter(withoutReturns), '\r');
        line = withoutReturns;
    }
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

void ReadBank(int fd, const BankRecordSink &sink)
{
    BankParser parser(sink);
    const auto block = std::make_unique_for_overwrite<char[]>(ReadBlockSize);
    for (;;) {
        const ssize_t got = ::read(fd, block.get(), ReadBlockSize);
        if (got < 0) {
            if (errno == EINTR)
                continue;
            throw BankFileError(SystemErrorText(errno), parser.Line());
        }
        if (got == 0 || !parser.Feed({block.get(), static_cast<std::size_t>(got)}))
            break;
    }
    parser.Finish();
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
    // Growing the list by doubling touches twice the memory of the final
    // list; room for a guessed number of records avoids that for all but
    // banks of very short lines. Untouched room costs address space only,
    // but a huge file (or one long line) must not ask for gigabytes of it.
    constexpr std::uintmax_t TypicalLineBytes = 64;
    constexpr std::uintmax_t MostReserved = std::uintmax_t{1} << 21;
    std::error_code error;
    if (const std::uintmax_t size = std::filesystem::file_size(path, error); !error)
        list.reserve(list.size() + static_cast<std::size_t>(std::min(size / TypicalLineBytes, MostReserved)));
    ReadBankFile(path, [&list](TQuestionObject &&record, const BankRecordInfo &) {
        list.push_back(std::move(record));
    });
}
