// All-or-nothing output with real files: an existing file is untouched
// until Commit, and nothing is left behind.

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <sys/xattr.h>
#include <unistd.h>

#include <csignal>
#include <cstdint>
#include <cstring>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <set>

#include "base/output.h"
#include "filefolder.h"

namespace {

namespace fs = std::filesystem;

// Takes OutputFile through Replacing, Write and Commit on real files and devices, then inspects
// the result through the fixture's Read and Names or through stat. An output destroyed without
// Commit has to leave the folder as it was. Tests that loop over this array repeat their checks
// with both ways of making the temporary file, the second pass replacing what the first one wrote.
// One further test checks names that stand for open descriptors. The code relies on Linux features
// such as /proc, /dev/full and extended attributes.
constexpr ReplaceOptions::Temporary BothTemporaries[] = {ReplaceOptions::Temporary::UnnamedWherePossible,
                                                         ReplaceOptions::Temporary::Named};

using OutputFolder = FileFolder;

TEST_F(OutputFolder, UncommittedOutputLeavesTheFileAndNoTrace)
{
    Make("bank.dat", "old bank\r\n");
    {
        // The inner block ends the output's life without a Commit, so the checks after it see what
        // its destructor leaves behind.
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
    // Both writes are done by now, yet the name must still give the old bytes; only Commit may
    // change that.
    EXPECT_EQ(Read("bank.dat"), "old bank\r\n");
    output.Commit();
    EXPECT_EQ(Read("bank.dat"), "new bank\r\n");
    EXPECT_EQ(Names(), std::set<std::string>{"bank.dat"});
    struct stat status {};
    ASSERT_EQ(::stat(Path("bank.dat").c_str(), &status), 0);
    // The mask 07777 drops the file type bits of st_mode and keeps the permission, set-ID and
    // sticky bits.
    EXPECT_EQ(status.st_mode & 07777, 0640u);
}

TEST_F(OutputFolder, NewFileGetsTheUsualPermissions)
{
    // The creation mask belongs to the whole process, so it is fixed for this test and put back
    // afterwards. With 022 the usual 0666 becomes 0644, whatever mask the test run was started
    // with.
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
    // The link's target is relative, so it is resolved from the link's folder and not from the
    // working directory of the test run.
    fs::create_symlink("target.dat", folder_ / "link.dat");
    OutputFile output = OutputFile::Replacing(Path("link.dat"));
    output.Write("new");
    output.Commit();
    EXPECT_TRUE(fs::is_symlink(folder_ / "link.dat"));
    EXPECT_EQ(Read("target.dat"), "new");
}

TEST_F(OutputFolder, PlacesThatCannotTakeAFileAreRefusedAtOnce)
{
    fs::create_directory(folder_ / "folder.dat");
    Make("file", "x");
    // Three different obstacles: the name is itself a folder, its parent does not exist, and its
    // parent is a regular file. Replacing alone must throw, before anything is written or
    // committed.
    for (const std::string name : {"folder.dat", "missing/bank.dat", "file/bank.dat"}) {
        EXPECT_THROW(OutputFile::Replacing(Path(name)), OutputError) << name;
    }
    EXPECT_TRUE(fs::is_directory(folder_ / "folder.dat"));
    EXPECT_EQ(Names(), (std::set<std::string>{"file", "folder.dat"}));
}

// What the replaced file had stays with the new one: mode (set-group-ID
// too), owner, extended attributes and the access control list, stored as
// the attribute system.posix_acl_access.
TEST_F(OutputFolder, ReplacementKeepsModeOwnerAttributesAndAccessList)
{
    Make("bank.dat", "old bank\r\n");
    const std::string path = Path("bank.dat");
    // Giving a file to another owner needs privileges, and without them the test stops here. The
    // mode is set afterwards because chown can clear set-ID bits.
    ASSERT_EQ(::chown(path.c_str(), 1234, 2345), 0);
    ASSERT_EQ(::chmod(path.c_str(), 02640), 0);
    ASSERT_EQ(::setxattr(path.c_str(), "user.origin", "teacher", 7, 0), 0);
    // user::rw- user:4321:rw- group::r-- mask::rw- other::---
    struct AclEntry
    {
        std::uint16_t tag, perm;
        std::uint32_t id;
    };
    // One entry for each part of the list above, in the same order; only the named user carries an
    // id of its own, 4321. An entry takes 2 + 2 + 4 = 8 bytes without padding, so the array can be
    // appended raw: 4 bytes of header and 5 × 8 of entries make 44.
    const AclEntry entries[] = {{0x01, 6, 0xFFFFFFFF}, {0x02, 6, 4321}, {0x04, 4, 0xFFFFFFFF},
                                {0x10, 6, 0xFFFFFFFF}, {0x20, 0, 0xFFFFFFFF}};
    std::string acl(4, '\0');
    acl[0] = 2; // version
    acl.append(reinterpret_cast<const char *>(entries), sizeof entries);
    if (::setxattr(path.c_str(), "system.posix_acl_access", acl.data(), acl.size(), 0) != 0)
        GTEST_SKIP() << "no access control lists here: " << std::strerror(errno);
    for (const ReplaceOptions::Temporary temporary : BothTemporaries) {
        struct stat before {};
        // The mode is read back instead of being expected as 02640, because the access list's mask
        // appears as the group bits, rw- in place of r--.
        ASSERT_EQ(::stat(path.c_str(), &before), 0);
        OutputFile output = OutputFile::Replacing(path, temporary);
        output.Write("new bank\r\n");
        output.Commit();
        EXPECT_EQ(Read("bank.dat"), "new bank\r\n");
        struct stat after {};
        ASSERT_EQ(::stat(path.c_str(), &after), 0);
        // A new inode number shows that another file now stands at the name, so the attributes
        // checked below must have been carried over to it.
        EXPECT_NE(after.st_ino, before.st_ino);
        EXPECT_EQ(after.st_mode, before.st_mode);
        EXPECT_EQ(after.st_uid, 1234u);
        EXPECT_EQ(after.st_gid, 2345u);
        char value[256];
        const ssize_t origin = ::getxattr(path.c_str(), "user.origin", value, sizeof value);
        // getxattr returns -1 on failure and does not end the value with a null. Clamping to 0
        // turns a lost attribute into an empty string that fails the comparison, where -1 cast to
        // size_t would ask for a huge length.
        EXPECT_EQ(std::string(value, static_cast<std::size_t>(std::max<ssize_t>(origin, 0))), "teacher");
        const ssize_t length = ::getxattr(path.c_str(), "system.posix_acl_access", value, sizeof value);
        EXPECT_EQ(std::string(value, static_cast<std::size_t>(std::max<ssize_t>(length, 0))), acl);
        EXPECT_EQ(Names(), std::set<std::string>{"bank.dat"});
    }
}

// As editors do: a file without write permission is not replaced, though
// the folder would allow it (and root may write anything).
TEST_F(OutputFolder, ReadOnlyFileIsRefusedAndKept)
{
    Make("bank.dat", "old bank\r\n");
    ::chmod(Path("bank.dat").c_str(), 0444);
    // The message matters as well as the type, so the exception is caught by hand; ADD_FAILURE
    // covers the case where nothing is thrown.
    try {
        OutputFile::Replacing(Path("bank.dat"));
        ADD_FAILURE() << "a read-only file was taken";
    } catch (const OutputError &error) {
        EXPECT_NE(std::string(error.what()).find("the file is read-only"), std::string::npos) << error.what();
    }
    EXPECT_EQ(Read("bank.dat"), "old bank\r\n");
    EXPECT_EQ(fs::status(Path("bank.dat")).permissions(), fs::perms(0444));
    EXPECT_EQ(Names(), std::set<std::string>{"bank.dat"});
}

// A name as long as the system allows still has room for the temporary
// file beside it, named or not.
TEST_F(OutputFolder, LongestLegalNameCanBeWritten)
{
    const std::string name(249, 'q');
    Make(name, "old");
    for (const ReplaceOptions::Temporary temporary : BothTemporaries) {
        OutputFile output = OutputFile::Replacing(Path(name), temporary);
        output.Write("new");
        output.Commit();
        EXPECT_EQ(Read(name), "new");
        EXPECT_EQ(Names(), std::set<std::string>{name});
    }
}

// Where the file system has no unnamed files, the named temporary file is
// removed when a signal ends the run, and the old file stays.
TEST_F(OutputFolder, SignalRemovesTheNamedTemporaryFile)
{
    Make("bank.dat", "old bank\r\n");
    for (const int signal : {SIGINT, SIGTERM}) {
        // The block runs in a child process, so the signal ends only that child and the folder is
        // checked from the parent. Death by signal runs no destructors, so the cleanup cannot come
        // from the end of output's scope. KilledBySignal also demands that the child die of the
        // signal itself; exit codes 3 and 4 would tell a missing temporary file from a signal that
        // was survived.
        EXPECT_EXIT(
            {
                OutputFile output = OutputFile::Replacing(Path("bank.dat"), ReplaceOptions::Temporary::Named);
                output.Write(std::string(1 << 20, 'x'));
                if (Names().size() != 2)
                    std::_Exit(3); // the temporary file is not there to remove
                std::raise(signal);
                std::_Exit(4);
            },
            ::testing::KilledBySignal(signal), "");
        EXPECT_EQ(Read("bank.dat"), "old bank\r\n");
        EXPECT_EQ(Names(), std::set<std::string>{"bank.dat"});
    }
}

TEST(OutputNames, DescriptorNamesAreTheDescriptorsThemselves)
{
    const std::string own = "/proc/" + std::to_string(::getpid()) + "/fd/7";
    // The refused names have no digits, something after the digits, a sign, another process's
    // number, no leading slash, or a different folder.
    const std::pair<std::string, std::optional<int>> cases[] = {
        {"/dev/stdout", 1}, {"/dev/stderr", 2}, {"/dev/fd/1", 1}, {"/proc/self/fd/1", 1}, {"/proc/self/fd/12", 12},
        {"/proc/thread-self/fd/3", 3}, {own, 7}, {"/dev/fd/", std::nullopt}, {"/dev/fd/1x", std::nullopt}, {"/dev/fd/-1", std::nullopt},
        {"/proc/1/fd/1", std::nullopt}, {"dev/stdout", std::nullopt}, {"/tmp/stdout", std::nullopt}};
    for (const auto &[name, descriptor] : cases)
        EXPECT_EQ(DescriptorNamed(name), descriptor) << name;
}

// A device is written into, never replaced: /dev/full refuses the bytes,
// and stays the device it was.
TEST(OutputDevice, FullDeviceFailsAtCommitAndStaysADevice)
{
    OutputFile output = OutputFile::Replacing("/dev/full");
    output.Write("bank\r\n");
    // The write of these few bytes must pass without an exception; the device's refusal has to
    // surface at Commit at the latest, or the caller would take lost output for saved.
    EXPECT_THROW(output.Commit(), OutputError);
    struct stat status {};
    ASSERT_EQ(::stat("/dev/full", &status), 0);
    EXPECT_TRUE(S_ISCHR(status.st_mode));
}

TEST(OutputDevice, NullDeviceTakesTheOutput)
{
    OutputFile output = OutputFile::Replacing("/dev/null");
    output.Write("bank\r\n");
    // The null device discards what it is given, so there is nothing to read back: success means
    // that Commit does not throw and that the name still leads to a character device.
    EXPECT_NO_THROW(output.Commit());
    struct stat status {};
    ASSERT_EQ(::stat("/dev/null", &status), 0);
    EXPECT_TRUE(S_ISCHR(status.st_mode));
}

} // namespace
