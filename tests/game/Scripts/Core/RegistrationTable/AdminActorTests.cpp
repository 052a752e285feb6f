// The desk administrator filling registrations by himself on world time.
#include <memory>
#include <optional>
#include <vector>

#include <gtest/gtest.h>

#include "Engine/Scene/SceneObject.h"
#include "Scripts/Core/RegistrationTable/AdminActor.h"
#include "Scripts/Core/Systems/UpdateSystem/UpdateSystem.h"
#include "Scripts/GameTypes.h"
#include "Scripts/Pool/CorePool.h"
#include "Scripts/Pool/GamePools.h"
#include "Scripts/Pool/PoolKeys.h"
#include "Scripts/Services/Services.h"
#include "World/World.h"
#include "support/ConfigsTestSupport.h"
#include "support/EngineTest.h"
#include "support/TypeRegistration.h"

namespace {

using Geartide::AdminActor;

// Exact in binary, so that the sums of progress are too.
constexpr float Step = 0.125f;

// Each speed becomes one level entry, in list order, under the single "Admin" key: {1.0, 0.25}
// gives two entries, the second with a _workSpeed of 0.25.
nlohmann::json AdminLevels(const std::vector<float>& workSpeeds) {
    nlohmann::json levels = nlohmann::json::array();
    for (float speed : workSpeeds) levels.push_back({{"_workSpeed", speed}});
    return {{"_agents", {{"_dictionary", {{{"Key", "Admin"}, {"Value", levels}}}}}}};
}

// An administrator in a world ticked by its update system, over configs the test gives.
class AdminActorTest : public TestSupport::EngineTest {
protected:
    // The types and pools are in place before the host boots. The update system is kept because
    // the tests step it by hand instead of running host frames for world time.
    AdminActorTest() {
        TestSupport::RegisterTypes(&Geartide::RegisterTypes);
        Geartide::GamePools::Install(host);
        host.BootEmpty();
        updates = world.AddSystem<Geartide::UpdateSystem>();
    }
    ~AdminActorTest() override { world.Dispose(); }

    // With no admin levels the config has none for him. Taken from the shipped pool, as a desk does.
    AdminActor* AddAdmin(std::optional<std::vector<float>> workSpeeds = std::nullopt) {
        // Assigning here destroys the previous config service, so a test that calls this twice
        // must first unregister the old one, as the case loop below does at its end.
        configs = std::make_unique<TestSupport::ScriptedConfigsService>();
        configs->Serve("c0000000000000000000000000000010", "SkinsViewConfig", nlohmann::json::object(), false);
        // Without speeds the config is served as an empty object, which differs from an "Admin"
        // key with an empty list.
        configs->Serve("c0000000000000000000000000000011", "AssistantsConfig",
                       workSpeeds ? AdminLevels(*workSpeeds) : nlohmann::json::object(), false);
        Geartide::Tools::Services::RegisterService(*configs);
        Brannock::Progresses progresses;
        auto started = configs->OnRegistered(progresses);
        host.RunUntil([&] { return started.IsCompleted(); }, 10);
        started.Result();
        auto* admin = Brannock::ObjectPool::CorePool::Get<AdminActor>(Geartide::PoolKeys::StaffActor(Geartide::AgentType::Admin));
        EXPECT_NE(admin, nullptr);
        // A function that returns a value cannot use ASSERT, so a null from the pool is recorded
        // as a failure and a bare actor takes its place, which keeps the lines below from
        // dereferencing null.
        if (!admin) admin = Engine::SceneObject::Create("Admin")->AddComponent<AdminActor>();
        auto added = world.AddActor(admin);
        host.RunUntil([&] { return added.IsCompleted(); }, 10);
        added.Result();
        // The counter is shared by all administrators a test adds and is not reset between them,
        // so readers compare it with an earlier value.
        admin->WorkFinished.Subscribe([this] { ++finished; });
        return admin;
    }
    // Ticks until the registration finishes; the world time it took, or nothing within 10 s.
    std::optional<float> TimeToFinish() {
        const int before = finished;
        // Counting from 1 makes the result include the step that finishes: a finish on the 16th
        // step gives 16 * 0.125 = 2 s. The limit of 100 steps is 12.5 s of world time.
        for (int frame = 1; frame <= 100; ++frame) {
            updates->ManualUpdate(Step);
            if (finished > before) return frame * Step;
        }
        return std::nullopt;
    }

    // Declared before the world, so it is destroyed after it, and actors never outlive the configs
    // they were started with.
    std::unique_ptr<TestSupport::ScriptedConfigsService> configs;
    Brannock::World world;
    Geartide::UpdateSystem* updates = nullptr;
    int finished = 0;
};

// Each case runs a fresh administrator through one whole registration and reads the time from the
// number of steps.
TEST_F(AdminActorTest, ARegistrationTakesTheTimeOfHisWorkSpeed) {
    struct Case {
        std::optional<std::vector<float>> workSpeeds;
        float seconds;
    };
    // The time is 1 / speed: 0.5 a second needs 16 steps of 0.125 s, 0.25 needs 32 and 1.0 needs
    // 8.
    const Case cases[] = {
        {std::nullopt, 2.0f},        // no tuning: half a registration a second
        {{{1.0f, 0.25f}}, 4.0f},     // the second entry is his
        {{{1.0f}}, 1.0f},            // a shorter list: its last entry
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.seconds);
        AdminActor* admin = AddAdmin(c.workSpeeds);
        std::vector<float> reported;
        // The handler writes to a vector local to this pass of the loop, so the administrator has
        // to leave the world before the pass ends.
        admin->ProgressChanged.Subscribe([&](float p) { reported.push_back(p); });
        EXPECT_FALSE(TimeToFinish()) << "idle until activated";

        admin->Activate();
        EXPECT_TRUE(admin->IsActive());
        const auto took = TimeToFinish();
        ASSERT_TRUE(took);
        EXPECT_FLOAT_EQ(*took, c.seconds);
        EXPECT_FALSE(admin->IsActive());
        EXPECT_EQ(admin->Progress(), 0);
        // The last report is the reset to 0 and the one before it the full progress, so fewer than
        // two reports would make the index below wrap around.
        ASSERT_GE(reported.size(), 2u);
        EXPECT_GE(reported[reported.size() - 2], 1.0f) << "the full progress is reported before the reset";
        EXPECT_EQ(reported.back(), 0);
        // The actor goes first and the service after it, which leaves the next pass free to
        // replace the configs.
        world.RemoveActor(admin);
        Geartide::Tools::Services::UnregisterService<TestSupport::ScriptedConfigsService>();
    }
}

TEST_F(AdminActorTest, LockingHoldsHimAtZeroAndActivatingAgainKeepsHisProgress) {
    AdminActor* admin = AddAdmin();
    admin->Activate();
    // 8 steps * 0.125 s * 0.5 a second = 0.5, exact in binary, hence the plain equality below.
    for (int i = 0; i < 8; ++i) updates->ManualUpdate(Step);
    EXPECT_EQ(admin->Progress(), 0.5f);
    admin->Activate();
    EXPECT_EQ(admin->Progress(), 0.5f) << "activating a working administrator changes nothing";

    admin->Lock(true);
    EXPECT_EQ(admin->Progress(), 0);
    // 30 steps are 3.75 s, well over the 2 s a registration takes, so progress that was only reset
    // and not held would show as a finish.
    for (int i = 0; i < 30; ++i) updates->ManualUpdate(Step);
    EXPECT_EQ(admin->Progress(), 0);
    EXPECT_EQ(finished, 0);
    EXPECT_TRUE(admin->IsActive()) << "still in his registration";

    // Activate is not called again: the registration was still open under the lock and goes on by
    // itself once unlocked.
    admin->Lock(false);
    const auto took = TimeToFinish();
    ASSERT_TRUE(took);
    EXPECT_FLOAT_EQ(*took, 2.0f) << "from 0 again";
}

}  // namespace
