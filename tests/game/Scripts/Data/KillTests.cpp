#include <gtest/gtest.h>

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <random>
#include <string>
#include <vector>

#include "DataTestSupport.h"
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
        ASSERT_EQ(::waitpid(child, &status, 0), child);
        ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << "the saver stopped by itself";

        std::string bytes = Engine::AtomicFile::ReadAll(path);
        Journal j;
        ASSERT_NO_THROW(j = Geartide::Data::Codec::Decode<Journal>(bytes)) << "round " << round;
        ASSERT_EQ(j.Lines.size(), static_cast<std::size_t>(j.Count)) << "round " << round;
        ASSERT_EQ(j.End, "end") << "round " << round;
        for (const auto& line : j.Lines) ASSERT_EQ(line, j.Lines.front());
        if (bytes != previous) ++changes;
        previous = std::move(bytes);
        for (const auto& name : folder.Files()) EXPECT_TRUE(name == "journal" || name == "journal.tmp") << name;
    }
    // The saver really was interrupted at work, not before it started.
    EXPECT_GT(changes, 50);
}

}  // namespace
