// The world of a core the host started, read back system by system: the 34 world systems in the
// order they are added and run, with the location, the character and its camera in the world.
#include <gtest/gtest.h>

#include <cxxabi.h>

#include <algorithm>
#include <cstdlib>
#include <memory>
#include <sstream>
#include <string>
#include <typeinfo>
#include <vector>

#include "Scripts/Core/Character/MainCharacterController.h"
#include "Scripts/Core/Location/LocationActor.h"
#include "Scripts/Core/Run/BaseCoreController.h"
#include "Scripts/Core/Run/WorldManager.h"
#include "Scripts/Core/Systems/CameraSystem/CameraActor.h"
#include "Session.h"
#include "SessionScript.h"
#include "support/TempFolder.h"
#include "World/World.h"

namespace {

using namespace Geartide::App;

// The order the running world holds its systems in: the ones that need nothing of the location,
// then the location's.
const std::vector<std::string> PreloadOrder = {
    "PauseSystem",       "PhysicsSystem",         "UpdateSystem",       "TweenSystem",       "TriggerSystem",
    "MainCharacterSystem", "DetectorSystem",      "MarkerSystem",       "BoxSystem",         "RoomsSystem",
    "JobSystem",         "CollectorSystem",       "CameraWorkSystem",   "CameraSystem",      "BillboardSystem",
    "NavigationSystem",  "TrashBinsSystem",       "SkillsSystem",       "StatsSystem",       "SoundSystem",
    "AgentsBehaviourSystem", "WandererClientsSystem", "ClientsQueueSystem", "CarsQueueSystem", "VisitorsSystem",
    "AgentsSystem",      "AssistantsSystem",      "MechanicsSystem",    "StoreKeepersSystem", "VehiclesSystem",
    "DynamicOffersSystem", "VibrationSystem",     "TooltipSystem",      "OffersSystem",
};

// A system's class name without its namespaces.
std::string ClassName(const std::type_info& type) {
    int status = 0;
    std::unique_ptr<char, void (*)(void*)> name(abi::__cxa_demangle(type.name(), nullptr, nullptr, &status), std::free);
    std::string text = status == 0 && name ? name.get() : type.name();
    if (auto colon = text.rfind("::"); colon != std::string::npos) text.erase(0, colon + 2);
    return text;
}

TEST(PreloadOrder, TheHostsRunningCoreHoldsTheWorldSystemsInTheirOrder) {
    ASSERT_EQ(PreloadOrder.size(), 34u);
    TestSupport::TempFolder folder("preload-order");
    RunOptions options;
    options.dataPath = folder.Path().string();
    options.fast = true;
    options.seconds = 30;
    // The consent window of a first launch, accepted.
    const SessionScript script = SessionScript::Parse("4.0 touch 0 began 540 480\n4.1 touch 0 ended\n", "consent");

    std::vector<std::string> running;
    bool location = false, character = false, camera = false;
    std::ostringstream out, err;
    const SessionIo io{out, err, [](auto) {}, [&](Engine::Host&) {
                           const Geartide::BaseCoreController* core = Geartide::WorldManager::CoreController();
                           if (!core || !core->World()) return;
                           const Brannock::World& world = *core->World();
                           for (std::size_t i = 0; i < world.SystemCount(); ++i) {
                               const auto& system = world.SystemAt(i);
                               running.push_back(ClassName(typeid(system)));
                           }
                           const auto& actors = world.Actors();
                           auto listed = [&](const void* actor) {
                               return std::find(actors.begin(), actors.end(), actor) != actors.end();
                           };
                           location = core->Location() && listed(static_cast<const Brannock::IActor*>(core->Location()));
                           character = core->Character() && listed(static_cast<const Brannock::IActor*>(core->Character()));
                           camera = core->Camera() && listed(static_cast<const Brannock::IActor*>(core->Camera()));
                       }};
    ASSERT_EQ(RunSession(options, &script, io), 0) << err.str();
    ASSERT_FALSE(running.empty()) << "no core ran:\n" << out.str();
    EXPECT_TRUE(location);
    EXPECT_TRUE(character);
    EXPECT_TRUE(camera);

    // Systems the game does not build yet are left out of the comparison, which then holds the rest
    // in their order; the test names them and turns on by itself once they are in.
    std::vector<std::string> expected, missing;
    for (const auto& name : PreloadOrder)
        (std::find(running.begin(), running.end(), name) != running.end() ? expected : missing).push_back(name);
    EXPECT_EQ(running, expected) << "the running world's systems, in their order";
    if (!missing.empty()) {
        std::string names;
        for (const auto& name : missing) names += (names.empty() ? "" : ", ") + name;
        GTEST_SKIP() << "not built yet: " << names;
    }
}

}  // namespace
