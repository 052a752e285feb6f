/*
 * Exercises AtomicFile under concurrent writers, size limits, a pipe in place of a file, and the
 * renaming of files out of the way. The first test forks child processes that overwrite one target
 * in a loop while the parent reads it back. The other tests run in a single process, and each
 * works in a temporary folder of its own.
 */
#include <gtest/gtest.h>

#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <string>
#include <system_error>

#include "Engine/Core/FileRead.h"
#include "Engine/Storage/AtomicFile.h"
#include "support/TempFolder.h"

using Engine::AtomicFile;

namespace {

// Returns the child's process id, or -1 if the fork failed. The child stays in the loop until it
// is killed, so it does not go on to run the parent's test code.
pid_t WriteForever(const std::filesystem::path& target, const std::string& bytes) {
    pid_t child = ::fork();
    if (child == 0) {
        for (;;) {
            try {
                AtomicFile::Write(target, bytes);
            } catch (...) {
                ::_exit(3);
            }
        }
    }
    return child;
}

// The two contents differ in length and letter, so a mixture such as 70000 b's followed by a's
// would match neither and count as torn.
TEST(AtomicFile, TwoProcessesWritingOneFileNeverTearIt) {
    TestSupport::TempFolder scratch("storage-tests");
    auto target = scratch.Path() / "record";
    const std::string longer(200000, 'a');
    const std::string shorter(70000, 'b');
    // The target must exist before the first read, since ReadAll throws for an absent file.
    AtomicFile::Write(target, shorter);
    pid_t first = WriteForever(target, longer);
    pid_t second = WriteForever(target, shorter);
    ASSERT_GT(first, 0);
    ASSERT_GT(second, 0);

    int torn = 0;
    int seen[2] = {0, 0};
    auto until = std::chrono::steady_clock::now() + std::chrono::seconds(2);
    while (std::chrono::steady_clock::now() < until) {
        std::string bytes = AtomicFile::ReadAll(target);
        if (bytes == longer) ++seen[0];
        else if (bytes == shorter) ++seen[1];
        else ++torn;
    }
    for (pid_t child : {first, second}) {
        ::kill(child, SIGKILL);
        int status = 0;
        ::waitpid(child, &status, 0);
        // Ended by the signal means the child was still writing; a writer that met an exception
        // would have exited with code 3 instead.
        EXPECT_TRUE(WIFSIGNALED(status)) << "a writer failed";
    }
    EXPECT_EQ(torn, 0);
    // The file starts with the shorter content, so seeing the longer one shows that a child's
    // write reached the reader.
    EXPECT_GT(seen[0], 0);
    EXPECT_GT(seen[1], 0);
}

TEST(AtomicFile, ReadAllRefusesWhatIsTooLongOrNotAFileWithoutWaiting) {
    TestSupport::TempFolder scratch("storage-tests");
    AtomicFile::Write(scratch.Path() / "record", "12345");
    // The limit is inclusive: 5 bytes pass a limit of 5 and fail a limit of 4.
    EXPECT_EQ(AtomicFile::ReadAll(scratch.Path() / "record", 5), "12345");
    try {
        AtomicFile::ReadAll(scratch.Path() / "record", 4);
        ADD_FAILURE() << "read past the bound";
    } catch (const Engine::FileTooLargeError& e) {
        EXPECT_EQ(e.code(), std::errc::file_too_large);
        EXPECT_EQ(e.Size(), 5u);
        EXPECT_EQ(e.Limit(), 4u);
        EXPECT_NE(std::string(e.what()).find("record (5 bytes, more than the 4 allowed)"), std::string::npos)
            << e.what();
        EXPECT_EQ(e.Describe("The record", "bytes a record may be"),
                  "The record (" + (scratch.Path() / "record").string() + ") is 5 bytes, more than the 4 bytes a record may be.");
    }
    // A named pipe nobody writes would block an ordinary open for ever.
    ASSERT_EQ(::mkfifo((scratch.Path() / "pipe").c_str(), 0644), 0);
    EXPECT_THROW(AtomicFile::ReadAll(scratch.Path() / "pipe"), std::system_error);
}

// With bad-1 taken, the first move gets bad-2 and the next bad-3. The numbering skips existing
// names instead of overwriting them.
TEST(AtomicFile, MoveAsideTakesTheFirstFreeNameAndReplacesNothing) {
    TestSupport::TempFolder scratch("storage-tests");
    auto target = scratch.Path() / "record";
    AtomicFile::Write(scratch.Path() / "record.bad-1", "earlier");
    AtomicFile::Write(target, "first");
    EXPECT_EQ(AtomicFile::MoveAside(target, "bad"), scratch.Path() / "record.bad-2");
    std::filesystem::create_directories(target);  // a folder in the file's place moves too
    EXPECT_EQ(AtomicFile::MoveAside(target, "bad"), scratch.Path() / "record.bad-3");
    EXPECT_FALSE(std::filesystem::exists(target));
    EXPECT_EQ(AtomicFile::ReadAll(scratch.Path() / "record.bad-1"), "earlier");
    EXPECT_EQ(AtomicFile::ReadAll(scratch.Path() / "record.bad-2"), "first");
    EXPECT_TRUE(std::filesystem::is_directory(scratch.Path() / "record.bad-3"));
    EXPECT_THROW(AtomicFile::MoveAside(target, "bad"), std::system_error);  // nothing there
}

}  // namespace
