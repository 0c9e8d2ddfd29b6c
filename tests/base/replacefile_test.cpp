// The one way a file is replaced, on real files and by both ways of making
// the temporary file (the named one is what file systems without unnamed
// files get): the name holds the old file until Commit and the new one
// after, nothing is left beside it, and what stood at the name is replaced,
// never written through.

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <filesystem>
#include <set>
#include <string>
#include <system_error>

#include "base/replacefile.h"
#include "filefolder.h"

namespace {

namespace fs = std::filesystem;

class Replacement : public FileFolder, public ::testing::WithParamInterface<ReplaceOptions::Temporary>
{
protected:
    // As the answer review report has it: nothing of the old file kept.
    ReplaceOptions Options() const { return {.NewFileMode = 0644, .Make = GetParam()}; }
    bool Named() const { return GetParam() == ReplaceOptions::Temporary::Named; }

    mode_t Mode(const std::string &name) const
    {
        struct stat status {};
        EXPECT_EQ(::lstat(Path(name).c_str(), &status), 0) << name;
        return status.st_mode & 07777;
    }
};

INSTANTIATE_TEST_SUITE_P(BothTemporaries, Replacement,
                         ::testing::Values(ReplaceOptions::Temporary::UnnamedWherePossible,
                                           ReplaceOptions::Temporary::Named),
                         [](const auto &info) {
                             return info.param == ReplaceOptions::Temporary::Named ? "Named" : "Unnamed";
                         });

TEST_P(Replacement, OldFileStaysUntilCommitAndNothingIsLeftBeside)
{
    Make("report.txt", "old");
    {
        FileReplacement file(Path("report.txt"), Options());
        file.Write("half");
        EXPECT_EQ(Read("report.txt"), "old");
        EXPECT_EQ(Names().size(), Named() ? 2u : 1u);
    }
    EXPECT_EQ(Read("report.txt"), "old");
    EXPECT_EQ(Names(), std::set<std::string>{"report.txt"});

    FileReplacement file(Path("report.txt"), Options());
    file.Write("new ");
    file.Write("report");
    file.Commit();
    EXPECT_EQ(Read("report.txt"), "new report");
    EXPECT_EQ(Names(), std::set<std::string>{"report.txt"});
}

// The mode of a new file is the one asked for less the process's file
// creation mask, which the system applies and which stays as it was.
TEST_P(Replacement, NewFileGetsItsModeThroughTheMask)
{
    Make("old.txt", "old");
    ASSERT_EQ(::chmod(Path("old.txt").c_str(), 0600), 0);
    const mode_t mask = ::umask(027);
    for (const std::string name : {"new.txt", "old.txt"}) {
        FileReplacement file(Path(name), Options());
        file.Commit();
    }
    EXPECT_EQ(::umask(mask), 027u);
    EXPECT_EQ(Mode("new.txt"), 0640u);
    EXPECT_EQ(Mode("old.txt"), 0640u);
}

// Kept, the old file's mode is the new one's; until then the copy is the
// owner's alone.
TEST_P(Replacement, KeptModeComesWithCommit)
{
    Make("bank.dat", "old");
    ASSERT_EQ(::chmod(Path("bank.dat").c_str(), 0604), 0);
    ReplaceOptions options = Options();
    options.KeepAttributes = true;
    FileReplacement file(Path("bank.dat"), options);
    if (Named()) {
        ASSERT_EQ(Names().size(), 2u); // the bank and its temporary
        for (const std::string &name : Names()) {
            if (name != "bank.dat") {
                EXPECT_EQ(Mode(name), 0600u) << name;
            }
        }
    }
    file.Commit();
    EXPECT_EQ(Mode("bank.dat"), 0604u);
}

TEST_P(Replacement, WhatStandsAtTheNameIsReplacedNotWrittenThrough)
{
    Make("bank.dat", "bank");
    fs::create_symlink(Path("bank.dat"), Path("symbolic"));
    fs::create_hard_link(Path("bank.dat"), Path("hard"));
    fs::create_symlink(Path("absent"), Path("dangling"));
    ASSERT_EQ(::mkfifo(Path("pipe").c_str(), 0644), 0);
    for (const std::string name : {"symbolic", "hard", "dangling", "pipe"}) {
        FileReplacement file(Path(name), Options());
        file.Write("report");
        file.Commit();
        EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(Path(name)))) << name;
        EXPECT_EQ(Read(name), "report") << name;
    }
    EXPECT_EQ(Read("bank.dat"), "bank");
    EXPECT_EQ(fs::hard_link_count(Path("bank.dat")), 1u);
    EXPECT_EQ(Names(), (std::set<std::string>{"bank.dat", "dangling", "hard", "pipe", "symbolic"}));
}

// A folder at the name cannot be replaced: the error is the system's, and
// the temporary file goes with the replacement.
TEST_P(Replacement, FailedCommitLeavesWhatWasThere)
{
    fs::create_directory(Path("report.txt"));
    try {
        FileReplacement file(Path("report.txt"), Options());
        file.Write("report");
        file.Commit();
        ADD_FAILURE() << "a folder was replaced";
    } catch (const std::system_error &error) {
        EXPECT_EQ(error.code().value(), EISDIR);
    }
    EXPECT_TRUE(fs::is_directory(Path("report.txt")));
    EXPECT_EQ(Names(), std::set<std::string>{"report.txt"});
}

TEST_P(Replacement, MissingFolderIsTheSystemsError)
{
    try {
        FileReplacement file(Path("missing/report.txt"), Options());
        ADD_FAILURE() << "made a file in a missing folder";
    } catch (const std::system_error &error) {
        EXPECT_EQ(error.code().value(), ENOENT);
    }
}

// A signal that ends the run leaves no temporary file: a named one is
// removed, and the old file stays.
TEST_P(Replacement, SignalLeavesNoTemporaryFile)
{
    Make("bank.dat", "old bank");
    ReplaceOptions options = Options();
    options.RemoveOnSignal = true;
    for (const int signal : {SIGINT, SIGTERM, SIGHUP}) {
        EXPECT_EXIT(
            {
                FileReplacement file(Path("bank.dat"), options);
                file.Write(std::string(1 << 20, 'x'));
                if (Names().size() != (Named() ? 2u : 1u))
                    std::_Exit(3);
                std::raise(signal);
                std::_Exit(4);
            },
            ::testing::KilledBySignal(signal), "");
        EXPECT_EQ(Read("bank.dat"), "old bank");
        EXPECT_EQ(Names(), std::set<std::string>{"bank.dat"});
    }
}

} // namespace
