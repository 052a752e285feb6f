/*
 * Kills a saving process at random moments and checks that the file left on disk is whole. Each
 * round forks a child that saves without end, sends it SIGKILL after a pause, waits for it, and
 * then decodes the file in the parent. In the first test the child uses the host it inherits
 * through fork; in the second it starts its own, so that another process holds the folder while
 * the parent tries to start a second host.
 */
#include <gtest/gtest.h>

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <random>
#include <string>
#include <vector>

#include "DataTestSupport.h"
#include "Engine/Storage/DataFolderLock.h"
#include "Engine/Storage/PlayerPrefs.h"
#include "Scripts/Data/Storage.h"

namespace {

// Each save writes a different number of equal lines; a torn file would show fewer lines than
// its count, or lose the closing text.
struct Journal {
    int32_t Count = 0;
    std::vector<std::string> Lines;
    std::string End;
    static constexpr auto SaveMembers() {
        using namespace Geartide::Data::Codec;
        return Members<Journal>(Member(1, &Journal::Count, Required), Member(2, &Journal::Lines),
                                Member(3, &Journal::End));
    }
};

Journal Make(int n) {
    Journal j;
    // Counts run from 1 to 400 and letters from a to z: n = 399 gives 400 lines of j, n = 400
    // gives 1 line of k. Neighbouring saves differ in letter, so a mix of two would show.
    j.Count = n % 400 + 1;
    j.Lines.assign(static_cast<std::size_t>(j.Count), std::string(20, static_cast<char>('a' + n % 26)));
    j.End = "end";
    return j;
}

[[noreturn]] void SaveForever() {
    for (int n = 1;; ++n) Geartide::Data::Storage::SaveData(Make(n), "journal");
}

TEST(SaveStorageKill, AProcessKilledWhileSavingLeavesTheOldOrTheNewFile) {
    DataTests::DataFolder folder;
    auto host = folder.StartHost();
    // Puts a whole file in place first, so there is one to read after each kill even if the child
    // never finished a save.
    Geartide::Data::Storage::SaveData(Make(0), "journal");
    auto path = folder.Path() / "journal";

    std::mt19937 random(20260115);
    std::uniform_int_distribution<int> pause(0, 15000);  // microseconds before the kill
    std::string previous = Engine::AtomicFile::ReadAll(path);
    int changes = 0;
    for (int round = 0; round < 200; ++round) {
        pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) SaveForever();
        ::usleep(static_cast<useconds_t>(pause(random)));
        ::kill(child, SIGKILL);
        int status = 0;
        // Besides giving the status, the wait makes sure the child is gone before its file is
        // read.
        ASSERT_EQ(::waitpid(child, &status, 0), child);
        ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << "the saver stopped by itself";

        std::string bytes = Engine::AtomicFile::ReadAll(path);
        Journal j;
        ASSERT_NO_THROW(j = Geartide::Data::Codec::Decode<Journal>(bytes)) << "round " << round;
        ASSERT_EQ(j.Lines.size(), static_cast<std::size_t>(j.Count)) << "round " << round;
        ASSERT_EQ(j.End, "end") << "round " << round;
        for (const auto& line : j.Lines) ASSERT_EQ(line, j.Lines.front());
        // Each child begins again at n = 1, so a round can end on the same bytes as the one
        // before; the limit at the end is therefore well under the 200 rounds.
        if (bytes != previous) ++changes;
        previous = std::move(bytes);
        for (const auto& name : folder.Files()) {
            EXPECT_TRUE(name == "journal" || Engine::AtomicFile::IsTemporaryName(name)) << name;
        }
    }
    // The saver really was interrupted at work, not before it started.
    EXPECT_GT(changes, 50);
}

// A second host on a folder that a saving host holds is refused; the saver, killed at any moment,
// leaves every file whole, and the next host starts on them.
TEST(SaveStorageKill, ASecondHostIsRefusedAndEveryFileDecodesAfterTheFirstIsKilled) {
    DataTests::DataFolder folder;
    std::mt19937 random(20260116);
    std::uniform_int_distribution<int> pause(0, 15000);
    int changes = 0;
    std::string previous;
    for (int round = 0; round < 60; ++round) {
        int ready[2];
        ASSERT_EQ(::pipe(ready), 0);
        pid_t first = ::fork();
        ASSERT_GE(first, 0);
        if (first == 0) {
            auto host = folder.StartHost();
            char c = 1;
            // The byte is sent once the host is up, so the parent's attempt comes while the folder
            // is held. _exit ends the child without running the test program's cleanup.
            if (::write(ready[1], &c, 1) != 1) ::_exit(3);
            for (int n = 1;; ++n) {
                Geartide::Data::Storage::SaveData(Make(n), "journal");
                Engine::PlayerPrefs::SetInt("saves", n);
                Engine::PlayerPrefs::Save();
            }
        }
        char c = 0;
        ASSERT_EQ(::read(ready[0], &c, 1), 1);
        ::close(ready[0]);
        ::close(ready[1]);
        try {
            folder.StartHost();
            ADD_FAILURE() << "round " << round << ": a second host started";
        } catch (const Engine::DataFolderError& e) {
            EXPECT_NE(std::string(e.what()).find(folder.Path().string()), std::string::npos) << e.what();
        }
        ::usleep(static_cast<useconds_t>(pause(random)));
        ::kill(first, SIGKILL);
        int status = 0;
        ASSERT_EQ(::waitpid(first, &status, 0), first);
        ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << "the saver stopped by itself";

        // Has to start on the folder just as the kill left it, and once it is up no temporary file
        // may remain, unlike in the first test. It lasts until the end of the round, which frees
        // the folder for the next child.
        auto host = folder.StartHost();
        for (const auto& name : folder.Files()) {
            EXPECT_TRUE(name == "journal" || name == Engine::PlayerPrefs::FileName) << "round " << round << ": " << name;
        }
        if (!std::filesystem::exists(folder.Path() / "journal")) continue;  // killed before its first save
        std::string bytes = Engine::AtomicFile::ReadAll(folder.Path() / "journal");
        Journal j;
        ASSERT_NO_THROW(j = Geartide::Data::Codec::Decode<Journal>(bytes)) << "round " << round;
        ASSERT_EQ(j.Lines.size(), static_cast<std::size_t>(j.Count)) << "round " << round;
        ASSERT_EQ(j.End, "end") << "round " << round;
        // The value is not needed; the read comes first so that a complaint about the preferences
        // file would be in the log when it is checked.
        Engine::PlayerPrefs::GetInt("saves");
        EXPECT_FALSE(host->HasLog("[PlayerPrefs]")) << "round " << round;
        if (bytes != previous) ++changes;
        previous = std::move(bytes);
    }
    EXPECT_GT(changes, 20);
}

}  // namespace
