/*
 * Checks that a data folder serves one host at a time, that unusable folders are refused with a
 * clear message, and that claiming a folder clears out abandoned temporary files. RefusalOf claims
 * a folder directly and turns a refusal into text, while HostOn goes through a whole TestHost. The
 * first test holds the lock in a forked child, to cover a claim from another process.
 */
#include <gtest/gtest.h>

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "Engine/Storage/DataFolderLock.h"
#include "Engine/Testing/TestHost.h"
#include "support/BadFiles.h"
#include "support/TempFolder.h"

using Engine::DataFolderError;
using Engine::DataFolderLock;

namespace {

// Gives the refusal message, or an empty string if the claim succeeded. A successful claim is
// released again before returning.
std::string RefusalOf(const std::filesystem::path& folder) {
    try {
        DataFolderLock lock(folder);
    } catch (const DataFolderError& e) {
        return e.what();
    }
    return "";
}

std::unique_ptr<Engine::TestHost> HostOn(const std::filesystem::path& folder) {
    auto options = Engine::TestHost::DefaultOptions();
    options.dataPath = folder;
    return std::make_unique<Engine::TestHost>(options);
}

TEST(DataFolderLock, ASecondHostOnAFolderInUseIsRefusedUntilTheFirstEnds) {
    TestSupport::TempFolder scratch("storage-tests");
    auto folder = scratch.Path() / "data";
    int ready[2];
    ASSERT_EQ(::pipe(ready), 0);
    pid_t holder = ::fork();
    ASSERT_GE(holder, 0);
    if (holder == 0) {
        // The byte is sent after the lock is taken, and the parent blocks on reading it, so the
        // parent's attempt cannot run too early.
        DataFolderLock lock(folder);
        char c = 1;
        if (::write(ready[1], &c, 1) != 1) ::_exit(3);
        // Keeps the lock held until the process is killed.
        for (;;) ::pause();
    }
    char c = 0;
    ASSERT_EQ(::read(ready[0], &c, 1), 1);
    ::close(ready[0]);
    ::close(ready[1]);

    try {
        HostOn(folder);
        ADD_FAILURE() << "a second host started on a folder in use";
    } catch (const DataFolderError& e) {
        EXPECT_EQ(std::string(e.what()), "The data folder " + folder.string() + " is in use by another running host.");
    }
    // A host whose start failed must not stay registered as the current one.
    EXPECT_EQ(Engine::Host::Current(), nullptr);

    ::kill(holder, SIGKILL);  // the system drops the lock of a killed process
    ::waitpid(holder, nullptr, 0);
    // The child has been waited for, so it is gone and its lock with it by the time this claim is
    // made.
    auto host = HostOn(folder);
    EXPECT_NE(RefusalOf(folder).find("is in use"), std::string::npos);  // also within one process
    host.reset();
    EXPECT_EQ(RefusalOf(folder), "");
}

TEST(DataFolderLock, AFolderThatCannotBeCreatedOrWrittenIsRefusedNamingIt) {
    TestSupport::TempFolder scratch("storage-tests");
    std::ofstream(scratch.Path() / "file") << "x";
    std::filesystem::create_directories(scratch.Path() / "read-only");
    // Read and execute without write: the folder can be entered and listed, but nothing can be
    // created in it.
    std::filesystem::permissions(scratch.Path() / "read-only",
                                 std::filesystem::perms::owner_read | std::filesystem::perms::owner_exec);
    struct Case {
        std::filesystem::path folder;
        std::string why;
    };
    const Case cases[] = {
        {scratch.Path() / "file", "is not a folder"},
        {scratch.Path() / "file" / "data", "cannot be created"},
        {scratch.Path() / "read-only", "cannot be written: Could not create"},
        {scratch.Path() / "read-only" / "data", "cannot be created"},
    };
    TestSupport::ObeyFileModes modes;
    for (const auto& c : cases) {
        // rfind with position 0 can match at the very start alone, so this is a prefix test. The
        // rest of the message is left open.
        EXPECT_EQ(RefusalOf(c.folder).rfind("The data folder " + c.folder.string() + " " + c.why, 0), 0u)
            << RefusalOf(c.folder);
    }
}

// What goes is a plain file named as a non-empty name, ".tmp-", a number, "-" and a number. A
// missing or non-numeric part, an empty name before ".tmp-", or being a folder keeps the entry.
TEST(DataFolderLock, ClaimingRemovesTheTemporaryFilesOfKilledWritesAndNothingElse) {
    TestSupport::TempFolder scratch("storage-tests");
    struct Entry {
        const char* name;
        bool folder;
        bool kept;
    };
    const Entry entries[] = {
        {"record.tmp-4123-7", false, false},  {"PlayerPrefs.dat.tmp-1-0", false, false},
        {"record", false, true},              {"record.bad-1", false, true},
        {"record.tmp-", false, true},         {"record.tmp-12", false, true},
        {"record.tmp-x-1", false, true},      {".tmp-1-2", false, true},
        {"cache.tmp-1-2", true, true},
    };
    for (const auto& e : entries) {
        if (e.folder) std::filesystem::create_directories(scratch.Path() / e.name);
        else std::ofstream(scratch.Path() / e.name) << "x";
    }
    { DataFolderLock lock(scratch.Path()); }
    for (const auto& e : entries) EXPECT_EQ(std::filesystem::exists(scratch.Path() / e.name), e.kept) << e.name;
    EXPECT_FALSE(std::filesystem::exists(scratch.Path() / ".write-check"));
}

}  // namespace
