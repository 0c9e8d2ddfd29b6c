// The bank file as the loader meets it: pipes, very long lines, missing
// files, and faults of real files and descriptors.

#include "bank/bank.h"
#include "bank_support.h"

#include <gtest/gtest.h>

#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

namespace {

namespace fs = std::filesystem;

// Every field of every record, for comparing whole banks.
std::vector<std::string> Describe(const TQuestionList &list)
{
    std::vector<std::string> described;
    for (const TQuestionObject &record : list) {
        std::string text = record.Question + "|" + record.ImageName + "|" + std::to_string(record.Level) + "|" +
                           std::to_string(record.AnswerCount);
        for (const std::string &answer : record.Answers)
            text += "|" + answer;
        described.push_back(std::move(text));
    }
    return described;
}

// A pipe has no size to go by: the loader reads it into blocks of its own
// choosing, carrying a line that is cut at a block's end into the next, and
// must give what parsing the same bytes at once gives. The writer sends
// pieces of odd sizes; one line is longer than several blocks.
TEST(BankFile, PipeGivesWhatTheBytesGive)
{
    std::string bytes;
    for (int n = 0; n < 40'000; ++n) {
        bytes += std::to_string(n % 3) + "~pic" + std::to_string(n % 7) + "^  Question " + std::to_string(n) +
                 "?$" + std::to_string(n) + "?d?C*b\r*" + (n % 5 == 0 ? "**" : "c*") + "\r\n";
        if (n == 20'000)
            bytes += "1~" + std::string(5'000'000, 'L') + "$long*\n";
    }
    bytes += "last$a*";

    TempFolder folder;
    const std::string path = folder.Path("pipe.dat");
    ASSERT_EQ(::mkfifo(path.c_str(), 0600), 0);
    // Held open for writing before the loader opens it, so the loader cannot
    // meet a pipe without a writer and stop at once.
    const int writer = ::open(path.c_str(), O_RDWR | O_CLOEXEC);
    ASSERT_GE(writer, 0);
    std::thread feeder([&bytes, writer] {
        std::size_t piece = 1;
        for (std::size_t at = 0; at < bytes.size();) {
            const std::size_t size = std::min(piece, bytes.size() - at);
            const ssize_t written = ::write(writer, bytes.data() + at, size);
            if (written <= 0)
                break;
            at += static_cast<std::size_t>(written);
            piece = piece * 7 % 100'003 + 1;
        }
        ::close(writer);
    });
    TQuestionList list;
    EXPECT_NO_THROW(LoadQuestions(path, list));
    feeder.join();

    TQuestionList expected;
    ParseBank(bytes,
              [&expected](TQuestionObject &&record, const BankRecordInfo &) { expected.push_back(std::move(record)); });
    ASSERT_EQ(list.size(), 40'002u);
    EXPECT_EQ(list[20'001].Question.size(), 5'000'000u);
    EXPECT_EQ(Describe(list), Describe(expected));
}

// A bank without the mark is UTF-8 only if all its bytes are: the loader
// knows the encoding before the first record, from a file by reading it
// twice, from a pipe by holding its bytes meanwhile, even when the byte
// that settles it is on the last line, many blocks on.
TEST(BankFile, KnowsTheEncodingOfTheWholeFileBeforeTheFirstRecord)
{
    std::string bank;
    while (bank.size() < 300000)
        bank += "1~F\u00FCr wen?$100?d?C*b**\r\n";
    for (const std::string &last : {std::string("1~Caf\xE9$a*b**\r\n"), std::string("1~Caf\u00E9$a*b**\r\n")}) {
        const std::string bytes = bank + last;
        const TextEncoding encoding =
            last.find('\xE9') != std::string::npos ? TextEncoding::Windows1252 : TextEncoding::Utf8;
        const std::string degrees = encoding == TextEncoding::Utf8 ? "100\u00B0C" : "100\260C";
        SCOPED_TRACE(EncodingTitle(encoding));

        TempFolder folder;
        TQuestionList list;
        LoadQuestions(folder.File("questions.dat", bytes), list);
        EXPECT_EQ(list.Encoding(), encoding);
        ASSERT_FALSE(list.empty());
        EXPECT_EQ(list.front().Answers[0], degrees);

        int ends[2];
        ASSERT_EQ(::pipe2(ends, O_CLOEXEC), 0);
        std::thread writer([&] {
            for (std::size_t at = 0; at < bytes.size();) {
                const ssize_t put = ::write(ends[1], bytes.data() + at, std::min<std::size_t>(4096, bytes.size() - at));
                if (put <= 0)
                    break;
                at += std::size_t(put);
            }
            ::close(ends[1]);
        });
        Loaded piped;
        std::vector<TextEncoding> told;
        ReadBank(ends[0], piped.Sink(), [&told](const BankEncodingProbe &probe) { told.push_back(probe.Encoding()); });
        writer.join();
        ::close(ends[0]);
        EXPECT_EQ(told, std::vector<TextEncoding>{encoding});
        EXPECT_EQ(piped.records.size(), list.size());
        EXPECT_EQ(piped.records.front().Answers[0], degrees);
        EXPECT_EQ(piped.infos.back().Encoding, encoding);
    }
}

// A 50 MB line spans hundreds of read blocks.
TEST(BankFile, AcceptsAVeryLongLine)
{
#ifdef VANTOR_SANITIZED
    GTEST_SKIP() << "a large case, run in the normal build";
#endif
    TempFolder folder;
    const std::string path = folder.Path("long.dat");
    constexpr std::size_t Size = 50 * 1000 * 1000;
    {
        std::ofstream file(path, std::ios::binary);
        file << "1~";
        const std::string piece(1000, 'q');
        for (std::size_t written = 0; written < Size; written += piece.size())
            file << piece;
        file << "$a*\r\nnext$";
    }
    TQuestionList list;
    LoadQuestions(path, list);
    ASSERT_EQ(list.size(), 2u);
    EXPECT_EQ(list[0].Question.size(), Size);
    EXPECT_EQ(list[0].Question.find_first_not_of('q'), std::string::npos);
    EXPECT_EQ(list[0].Answers[0], "a");
    EXPECT_EQ(list[1].Question, "next");
}

// ---------------------------------------------------------------------------
// The file itself

TEST(BankFile, MissingFileOrFolderGivesEmptyBank)
{
    TempFolder folder;
    fs::create_directory(folder.Path("folder.dat"));
    for (const std::string &path : {folder.Path("missing.dat"), folder.Path("folder.dat"),
                                   folder.Path("missing/questions.dat"), folder.File("plain", "x") + "/sub.dat"}) {
        TQuestionList list;
        EXPECT_NO_THROW(LoadQuestions(path, list)) << path;
        EXPECT_TRUE(list.empty()) << path;
    }
}

TEST(BankFile, AppendsToTheList)
{
    TempFolder folder;
    TQuestionList list;
    list.push_back(TQuestionObject{});
    LoadQuestions(folder.File("q.dat", "a$\r\nb$"), list);
    ASSERT_EQ(list.size(), 3u);
    EXPECT_EQ(list[2].Question, "b");
}

TEST(BankFile, FifoWithoutWriterDoesNotHang)
{
    TempFolder folder;
    const std::string path = folder.Path("fifo.dat");
    ASSERT_EQ(::mkfifo(path.c_str(), 0600), 0);
    TQuestionList list;
    EXPECT_NO_THROW(LoadQuestions(path, list));
    EXPECT_TRUE(list.empty());
}

std::string OpenFailure(const std::string &path)
{
    try {
        TQuestionList list;
        LoadQuestions(path, list);
    } catch (const BankFileError &error) {
        EXPECT_EQ(error.Line(), 0);
        return error.what();
    }
    return "no error";
}

TEST(BankFile, SocketInPlaceOfFileIsAnIoError)
{
    TempFolder folder;
    const std::string path = folder.Path("socket.dat");
    const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    ASSERT_LT(path.size(), sizeof address.sun_path);
    path.copy(address.sun_path, path.size());
    ASSERT_EQ(::bind(fd, reinterpret_cast<const sockaddr *>(&address), sizeof address), 0);
    EXPECT_EQ(OpenFailure(path), "I/O error " + std::to_string(ENXIO));
    ::close(fd);
}

TEST(BankFile, TooManyOpenFiles)
{
    TempFolder folder;
    const std::string path = folder.File("q.dat", "a$\n");
    rlimit saved{};
    ASSERT_EQ(::getrlimit(RLIMIT_NOFILE, &saved), 0);
    rlimit low = saved;
    low.rlim_cur = 64;
    ASSERT_EQ(::setrlimit(RLIMIT_NOFILE, &low), 0);
    std::vector<int> taken;
    for (int fd; (fd = ::dup(0)) >= 0;)
        taken.push_back(fd);
    const std::string message = OpenFailure(path);
    for (const int fd : taken)
        ::close(fd);
    ::setrlimit(RLIMIT_NOFILE, &saved);
    EXPECT_EQ(message, "Too many open files");
}

TEST(BankFile, SymlinkLoopIsAnIoError)
{
    TempFolder folder;
    fs::create_symlink(folder.Path("loop.dat"), folder.Path("loop.dat"));
    EXPECT_EQ(OpenFailure(folder.Path("loop.dat")), "I/O error " + std::to_string(ELOOP));
}

// A read that fails part-way: a loopback connection reset by its peer
// after sending two and a half lines.
TEST(BankFile, ReadErrorPartWayKeepsEarlierRecords)
{
    const int listener = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    ASSERT_EQ(::bind(listener, reinterpret_cast<sockaddr *>(&address), sizeof address), 0);
    socklen_t length = sizeof address;
    ASSERT_EQ(::getsockname(listener, reinterpret_cast<sockaddr *>(&address), &length), 0);
    ASSERT_EQ(::listen(listener, 1), 0);
    const int reader = ::socket(AF_INET, SOCK_STREAM, 0);
    ASSERT_EQ(::connect(reader, reinterpret_cast<sockaddr *>(&address), sizeof address), 0);
    const int writer = ::accept(listener, nullptr, nullptr);
    ASSERT_GE(writer, 0);
    const std::string sent = "1~a$x*\r\n1~b$y*\r\n1~c$";
    ASSERT_EQ(::write(writer, sent.data(), sent.size()), static_cast<ssize_t>(sent.size()));
    const linger reset{1, 0};
    ::setsockopt(writer, SOL_SOCKET, SO_LINGER, &reset, sizeof reset);
    ::close(writer);

    Loaded loaded;
    try {
        ReadBank(reader, loaded.Sink());
        FAIL() << "no error";
    } catch (const BankFileError &error) {
        EXPECT_EQ(std::string(error.what()), "I/O error " + std::to_string(ECONNRESET));
        EXPECT_EQ(error.Line(), 3);
    }
    EXPECT_EQ(loaded.Questions(), (std::vector<std::string>{"a", "b"}));
    ::close(reader);
    ::close(listener);
}

TEST(BankFile, ReadingAFolderDescriptorIsAnIoError)
{
    TempFolder folder;
    const int fd = ::open(folder.Path("").c_str(), O_RDONLY | O_DIRECTORY);
    ASSERT_GE(fd, 0);
    Loaded loaded;
    try {
        ReadBank(fd, loaded.Sink());
        ADD_FAILURE() << "no error";
    } catch (const BankFileError &error) {
        EXPECT_EQ(std::string(error.what()), "I/O error " + std::to_string(EISDIR));
        EXPECT_EQ(error.Line(), 1);
    }
    ::close(fd);
}

} // namespace
