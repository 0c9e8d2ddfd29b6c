// make install, make uninstall and make dist as their users meet them: the
// real install rules (cmake --install) into temporary prefixes, the real
// uninstall script, the real archive unpacked, and the installed program
// started as a process; and the build's staging of the sample data beside
// the program, by the script the build runs.

#include <gtest/gtest.h>

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/inotify.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

// The desktop entry, the metadata file, every icon and the entry's Icon key are looked up under
// this one id, so the tests follow whatever id the build was configured with.
const std::string DesktopId = VANTOR_DESKTOP_ID;
const fs::path SampleData = fs::path(VANTOR_SOURCE_DIR) / "data" / "orvel";
const fs::path UninstallScript = fs::path(VANTOR_SOURCE_DIR) / "packaging" / "Uninstall.cmake";
// A bare file name: the tests look for it directly beside the program, whether in the installed
// tree, the unpacked archive or the build folder.
const std::string HttpClientModule = VANTOR_HTTP_CLIENT_MODULE;
// An upper bound only: the wait ends as soon as the file is opened or the program exits, so a
// large value costs time just where the open never comes.
constexpr auto StartLimit = 60s; // generous: the sanitizer build starts slowly

// What a finished child process leaves behind. Tests stream the output into their assertions, so a
// failing script shows its own message.
struct Outcome
{
    // The exit code, or -1 when no pipe could be made or a signal ended the child. 127 also stands
    // for a child that could not enter its folder or start its program.
    int status = -1;
    std::string output; // stdout and stderr together
};

// Runs a program to its end, reading what it prints.
Outcome RunToEnd(const std::vector<std::string> &args, const fs::path &workingDir = {})
{
    // Both ends close on exec, but the copies dup2 makes do not carry that flag, so the program
    // keeps the pipe only as its stdout and stderr. When it ends, the last writer is gone and the
    // reader sees the end of the output.
    int pipeEnds[2];
    if (::pipe2(pipeEnds, O_CLOEXEC) != 0)
        return {};
    const pid_t child = ::fork();
    if (child == 0) {
        ::dup2(pipeEnds[1], STDOUT_FILENO);
        ::dup2(pipeEnds[1], STDERR_FILENO);
        // Done in the child, so the test process keeps its own working folder. The child leaves by
        // _exit, which skips the exit handlers and the buffered output it inherited from the test.
        if (!workingDir.empty() && ::chdir(workingDir.c_str()) != 0)
            ::_exit(127);
        // execvp wants a null-terminated array of writable pointers. They point into args, which
        // outlives the call. A name without a slash, such as "tar" or "env", is searched for in
        // PATH; no shell is involved, so blanks in arguments need no quoting.
        std::vector<char *> argv;
        for (const std::string &arg : args)
            argv.push_back(const_cast<char *>(arg.c_str()));
        argv.push_back(nullptr);
        ::execvp(argv[0], argv.data());
        ::_exit(127);
    }
    ::close(pipeEnds[1]);
    Outcome outcome;
    std::array<char, 4096> buffer;
    // The output is drained before waitpid: a child that prints more than the pipe holds would
    // otherwise block on its write while the parent waits for its exit. The parent's own write end
    // has to be closed by now, or read would not report the end.
    for (ssize_t got; (got = ::read(pipeEnds[0], buffer.data(), buffer.size())) > 0;)
        outcome.output.append(buffer.data(), std::size_t(got));
    ::close(pipeEnds[0]);
    int status = 0;
    ::waitpid(child, &status, 0);
    // A program that calls exit(3) gives 3; one ended by a segmentation fault gives -1, which no
    // test takes for success.
    outcome.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return outcome;
}

// The whole file, byte for byte. A file that cannot be opened reads as "", the same as an empty
// one.
std::string ReadAll(const fs::path &path)
{
    std::ifstream file(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

// Creates the file or replaces its contents; the parent folder must exist. The stream is a
// temporary, so it is flushed and closed before the function returns and the next process sees the
// full text.
void WriteAll(const fs::path &path, const std::string &text)
{
    std::ofstream(path, std::ios::binary) << text;
}

// Every entry below root, relative, folders marked with a trailing "/".
std::set<std::string> Tree(const fs::path &root)
{
    // A sorted set, because the order in which a folder is walked is unspecified and two trees
    // must compare equal whatever that order was.
    std::set<std::string> entries;
    for (const auto &entry : fs::recursive_directory_iterator(root)) {
        std::string path = fs::relative(entry.path(), root).string();
        // is_directory follows links, so a link to a folder needs the second test to be listed as
        // a plain entry. The iterator does not descend into such links by default.
        if (entry.is_directory() && !entry.is_symlink())
            path += '/';
        entries.insert(path);
    }
    return entries;
}

std::string Sha256(const fs::path &file)
{
    // CMake prints the digest first and the file name after it. SHA-256 has 32 bytes, hence 64 hex
    // digits.
    const Outcome sum = RunToEnd({VANTOR_CMAKE, "-E", "sha256sum", file.string()});
    return sum.output.substr(0, 64);
}

// A PNG's width and height, from its header chunk.
std::pair<int, int> PngSize(const fs::path &file)
{
    const std::string bytes = ReadAll(file);
    // The signature has "PNG" at bytes 1 to 3, and the header chunk puts the width at 16 and the
    // height at 20, four bytes each, so 24 bytes are needed. Anything else, a missing file
    // included, gives {0, 0}, which matches no icon size.
    if (bytes.size() < 24 || bytes.compare(1, 3, "PNG") != 0)
        return {0, 0};
    auto at = [&](std::size_t offset) {
        int value = 0;
        // Big-endian: 00 00 01 00 gives 256. The cast to unsigned char matters for 00 00 00 80, a
        // width of 128, whose last byte would turn negative where char is signed.
        for (std::size_t i = 0; i < 4; ++i)
            value = value << 8 | static_cast<unsigned char>(bytes[offset + i]);
        return value;
    };
    return {at(16), at(20)};
}

// The check probe's lines for a check that found the installed version.
const std::string UpToDate = "October 6th 2007\n1.0 beta\nNo new version is available!\n";

// Runs one version check as the program in `folder` would: a copy of the
// check probe beside the program file, removed afterwards.
Outcome CheckFrom(const fs::path &folder)
{
    const fs::path probe = folder / "vantor-check-probe";
    // Replaces a copy that an interrupted run may have left, where a plain copy_file would throw.
    fs::copy_file(VANTOR_CHECK_PROBE, probe, fs::copy_options::overwrite_existing);
    // env sets the variable for the probe alone; Qt's offscreen platform lets the dialog be shown
    // without a display.
    Outcome outcome = RunToEnd({"env", "QT_QPA_PLATFORM=offscreen", probe.string()});
    fs::remove(probe);
    return outcome;
}

// Owns a fresh folder under the system's temporary folder and deletes it with all its contents
// when it goes out of scope, also when an ASSERT leaves the test early.
class TempFolder
{
public:
    TempFolder()
    {
        // mkdtemp writes the unique name over the six X in place, so it needs a writable buffer of
        // its own.
        std::string pattern = (fs::temp_directory_path() / "vantor-install-XXXXXX").string();
        root = ::mkdtemp(pattern.data());
    }
    ~TempFolder() { fs::remove_all(root); }
    // A copy would delete the folder while the other object still uses it.
    TempFolder(const TempFolder &) = delete;
    TempFolder &operator=(const TempFolder &) = delete;

    fs::path root;
};

// Starts a program with no display and reports whether it opens the given
// file before the limit; the program is ended either way. The watch is set
// before the program starts, so an early open is not missed.
class OpenWatch
{
public:
    explicit OpenWatch(const fs::path &file) : fd(::inotify_init1(IN_CLOEXEC | IN_NONBLOCK))
    {
        // A watch can only be set on a file that exists. Where it fails, watching stays false and
        // OpenedBy answers false without starting anything.
        watching = fd >= 0 && ::inotify_add_watch(fd, file.c_str(), IN_OPEN) >= 0;
    }
    ~OpenWatch()
    {
        // Closing the descriptor also drops the watch.
        if (fd >= 0)
            ::close(fd);
    }
    // A copy would close the same descriptor a second time.
    OpenWatch(const OpenWatch &) = delete;
    OpenWatch &operator=(const OpenWatch &) = delete;

    // Any process's open counts, and opens queue up from the constructor on. Nothing else may
    // therefore read the file between making the watch and this call, or the program gets the
    // credit for it.
    bool OpenedBy(const fs::path &program, const fs::path &workingDir)
    {
        if (!watching)
            return false;
        const pid_t child = ::fork();
        if (child == 0) {
            const int null = ::open("/dev/null", O_RDWR);
            ::dup2(null, STDOUT_FILENO);
            ::dup2(null, STDERR_FILENO);
            ::setenv("QT_QPA_PLATFORM", "offscreen", 1);
            // The folder changes before the program is started, so program has to be an absolute
            // path, as the callers pass.
            if (::chdir(workingDir.c_str()) != 0)
                ::_exit(127);
            ::execl(program.c_str(), program.c_str(), static_cast<char *>(nullptr));
            ::_exit(127);
        }
        // The program has windows and would run on by itself, so it is killed once the answer is
        // known, and then waited for so that no zombie stays behind.
        const bool opened = WaitForOpen(child);
        ::kill(child, SIGKILL);
        ::waitpid(child, nullptr, 0);
        return opened;
    }

private:
    bool WaitForOpen(pid_t child)
    {
        // The steady clock does not jump when the system time is set, so the limit holds.
        const auto end = std::chrono::steady_clock::now() + StartLimit;
        while (std::chrono::steady_clock::now() < end) {
            pollfd ready{fd, POLLIN, 0};
            // Waits in slices of 100 ms, so that between them the loop can notice a program that
            // has already ended instead of sitting out the whole limit.
            if (::poll(&ready, 1, 100) > 0) {
                // The kernel writes inotify_event structures here, hence the alignment. They are
                // not decoded: the watch covers one file and asks only for opens, so a successful
                // read is the answer.
                alignas(inotify_event) std::array<char, 4096> events;
                if (::read(fd, events.data(), events.size()) > 0)
                    return true;
            }
            // A program that ended never opens it.
            if (::waitpid(child, nullptr, WNOHANG) == child)
                return false;
        }
        return false;
    }

    int fd;
    bool watching = false;
};

// A prefix to install into, with the steps make install and make uninstall
// take. The folder name holds a blank, as a user's folders may.
class InstallTest : public ::testing::Test
{
protected:
    // GoogleTest makes a new fixture object for each test, so each one starts with a prefix of its
    // own.
    fs::path Prefix() const { return temp.root / "pre fix"; }
    fs::path ProgramTree() const { return Prefix() / "lib" / "vantor"; }
    fs::path Bank() const { return ProgramTree() / "data" / "orvel" / "system" / "questions.dat"; }
    fs::path Images() const { return ProgramTree() / "data" / "orvel" / "images"; }
    // The list uninstall goes by: without it uninstall refuses to run. It also holds the checksum
    // of the bank as installed, by which an untouched sample is told from an edited one.
    fs::path Record() const { return ProgramTree() / "install-record.txt"; }

    void SetUp() override { fs::create_directories(Prefix()); }

    // Hands back the output for tests that look for its "Kept:" lines. It checks with EXPECT
    // because GoogleTest's ASSERT macros only work in functions that return nothing.
    Outcome Install()
    {
        Outcome outcome = RunToEnd({VANTOR_CMAKE, "--install", VANTOR_BUILD_DIR, "--prefix", Prefix().string()});
        EXPECT_EQ(outcome.status, 0) << outcome.output;
        return outcome;
    }

    // The status is left to the caller, since some tests want a refusal. CMake needs the -D
    // definitions ahead of -P for the script to see them.
    Outcome Uninstall() { return RunToEnd({VANTOR_CMAKE, "-DPREFIX=" + Prefix().string(), "-P", UninstallScript.string()}); }

    TempFolder temp;
};

// Checks one fresh install from end to end: the programs and their links, the module, the sample
// data and the desktop files.
TEST_F(InstallTest, LaysOutTheProgramTreeTheLinksAndTheDesktopFiles)
{
    Install();

    for (const char *program : {"vantor", "vantor-bank"}) {
        SCOPED_TRACE(program);
        const fs::path file = ProgramTree() / program;
        ASSERT_TRUE(fs::is_regular_file(file));
        EXPECT_NE(fs::status(file).permissions() & fs::perms::owner_exec, fs::perms::none);
        // Relative links: the prefix may move as a whole.
        const fs::path link = Prefix() / "bin" / program;
        ASSERT_TRUE(fs::is_symlink(link));
        // The target is read as written, from the link's own folder: from bin/, "../lib/vantor"
        // leads to the tree in the same prefix. The canonical paths below then show that it really
        // arrives at the program.
        EXPECT_EQ(fs::read_symlink(link), fs::path("../lib/vantor") / program);
        EXPECT_EQ(fs::canonical(link), fs::canonical(file));
    }
    EXPECT_TRUE(fs::is_regular_file(ProgramTree() / HttpClientModule));

    EXPECT_EQ(ReadAll(Bank()), ReadAll(SampleData / "system" / "questions.dat"));
    // Names are compared as sets, so both a missing picture and a stray one fail.
    std::set<std::string> shipped, installed;
    for (const auto &picture : fs::directory_iterator(SampleData / "images"))
        shipped.insert(picture.path().filename().string());
    for (const auto &picture : fs::directory_iterator(Images()))
        installed.insert(picture.path().filename().string());
    EXPECT_EQ(installed, shipped);
    // Two empty sets would be equal too; this keeps the comparison above from passing on nothing.
    EXPECT_FALSE(shipped.empty());
    const fs::path temp = ProgramTree() / "data" / "orvel" / "temp";
    EXPECT_TRUE(fs::is_directory(temp) && fs::is_empty(temp));

    EXPECT_TRUE(fs::is_regular_file(Prefix() / "share" / "applications" / (DesktopId + ".desktop")));
    EXPECT_TRUE(fs::is_regular_file(Prefix() / "share" / "metainfo" / (DesktopId + ".metainfo.xml")));
    // The size is read from the picture itself, so an icon of the wrong size in the right folder
    // fails as well.
    for (int size : {16, 22, 24, 32, 48, 64, 128, 256}) {
        const std::string folder = std::to_string(size) + "x" + std::to_string(size);
        const fs::path icon = Prefix() / "share/icons/hicolor" / folder / "apps" / (DesktopId + ".png");
        EXPECT_EQ(PngSize(icon), std::make_pair(size, size)) << icon;
    }
    const std::string svg = ReadAll(Prefix() / "share/icons/hicolor/scalable/apps" / (DesktopId + ".svg"));
    EXPECT_NE(svg.find("<svg"), std::string::npos);

    // The menu entry starts the program through its link, quoted for the blank.
    const std::string entry = ReadAll(Prefix() / "share" / "applications" / (DesktopId + ".desktop"));
    // The newlines around the text pin it to one complete line: a longer command or a key that
    // merely ends in Exec does not match.
    EXPECT_NE(entry.find("\nExec=\"" + (Prefix() / "bin" / "vantor").string() + "\"\n"), std::string::npos)
        << entry;
    EXPECT_NE(entry.find("\nIcon=" + DesktopId + "\n"), std::string::npos);
}

// The menu entry and the AppStream metadata speak each of the windows'
// languages: every text the desktop shows from them has its translation.
TEST_F(InstallTest, DesktopFilesSpeakEveryLanguage)
{
    Install();
    const std::string entry = ReadAll(Prefix() / "share" / "applications" / (DesktopId + ".desktop"));
    const std::string metadata = ReadAll(Prefix() / "share" / "metainfo" / (DesktopId + ".metainfo.xml"));
    // Counts occurrences of a text; the search goes on one character after each hit.
    const auto count = [](const std::string &text, const std::string &what) {
        std::size_t found = 0;
        for (auto at = text.find(what); at != std::string::npos; at = text.find(what, at + 1))
            ++found;
        return found;
    };
    // A tag closed right after its name has no xml:lang, so these are the untranslated texts. If
    // there are three paragraphs, four list items and two captions, each language below must reach
    // nine as well.
    const std::size_t texts = count(metadata, "<p>") + count(metadata, "<li>") + count(metadata, "<caption>");
    // The build passes the languages as one comma-separated string.
    std::istringstream languages(VANTOR_LANGUAGES);
    std::string language;
    int seen = 0;
    while (std::getline(languages, language, ',')) {
        SCOPED_TRACE(language);
        ++seen;
        // The leading newline and the "]=" make this match a localised key at the start of a line,
        // such as Comment[xx]= for a language xx.
        for (const char *key : {"GenericName", "Comment", "Keywords"})
            EXPECT_NE(entry.find(std::string("\n") + key + "[" + language + "]="), std::string::npos) << key;
        EXPECT_EQ(count(metadata, "<summary xml:lang=\"" + language + "\">"), 1u);
        const std::string marked = " xml:lang=\"" + language + "\">";
        EXPECT_EQ(count(metadata, "<p" + marked) + count(metadata, "<li" + marked) + count(metadata, "<caption" + marked),
                  texts);
    }
    // Guards the loop itself: with an empty or shortened list it would check too little and still
    // pass. Adding a language means raising this number.
    EXPECT_EQ(seen, 12);
}

// One outside tool and the installed file it judges; the command line is the program, its options
// and then the file.
struct Validator
{
    const char *name;
    // Empty if the tool was not found when the build was configured.
    const char *program;
    std::vector<std::string> options;
    std::string file; // below the prefix
};

TEST_F(InstallTest, ValidatorsAcceptWhatInstallProduces)
{
    Install();
    // --no-net keeps the metadata check off the network, so the result does not depend on a
    // connection.
    const std::vector<Validator> validators{
        {"desktop entry", DESKTOP_FILE_VALIDATE, {}, "share/applications/" + DesktopId + ".desktop"},
        {"AppStream metadata", APPSTREAMCLI, {"validate", "--no-net"},
         "share/metainfo/" + DesktopId + ".metainfo.xml"},
    };
    for (const Validator &validator : validators) {
        SCOPED_TRACE(validator.name);
        // Looks at the first character, which is the terminating zero for an empty path. A missing
        // tool thus fails the test with a hint instead of passing unseen.
        ASSERT_TRUE(*validator.program) << "not found at configure time: make installs desktop-file-utils "
                                           "and appstream";
        std::vector<std::string> args{validator.program};
        args.insert(args.end(), validator.options.begin(), validator.options.end());
        args.push_back((Prefix() / validator.file).string());
        const Outcome outcome = RunToEnd(args);
        EXPECT_EQ(outcome.status, 0) << outcome.output;
        // Errors and warnings fail; AppStream's notes (I:) and pedantic hints pass.
        EXPECT_EQ(outcome.output.find("E: "), std::string::npos) << outcome.output;
        EXPECT_EQ(outcome.output.find("W: "), std::string::npos) << outcome.output;
    }
}

TEST_F(InstallTest, ProgramStartedThroughItsLinkReadsTheBankBesideItsRealFile)
{
    Install();
    // Started from elsewhere: the data is found beside the program's real
    // file, not beside the link or in the working folder.
    OpenWatch bank(Bank());
    // Runs through the link with the temporary root as working folder, which has no data folder;
    // only the bank in the program tree is watched, so finding data anywhere else would not count.
    EXPECT_TRUE(bank.OpenedBy(Prefix() / "bin" / "vantor", temp.root));

    // Comes after the watch has done its work, because this command is given the same bank to
    // read.
    const Outcome check = RunToEnd({(Prefix() / "bin" / "vantor-bank").string(), "check", Bank().string()});
    EXPECT_EQ(check.status, 0) << check.output;
}

// The version check loads its HTTP client from beside the installed
// program; without it the check ends in its failure texts and says why on
// standard error.
TEST_F(InstallTest, VersionCheckLoadsTheHttpClientBesideTheInstalledProgram)
{
    Install();
    // First the good case, with the module in place; the same check is repeated below with the
    // module gone, so the module is the only difference.
    const Outcome check = CheckFrom(ProgramTree());
    EXPECT_EQ(check.status, 0) << check.output;
    EXPECT_NE(check.output.find(UpToDate), std::string::npos) << check.output;

    // The expected message names the module by its real path, which differs from the prefix's
    // spelling where the temporary folder is reached through a link.
    const fs::path module = fs::canonical(ProgramTree()) / HttpClientModule;
    ASSERT_TRUE(fs::remove(module));
    const Outcome without = CheckFrom(ProgramTree());
    // Still 0: a failed check shows in the dialog's texts and on standard error, not in the
    // probe's exit status.
    EXPECT_EQ(without.status, 0) << without.output;
    EXPECT_NE(without.output.find("Error\nError\nUnable to connect to 127.0.0.1!\n"), std::string::npos)
        << without.output;
    // The text stops at the colon; the reason that follows it is not compared.
    EXPECT_NE(without.output.find("vantor: Cannot load the HTTP client " + module.string() + ": "),
              std::string::npos)
        << without.output;
}

TEST_F(InstallTest, ReinstallKeepsTheUsersBankAndPicturesAndUninstallLeavesOnlyThem)
{
    Install();
    // The user's bank is the sample with one more question, so it no longer matches what was
    // installed.
    const std::string usersBank = ReadAll(Bank()) + "1~My own question$Mine*Not mine*Nor this**\n";
    WriteAll(Bank(), usersBank);
    WriteAll(Images() / "my-picture.jpg", "the user's picture");
    // A name the sample ships too. Unlike my-picture.jpg, this file is one that a second install
    // would write itself, so keeping it takes a decision.
    const std::string sample = "angle-right.jpg";
    WriteAll(Images() / sample, "the user's redrawing of a sample picture");
    // The last answer review report, written by the program at run time.
    const fs::path report = ProgramTree() / "data" / "orvel" / "temp" / "orvel.txt";
    WriteAll(report, "the last report");

    const Outcome again = Install();
    EXPECT_EQ(ReadAll(Bank()), usersBank);
    EXPECT_EQ(ReadAll(Images() / "my-picture.jpg"), "the user's picture");
    EXPECT_EQ(ReadAll(Images() / sample), "the user's redrawing of a sample picture");
    // The install has to say what it did not replace, not just leave it.
    EXPECT_NE(again.output.find("Kept: " + Bank().string()), std::string::npos) << again.output;
    // The rest of the sample stays installed.
    EXPECT_EQ(ReadAll(Images() / "dice-sum.jpg"), ReadAll(SampleData / "images" / "dice-sum.jpg"));

    const Outcome removal = Uninstall();
    ASSERT_EQ(removal.status, 0) << removal.output;
    // Uninstall names each file it leaves, the report written at run time included.
    for (const fs::path &left : {Bank(), Images() / "my-picture.jpg", Images() / sample, report})
        EXPECT_NE(removal.output.find(left.string()), std::string::npos) << removal.output;
    // An exact list: the programs, links, desktop files, untouched pictures and the install record
    // are gone, and folders remain only on the way to something that was kept.
    EXPECT_EQ(Tree(Prefix()),
              (std::set<std::string>{"lib/", "lib/vantor/", "lib/vantor/data/", "lib/vantor/data/orvel/",
                                     "lib/vantor/data/orvel/system/",
                                     "lib/vantor/data/orvel/system/questions.dat",
                                     "lib/vantor/data/orvel/images/",
                                     "lib/vantor/data/orvel/images/my-picture.jpg",
                                     "lib/vantor/data/orvel/images/" + sample,
                                     "lib/vantor/data/orvel/temp/", "lib/vantor/data/orvel/temp/orvel.txt"}));
    EXPECT_EQ(ReadAll(Bank()), usersBank);
}

// Compares the prefix before the install and after the uninstall, once empty and once holding
// other programs' files.
TEST_F(InstallTest, UninstallRemovesExactlyWhatInstallPutThere)
{
    struct Case
    {
        const char *name;
        std::vector<std::string> othersFiles; // present before the install
    };
    // The second prefix already has files in folders the install also uses, such as bin and the
    // 48x48 icons, so uninstall must not take a folder just because it put something there.
    const std::vector<Case> cases{
        {"empty prefix", {}},
        {"prefix in use", {"bin/other-tool", "share/applications/other.desktop",
                           "share/icons/hicolor/48x48/apps/other.png", "lib/other/library.so"}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // Both cases share one fixture, so each starts by clearing what the last one left.
        fs::remove_all(Prefix());
        fs::create_directories(Prefix());
        for (const std::string &file : c.othersFiles) {
            fs::create_directories((Prefix() / file).parent_path());
            WriteAll(Prefix() / file, "someone else's");
        }
        const std::set<std::string> before = Tree(Prefix());

        Install();
        Install(); // an upgrade over the first
        const Outcome removal = Uninstall();
        ASSERT_EQ(removal.status, 0) << removal.output;
        EXPECT_EQ(removal.output.find("Left in place"), std::string::npos) << removal.output;
        // For the empty prefix this demands that the folders the install made are gone too. The
        // prefix itself has to remain, as walking a missing folder throws.
        EXPECT_EQ(Tree(Prefix()), before);
    }
}

// Counterpart to the test with the edited bank: here the bank differs from the new sample but
// matches its record, so it has to be replaced.
TEST_F(InstallTest, UpgradeReplacesTheSampleBankTheUserLeftAlone)
{
    Install();
    // As an older release would have left it: its own sample, recorded.
    const std::string oldSample = "1~An older sample question$Yes*No**\n";
    const std::string recordBefore = ReadAll(Record());
    const std::string currentSum = Sha256(Bank());
    WriteAll(Bank(), oldSample);
    std::string record = recordBefore;
    // Finds the recorded checksum of the bank by its value, without relying on the record's
    // layout. If it is not there, the setup below would mean nothing, hence the ASSERT.
    const auto at = record.find(currentSum);
    ASSERT_NE(at, std::string::npos);
    // Puts the older sample's checksum in place of the current one. Without this step the bank
    // would look edited by the user and be kept.
    record.replace(at, currentSum.size(), Sha256(Bank()));
    WriteAll(Record(), record);

    Install();
    EXPECT_EQ(ReadAll(Bank()), ReadAll(SampleData / "system" / "questions.dat"));
    const Outcome removal = Uninstall();
    EXPECT_EQ(removal.status, 0) << removal.output;
    // Nothing here belongs to the user, so uninstall leaves the prefix empty.
    EXPECT_TRUE(fs::is_empty(Prefix()));
}

TEST_F(InstallTest, UninstallRemovesNothingOnARecordItCannotTrust)
{
    struct Case
    {
        const char *name;
        // A line added to the end of the real record.
        std::string record; // "" for none
        const char *expected;
    };
    const std::vector<Case> cases{
        {"no record", "", "No Vantor install in"},
        {"path outside the prefix", "file 00 ../outside.txt\n", "is not a place inside"},
        {"absolute path", "link x /etc/passwd\n", "is not a place inside"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        Install();
        // Lies right beside the prefix, exactly where "../outside.txt" leads from it.
        const fs::path outside = temp.root / "outside.txt";
        WriteAll(outside, "not Vantor's");
        if (c.record.empty())
            fs::remove(Record());
        else
            WriteAll(Record(), ReadAll(Record()) + c.record);
        // Taken after the record was altered, so the comparison covers only what uninstall does.
        const std::set<std::string> before = Tree(Prefix());

        const Outcome removal = Uninstall();
        EXPECT_NE(removal.status, 0);
        EXPECT_NE(removal.output.find(c.expected), std::string::npos) << removal.output;
        // The bad line stands last, after all the good ones. A script that removed entries while
        // reading would have deleted the install before reaching it, so the whole record must be
        // checked first.
        EXPECT_EQ(Tree(Prefix()), before);
        EXPECT_EQ(ReadAll(outside), "not Vantor's");
        // The refused uninstall left everything in place; the next case needs a clean prefix.
        fs::remove_all(Prefix());
        fs::create_directories(Prefix());
    }
}

// Packs the archive with the real script, unpacks it elsewhere, compares its contents with an
// exact list and then runs both programs from there.
TEST(DistTest, ArchiveUnpacksAndRunsWhereverItIsUnpacked)
{
    TempFolder temp;
    const fs::path archive = temp.root / (std::string(VANTOR_DIST_NAME) + ".tar.gz");
    const Outcome pack = RunToEnd({VANTOR_CMAKE, std::string("-DBUILD_DIR=") + VANTOR_BUILD_DIR,
                              "-DOUTPUT_DIR=" + temp.root.string(), std::string("-DNAME=") + VANTOR_DIST_NAME,
                              std::string("-DFOLDER=") + VANTOR_DIST_FOLDER, "-DTREE=lib/vantor", "-P",
                              VANTOR_DIST_SCRIPT});
    ASSERT_EQ(pack.status, 0) << pack.output;
    ASSERT_TRUE(fs::is_regular_file(archive));

    // A blank and an apostrophe in the name show up any place where a path is not quoted properly.
    const fs::path place = temp.root / "some user's folder";
    fs::create_directories(place);
    const Outcome unpack = RunToEnd({"tar", "xzf", archive.string()}, place);
    ASSERT_EQ(unpack.status, 0) << unpack.output;

    // The literals join at compile time, so the folder macro has to be a string literal. The list
    // has no links, desktop files or install record: the archive carries the program tree alone.
    std::set<std::string> expected{VANTOR_DIST_FOLDER "/",
                                   VANTOR_DIST_FOLDER "/vantor",
                                   VANTOR_DIST_FOLDER "/vantor-bank",
                                   VANTOR_DIST_FOLDER "/" + HttpClientModule,
                                   VANTOR_DIST_FOLDER "/data/",
                                   VANTOR_DIST_FOLDER "/data/orvel/",
                                   VANTOR_DIST_FOLDER "/data/orvel/system/",
                                   VANTOR_DIST_FOLDER "/data/orvel/system/questions.dat",
                                   VANTOR_DIST_FOLDER "/data/orvel/images/",
                                   VANTOR_DIST_FOLDER "/data/orvel/temp/"};
    for (const auto &picture : fs::directory_iterator(SampleData / "images"))
        expected.insert(VANTOR_DIST_FOLDER "/data/orvel/images/" + picture.path().filename().string());
    EXPECT_EQ(Tree(place), expected);

    const fs::path unpacked = place / VANTOR_DIST_FOLDER;
    const fs::path bank = unpacked / "data" / "orvel" / "system" / "questions.dat";
    const Outcome check = RunToEnd({(unpacked / "vantor-bank").string(), "check", bank.string()});
    EXPECT_EQ(check.status, 0) << check.output;
    // Set up only after vantor-bank has run on the same bank; an open of that run would otherwise
    // count as the program's.
    OpenWatch opened(bank);
    EXPECT_TRUE(opened.OpenedBy(unpacked / "vantor", temp.root));
    const Outcome versionCheck = CheckFrom(unpacked);
    EXPECT_NE(versionCheck.output.find(UpToDate), std::string::npos) << versionCheck.output;
}

// Run from the build folder, the program finds the module the build put
// beside it.
TEST(BuildFolderTest, VersionCheckLoadsTheHttpClientBesideTheBuiltProgram)
{
    // Checked first, so that an unfinished build fails here and not as a puzzling result of the
    // probe.
    ASSERT_TRUE(fs::is_regular_file(fs::path(VANTOR_BUILD_DIR) / "vantor"));
    ASSERT_TRUE(fs::is_regular_file(fs::path(VANTOR_BUILD_DIR) / HttpClientModule));
    const Outcome check = CheckFrom(VANTOR_BUILD_DIR);
    EXPECT_EQ(check.status, 0) << check.output;
    EXPECT_NE(check.output.find(UpToDate), std::string::npos) << check.output;
}

// The build stages the sample beside the program with the script it runs
// (the stage_data target), here from a sample folder of the test's own so
// that the sample can change between builds.
class StagingTest : public ::testing::Test
{
protected:
    fs::path Samples() const { return temp.root / "source" / "data" / "orvel"; }
    // Has a blank in its name, like the install prefix, to try the script's quoting.
    fs::path Build() const { return temp.root / "build folder"; }
    fs::path Staged() const { return Build() / "data" / "orvel"; }
    fs::path Bank() const { return Staged() / "system" / "questions.dat"; }

    void SetUp() override
    {
        fs::create_directories(Samples().parent_path());
        // Copies the sample so that tests can change it without touching the source tree. The copy
        // makes the last folder itself but needs its parent.
        fs::copy(SampleData, Samples(), fs::copy_options::recursive);
        fs::create_directories(Build());
    }

    Outcome Stage()
    {
        Outcome outcome = RunToEnd({VANTOR_CMAKE, "-DSAMPLES=" + Samples().string(), "-DFOLDER=" + Build().string(),
                                    "-P", VANTOR_STAGE_SCRIPT});
        EXPECT_EQ(outcome.status, 0) << outcome.output;
        return outcome;
    }

    // Every sample file staged as the sample folder holds it now.
    void ExpectTheSampleStaged()
    {
        // Goes by the sample's files only, so further files in the staged folder, such as the
        // user's own pictures, do not matter here.
        for (const auto &entry : fs::recursive_directory_iterator(Samples())) {
            if (!entry.is_regular_file())
                continue;
            const fs::path staged = Staged() / fs::relative(entry.path(), Samples());
            EXPECT_EQ(ReadAll(staged), ReadAll(entry.path())) << staged;
        }
        // Checked apart because the loop passes over folders.
        EXPECT_TRUE(fs::is_directory(Staged() / "temp"));
    }

    TempFolder temp;
};

TEST_F(StagingTest, RebuildLeavesAnEditedBankAndPicturesByteForByte)
{
    Stage();
    ExpectTheSampleStaged();

    // Ends in CR LF, so a rewrite that changed line ends would be noticed.
    const std::string usersBank = "1~My own question$Mine*Not mine**\r\n";
    WriteAll(Bank(), usersBank);
    const fs::path redrawn = Staged() / "images" / "angle-right.jpg";
    WriteAll(redrawn, "the user's redrawing of a sample picture");
    const fs::path added = Staged() / "images" / "my-picture.jpg";
    WriteAll(added, "the user's picture");
    // The sample moves on meanwhile, as a pull brings a new one.
    WriteAll(Samples() / "system" / "questions.dat",
             ReadAll(Samples() / "system" / "questions.dat") + "1~New$a*b**\r\n");

    // Twice, because the first rebuild may update its record: if it noted the user's files as
    // staged ones, only the second would overwrite them.
    for (int build = 1; build <= 2; ++build) {
        SCOPED_TRACE(build);
        const Outcome rebuild = Stage();
        EXPECT_EQ(ReadAll(Bank()), usersBank);
        EXPECT_EQ(ReadAll(redrawn), "the user's redrawing of a sample picture");
        EXPECT_EQ(ReadAll(added), "the user's picture");
        // The build says what it kept, and of the pictures only the sample's.
        EXPECT_NE(rebuild.output.find("Kept: " + Bank().string()), std::string::npos) << rebuild.output;
        EXPECT_NE(rebuild.output.find("Kept: " + redrawn.string()), std::string::npos) << rebuild.output;
        EXPECT_EQ(rebuild.output.find(added.filename().string()), std::string::npos) << rebuild.output;
        // The picture left alone still has to match the sample, so keeping some files does not
        // stop the rest.
        EXPECT_EQ(ReadAll(Staged() / "images" / "dice-sum.jpg"), ReadAll(Samples() / "images" / "dice-sum.jpg"));
    }

    // A bank the user removed is the sample again.
    fs::remove(Bank());
    Stage();
    EXPECT_EQ(ReadAll(Bank()), ReadAll(Samples() / "system" / "questions.dat"));
}

// The other side of the rule: files the user did not touch must follow each change of the sample
// without a word about keeping them.
TEST_F(StagingTest, BankStillTheSampleFollowsTheSample)
{
    struct Start
    {
        const char *name;
        bool record; // staged by a build that kept a record, or copied by an older one
    };
    for (const Start start : {Start{"staged with a record", true}, Start{"staged before records", false}}) {
        SCOPED_TRACE(start.name);
        fs::remove_all(Build());
        fs::create_directories(Build());
        if (start.record) {
            Stage();
        } else {
            // Imitates a folder staged before records existed: the same files with nothing noted
            // about them.
            fs::create_directories(Staged());
            fs::copy(Samples(), Staged(), fs::copy_options::recursive);
        }
        // With the copies still equal to the sample, neither start may be mistaken for a user's
        // edit.
        const Outcome first = Stage();
        EXPECT_EQ(first.output.find("Kept: "), std::string::npos) << first.output;

        const std::string sample = ReadAll(Samples() / "system" / "questions.dat");
        // One version is longer than the sample and the next much shorter, so a leftover tail of
        // the old bank would show.
        for (const std::string &changed : {sample + "1~Added$a*b**\r\n", std::string("1~Shorter$a*b**\r\n")}) {
            WriteAll(Samples() / "system" / "questions.dat", changed);
            WriteAll(Samples() / "images" / "dice-sum.jpg", "a sample picture drawn anew for " + changed);
            const Outcome rebuild = Stage();
            EXPECT_EQ(rebuild.output.find("Kept: "), std::string::npos) << rebuild.output;
            ExpectTheSampleStaged();
        }
        // Puts the sample bank back, so the second start builds its versions from the same text as
        // the first.
        WriteAll(Samples() / "system" / "questions.dat", sample);
    }
}

// The build folder's own staging, as the build ran it.
TEST(BuildFolderTest, StagesTheSampleWithARecord)
{
    const std::string record = ReadAll(fs::path(VANTOR_BUILD_DIR) / "data-record.txt");
    // The blank before the path and the newline after it make sure that the record holds exactly
    // this path, relative to the build folder, at the end of a line.
    EXPECT_NE(record.find(" data/orvel/images/dice-sum.jpg\n"), std::string::npos) << record;
    EXPECT_TRUE(fs::is_directory(fs::path(VANTOR_BUILD_DIR) / "data" / "orvel" / "temp"));
}

} // namespace
