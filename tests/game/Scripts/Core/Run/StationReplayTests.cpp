// A run of the shipped station is a function of its seed: two hosts in one process, one after the
// other, from the same seed, save the same bytes in every file; another seed saves other bytes.
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <map>
#include <string>

#include "Engine/Storage/AtomicFile.h"
#include "Scripts/Core/Staff/AssistantsSystem.h"
#include "Scripts/Data/CoreDataManager.h"
#include "support/StationDriver.h"

namespace {

using namespace Geartide;

struct StationRun {
    // Every file of the data folder at the end, by its path in the folder.
    std::map<std::string, std::string> files;
    std::string walletFile;
    int32_t bucksAtStart = 0;
    int32_t bucksAtEnd = 0;
    std::string error;
};

// A returning player's station with a mechanic: the player walks to the desk pad and registers
// clients until the first payment is in the wallet, and the station runs on for ten seconds.
StationRun RunStation(int32_t seed) {
    StationRun run;
    Engine::HostOptions options = Engine::TestHost::DefaultOptions();
    options.randomSeed = seed;
    TestSupport::ShippedServicesHost host(options, true);
    TestSupport::StationDriver driver(host);
    auto fail = [&](std::string what) {
        run.error = std::move(what);
        return run;
    };
    if (!driver.StartServices()) return fail("no data service");
    driver.Data()->Core()->OnRoomUpgraded("RestRoom", 1);
    driver.Data()->Core()->OnAssistantUpgraded("Mechanic", 1, AgentType::Mechanic, SkinViewId::Man_Mechanic_1);
    if (!driver.RunCore(run.error)) return run;
    run.bucksAtStart = driver.Bucks();
    if (!driver.Wait([&] { return driver.FirstClient() != nullptr; }, 300)) return fail("no client comes");
    if (!driver.WalkTo(driver.RouteToDesk())) return fail("the player does not reach the desk pad");
    if (!driver.Wait([&] { return driver.Bucks() > run.bucksAtStart; }, 3600)) return fail("no payment reaches the wallet");
    host.RunFrames(600);
    run.bucksAtEnd = driver.Bucks();
    run.walletFile = driver.Data()->Player()->RelativeFilePath();
    for (const auto& entry : std::filesystem::recursive_directory_iterator(host.DataPath()))
        if (entry.is_regular_file())
            run.files[std::filesystem::relative(entry.path(), host.DataPath()).string()] = Engine::AtomicFile::ReadAll(entry.path());
    // The bought rest room is at its top level: its next one is not in this location's graph.
    for (const auto& entry : host.Log())
        if ((entry.type == Engine::LogType::Error || entry.type == Engine::LogType::Exception) &&
            entry.message != "Room node [RestRoom:2] not found!")
            return fail("logged: " + entry.message);
    return run;
}

TEST(StationReplay, TwoRunsFromOneSeedSaveTheSameBytesAndAnotherSeedOthers) {
    const StationRun first = RunStation(20260115);
    ASSERT_EQ(first.error, "");
    const StationRun second = RunStation(20260115);
    ASSERT_EQ(second.error, "");
    const StationRun other = RunStation(7);
    ASSERT_EQ(other.error, "");

    // The runs saved what play changed: the wallet's file holds the payments.
    ASSERT_FALSE(first.files.empty()) << "nothing saved";
    ASSERT_EQ(first.files.count(first.walletFile), 1u) << first.walletFile;
    EXPECT_GT(first.bucksAtEnd, first.bucksAtStart);
    EXPECT_EQ(second.bucksAtEnd, first.bucksAtEnd);

    int compared = 0;
    for (const auto& [name, bytes] : first.files) {
        SCOPED_TRACE(name);
        auto same = second.files.find(name);
        ASSERT_NE(same, second.files.end()) << "missing from the second run";
        EXPECT_EQ(same->second, bytes) << "differs in the second run";
        ++compared;
    }
    EXPECT_EQ(second.files.size(), first.files.size()) << "the second run saved files the first did not";
    EXPECT_GT(compared, 1);

    // The masked numbers draw their offsets from the seed: another seed shows in the bytes.
    int differing = 0;
    for (const auto& [name, bytes] : first.files) {
        auto there = other.files.find(name);
        differing += there == other.files.end() || there->second != bytes;
    }
    EXPECT_GT(differing, 0);
    ASSERT_EQ(other.files.count(first.walletFile), 1u);
    EXPECT_NE(other.files.at(first.walletFile), first.files.at(first.walletFile));
}

}  // namespace
