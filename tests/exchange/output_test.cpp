// All-or-nothing output with real files: an existing file is untouched
// until Commit, and nothing is left behind.

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>

#include "exchange/exchange.h"
#include "exchange/output.h"

namespace {

namespace fs = std::filesystem;

// Every test gets its own fixture object and so its own empty directory, which lets a test compare
// the whole listing from Names() with exactly the files it made.
class OutputFolder : public ::testing::Test
{
protected:
    OutputFolder()
    {
        // mkdtemp overwrites the six X's in place, so the pattern has to be a writable string
        // rather than a literal.
        std::string pattern = (fs::temp_directory_path() / "vantor-output-XXXXXX").string();
        folder_ = ::mkdtemp(pattern.data());
    }
    ~OutputFolder() override { fs::remove_all(folder_); }

    std::string Path(const std::string &name) const { return (folder_ / name).string(); }
    void Make(const std::string &name, std::string_view bytes) const
    {
        // The temporary stream is destroyed at the end of this statement, which flushes and closes
        // the file before the test goes on.
        std::ofstream(folder_ / name, std::ios::binary) << bytes;
    }
    std::string Read(const std::string &name) const
    {
        std::ifstream file(folder_ / name, std::ios::binary);
        return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
    }
    // Lists everything in the folder, hidden entries included, so a leftover working file under
    // whatever name makes the comparison fail.
    std::set<std::string> Names() const
    {
        std::set<std::string> names;
        for (const auto &entry : fs::directory_iterator(folder_))
            names.insert(entry.path().filename().string());
        return names;
    }

    fs::path folder_;
};

TEST_F(OutputFolder, UncommittedOutputLeavesTheFileAndNoTrace)
{
    Make("bank.dat", "old bank\r\n");
    {
        // The inner scope destroys the output without a Commit, so the checks below see the folder
        // after its destructor has run.
        OutputFile output = OutputFile::Replacing(Path("bank.dat"));
        output.Write("half a new ");
    }
    EXPECT_EQ(Read("bank.dat"), "old bank\r\n");
    EXPECT_EQ(Names(), std::set<std::string>{"bank.dat"});
}

TEST_F(OutputFolder, CommitReplacesKeepingPermissions)
{
    Make("bank.dat", "old bank\r\n");
    ::chmod(Path("bank.dat").c_str(), 0640);
    OutputFile output = OutputFile::Replacing(Path("bank.dat"));
    output.Write("new ");
    output.Write("bank\r\n");
    // Both writes are done by now, yet a reader must still see the old bytes; only Commit may
    // change them.
    EXPECT_EQ(Read("bank.dat"), "old bank\r\n");
    output.Commit();
    EXPECT_EQ(Read("bank.dat"), "new bank\r\n");
    EXPECT_EQ(Names(), std::set<std::string>{"bank.dat"});
    struct stat status {};
    ASSERT_EQ(::stat(Path("bank.dat").c_str(), &status), 0);
    // The mask drops the file type bits and keeps the permission, set-id and sticky bits, so a
    // stray special bit fails too.
    EXPECT_EQ(status.st_mode & 07777, 0640u);
}

TEST_F(OutputFolder, NewFileGetsTheUsualPermissions)
{
    // The umask belongs to the whole process, so it is pinned for a predictable result and then
    // put back: 0666 with 022 cleared gives 0644.
    const mode_t mask = ::umask(022);
    {
        OutputFile output = OutputFile::Replacing(Path("new.dat"));
        output.Write("x");
        output.Commit();
    }
    ::umask(mask);
    struct stat status {};
    ASSERT_EQ(::stat(Path("new.dat").c_str(), &status), 0);
    EXPECT_EQ(status.st_mode & 07777, 0644u);
}

TEST_F(OutputFolder, LinkIsFollowedAndKept)
{
    Make("target.dat", "old");
    // The relative target resolves against the link's own folder, not the working directory.
    fs::create_symlink("target.dat", folder_ / "link.dat");
    OutputFile output = OutputFile::Replacing(Path("link.dat"));
    output.Write("new");
    output.Commit();
    // is_symlink looks at the link itself, so this fails if Commit put a regular file in its
    // place.
    EXPECT_TRUE(fs::is_symlink(folder_ / "link.dat"));
    EXPECT_EQ(Read("target.dat"), "new");
}

TEST_F(OutputFolder, PlacesThatCannotTakeAFileAreRefusedAtOnce)
{
    fs::create_directory(folder_ / "folder.dat");
    Make("file", "x");
    // In turn: the name is a directory, its parent does not exist, and its parent is a regular
    // file.
    for (const std::string name : {"folder.dat", "missing/bank.dat", "file/bank.dat"}) {
        EXPECT_THROW(OutputFile::Replacing(Path(name)), ExchangeFileError) << name;
    }
    EXPECT_TRUE(fs::is_directory(folder_ / "folder.dat"));
    EXPECT_EQ(Names(), (std::set<std::string>{"file", "folder.dat"}));
}

// A device is written into, never replaced: /dev/full refuses the bytes,
// and stays the device it was.
TEST(OutputDevice, FullDeviceFailsAtCommitAndStaysADevice)
{
    OutputFile output = OutputFile::Replacing("/dev/full");
    output.Write("bank\r\n");
    // Write has to accept these few bytes without throwing; the failure is expected here, when
    // Commit reports it.
    EXPECT_THROW(output.Commit(), ExchangeFileError);
    struct stat status {};
    ASSERT_EQ(::stat("/dev/full", &status), 0);
    EXPECT_TRUE(S_ISCHR(status.st_mode));
}

TEST(OutputDevice, NullDeviceTakesTheOutput)
{
    OutputFile output = OutputFile::Replacing("/dev/null");
    output.Write("bank\r\n");
    // Commit must also succeed on a target that keeps nothing, so only its outcome and the device
    // type can be checked.
    EXPECT_NO_THROW(output.Commit());
    struct stat status {};
    ASSERT_EQ(::stat("/dev/null", &status), 0);
    EXPECT_TRUE(S_ISCHR(status.st_mode));
}

} // namespace
