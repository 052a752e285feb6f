// The core built on the shipped content: what the two runner events see, the order in which the
// location meets the systems, a second run that replaces the first, and a preload that fails.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include <glm/geometric.hpp>
#include <nlohmann/json.hpp>

#include "Engine/Core/Application.h"
#include "Engine/Scene/Scene.h"
#include "Engine/Scene/SceneManager.h"
#include "Engine/Scene/SceneObject.h"
#include "Engine/Scene/Template.h"
#include "Scripts/Core/AgentsInteractables/AgentsBehaviourSystem.h"
#include "Scripts/Core/AgentsInteractables/AgentsSystem.h"
#include "Scripts/Core/AgentsInteractables/RoomsSystem.h"
#include "Scripts/Core/Boxes/BoxSystem.h"
#include "Scripts/Core/Cars/CarsQueueSystem.h"
#include "Scripts/Core/Character/MainCharacterController.h"
#include "Scripts/Core/Character/MainCharacterSystem.h"
#include "Scripts/Core/Detectors/DetectorSystem.h"
#include "Scripts/Core/Jobs/JobSystem.h"
#include "Scripts/Core/Location/LocationActor.h"
#include "Scripts/Core/Markers/MarkerSystem.h"
#include "Scripts/Core/Markers/Navigation/NavigationSystem.h"
#include "Scripts/Core/NPC/ClientsQueueSystem.h"
#include "Scripts/Core/NPC/WandererClientsSystem.h"
#include "Scripts/Core/Run/BaseCoreController.h"
#include "Scripts/Core/Run/WorldManager.h"
#include "Scripts/Core/Staff/AssistantsSystem.h"
#include "Scripts/Core/Staff/MechanicsSystem.h"
#include "Scripts/Core/Staff/StoreKeepersSystem.h"
#include "Scripts/Core/Stats/System/StatsSystem.h"
#include "Scripts/Core/Systems/BillboardSystem/BillboardSystem.h"
#include "Scripts/Core/Systems/CameraSystem/CameraActor.h"
#include "Scripts/Core/Systems/CameraSystem/CameraSystem.h"
#include "Scripts/Core/Systems/CameraSystem/CameraWorkSystem.h"
#include "Scripts/Core/Systems/CollectorSystem/CollectorSystem.h"
#include "Scripts/Core/Systems/PauseSystem/PauseSystem.h"
#include "Scripts/Core/Systems/TrashBinsSystem/TrashBinsSystem.h"
#include "Scripts/Sounds/SoundSystem.h"
#include "Scripts/Core/Systems/TweenSystem/TweenSystem.h"
#include "Scripts/Core/Systems/UpdateSystem/UpdateSystem.h"
#include "Scripts/Core/Systems/VibrationSystem/VibrationSystem.h"
#include "Scripts/Core/Tooltips/TooltipSystem.h"
#include "Scripts/Pool/CameraPool.h"
#include "Scripts/Pool/CorePool.h"
#include "Scripts/Pool/CoreTooltipPool.h"
#include "Scripts/Pool/UIPool.h"
#include "Scripts/Skills/System/SkillsSystem.h"
#include "Scripts/Sounds/SoundResources.h"
#include "Scripts/Core/Offers/OffersSystem.h"
#include "Scripts/Core/Offers/DynamicOffers/DynamicOffersSystem.h"
#include "Scripts/Core/Offers/Vehicles/VehiclesSystem.h"
#include "Scripts/Core/Visitors/VisitorsSystem.h"
#include "Scripts/Triggers/TriggerSystem.h"
#include "Scripts/UI/UIFlow/PageManager.h"
#include "Scripts/UI/UIFlow/WindowsHolders.h"
#include "UIFramework/Recycler/Blocker.h"
#include "World/EngineEventsListener.h"
#include "World/PhysicsSystem.h"
#include "support/ShippedServicesHost.h"
#include "support/TempFolder.h"

namespace {

using namespace Geartide;
namespace Systems = Geartide::Core::Systems;
using Brannock::IActor;

// Whether the controller's world finds a system of each type, in the order given.
template <class... T>
std::vector<bool> Found(const BaseCoreController& core) {
    // The pack expands inside a braced list, so the types are looked up left to right and element
    // i answers for the i-th type. A missing system gives false in its place instead of shortening
    // the list, which lets a caller compare the size with the world's system count.
    return {(core.GetSystem<T>() != nullptr)...};
}

// The systems that come with the location: none may be there while it loads.
std::vector<bool> SystemsOfTheLocation(const BaseCoreController& core) {
    // Fourteen types. A system that starts to arrive with the location belongs in this list;
    // otherwise the count check in the first test no longer adds up.
    return Found<AgentsBehaviourSystem, WandererClientsSystem, ClientsQueueSystem, CarsQueueSystem,
                 Core::Visitors::VisitorsSystem, AgentsSystem, AssistantsSystem, MechanicsSystem, StoreKeepersSystem,
                 Core::Offers::VehiclesSystem, Core::Offers::DynamicOffersSystem, Systems::VibrationSystem, Core::Tooltips::TooltipSystem,
                 Core::Offers::OffersSystem>(core);
}

// How many of T are in play in the loaded scenes.
template <class T>
std::size_t CountInPlay() {
    auto& scenes = Engine::SceneManager::Current();
    std::size_t count = 0;
    // Walks the loaded scenes and not one known parent, so a station left over from an earlier run
    // is counted wherever it hangs. The false passed below keeps switched-off objects out, and a
    // replaced station is expected to be switched off.
    for (int i = 0; i < scenes.SceneCount(); ++i)
        for (Engine::SceneObject* root : scenes.GetSceneAt(i)->GetRootSceneObjects())
            count += root->GetComponentsInChildren<T>(false).size();
    return count;
}

// A booted host with its services started, and the two runner events recorded.
class CoreRun : public ::testing::Test {
protected:
    // The options are a parameter so that a derived fixture can boot the same host on other
    // content.
    explicit CoreRun(Engine::HostOptions options = Engine::TestHost::DefaultOptions()) : host(std::move(options), true) {}

    void SetUp() override {
        host.StartServices();
        host.LoadMainScene();
        // The core is recorded before the hook runs, so a hook already finds it in the list. The
        // hook is looked up when the event is raised, which lets a test set it after SetUp.
        created = WorldManager::RunnerCreated.Subscribe([this](BaseCoreController* core) {
            createdCores.push_back(core);
            if (onCreated) onCreated(*core);
        });
        inited = WorldManager::RunnerInited.Subscribe([this](BaseCoreController* core) {
            initedCores.push_back(core);
            if (onInited) onInited(*core);
        });
    }

    // Runs a core until it is inited; when it is not, the log says why.
    bool RunCore(int maxFrames = 600) {
        // Counted before the run starts, so that a second call in one test waits for its own core:
        // with one core already inited, the wait ends at two. A check for a non-empty list would
        // end at once on the old core.
        const std::size_t before = initedCores.size();
        WorldManager::Run();
        const bool inited = host.RunUntil([&] { return initedCores.size() > before; }, maxFrames);
        // The whole log goes out here, plain messages included, since the last step reached may be
        // the only hint of where the preload stuck.
        if (!inited)
            for (const auto& entry : host.Log()) ADD_FAILURE() << entry.message;
        return inited;
    }

    // Every error and exception logged, as failures. A core built after another finds the reception
    // the first saved at its top level, whose next level is not in this location's graph.
    void ReportLoggedErrors() {
        // Warnings are not reported. The one tolerated error is matched by its full text, so the
        // same complaint about another room or level still fails the test.
        for (const auto& entry : host.Log())
            if ((entry.type == Engine::LogType::Error || entry.type == Engine::LogType::Exception) &&
                entry.message != "Room node [Reception:2] not found!")
                ADD_FAILURE() << entry.message;
    }

    TestSupport::ShippedServicesHost host;
    std::vector<BaseCoreController*> createdCores, initedCores;
    std::function<void(BaseCoreController&)> onCreated, onInited;
    // Declared last and so destroyed first: the handlers capture this and use the hooks and lists
    // above, which must still exist for as long as an event can reach them.
    Engine::ScopedSubscription created, inited;
};

TEST_F(CoreRun, TheCreatedCoreIsEmptyAndTheInitedOneHoldsEverySystemTheLocationTheCharacterAndItsCamera) {
    // A value the test cannot expect: if the created event never comes, or its hook stops at the
    // assertion on the world, the later comparison with 0 fails instead of passing by default.
    std::size_t systemsWhenCreated = 99;
    onCreated = [&](BaseCoreController& core) {
        EXPECT_EQ(WorldManager::CoreController(), &core);
        // An ASSERT inside a lambda leaves only the lambda, not the test.
        ASSERT_NE(core.World(), nullptr);
        systemsWhenCreated = core.World()->SystemCount();
        // The controller already owns these two while its world still counts no system; that they
        // are the same objects the world later finds is checked after the run.
        EXPECT_NE(core.TweenSystem(), nullptr);
        EXPECT_NE(core.TriggerSystem(), nullptr);
        EXPECT_EQ(core.GetSystem<PauseSystem>(), nullptr);
    };
    std::vector<bool> systems;
    std::vector<IActor*> actors;
    // Starts as true for the same reason as the 99 above: only a hook that really ran can turn it
    // false.
    bool pageOpen = true;
    onInited = [&](BaseCoreController& core) {
        systems = Found<PauseSystem, Brannock::PhysicsSystem, UpdateSystem, TweenSystem, Triggers::TriggerSystem,
                        MainCharacterSystem, DetectorSystem, MarkerSystem, BoxSystem, RoomsSystem, JobSystem,
                        Systems::CollectorSystem, Systems::CameraSystem::CameraWorkSystem,
                        Systems::CameraSystem::CameraSystem, Systems::BillboardSystem::BillboardSystem,
                        NavigationSystem, Systems::TrashBinsSystem, Skills::SkillsSystem, StatsSystem,
                        Brannock::Systems::SoundSystem>(core);
        for (bool found : SystemsOfTheLocation(core)) systems.push_back(found);
        // Twenty types listed here and fourteen of the location make 34. The lookups alone would
        // miss a system added twice or one nobody listed; the equal count catches both.
        EXPECT_EQ(core.World()->SystemCount(), systems.size()) << "no system twice, none unlisted";
        // A copy taken at the moment of the event, so the checks below judge who was in the world
        // at init and not who joined in later frames.
        actors = core.World()->Actors();
        pageOpen = PageManager::TopContext() != nullptr;
    };
    ASSERT_TRUE(RunCore());
    EXPECT_EQ(systemsWhenCreated, 0u);
    EXPECT_EQ(std::count(systems.begin(), systems.end(), false), 0);
    EXPECT_FALSE(pageOpen);

    BaseCoreController* core = WorldManager::CoreController();
    // Compares the whole list, so a second inited event for the same core fails as well.
    ASSERT_EQ(initedCores, std::vector<BaseCoreController*>{core});
    EXPECT_EQ(core->GetSystem<TweenSystem>(), core->TweenSystem()) << "the controller's own";
    EXPECT_EQ(core->GetSystem<Triggers::TriggerSystem>(), core->TriggerSystem());
    LocationActor* location = core->Location();
    MainCharacterController* character = core->Character();
    ASSERT_NE(location, nullptr);
    ASSERT_NE(character, nullptr);
    ASSERT_NE(core->Camera(), nullptr);
    auto listed = [&](IActor* actor) { return std::find(actors.begin(), actors.end(), actor) != actors.end(); };
    EXPECT_TRUE(listed(location));
    EXPECT_TRUE(listed(character));
    EXPECT_TRUE(listed(core->Camera()));
    for (const auto& placed : location->Actors()) EXPECT_TRUE(listed(placed.Get())) << placed->GetSceneObject()->Name();
    // The character stands at the spawn point once its body has moved, under the location, with its camera.
    host.RunFrames(2);
    EXPECT_EQ(character->GetTransform()->Parent(), location->GetTransform());
    const glm::vec3 offset = character->GetTransform()->Position() - location->SpawnPoint()->Position();
    // Only x and z are compared: a character standing a little above or below the spawn point
    // still passes, one a hundredth of a unit to the side does not.
    EXPECT_LT(glm::length(glm::vec2(offset.x, offset.z)), 1e-3f);
    EXPECT_EQ(core->Camera()->Type(), CameraType::Basic);
    EXPECT_EQ(core->GetSystem<MainCharacterSystem>()->GetAnyMainCharacter(), character);
    EXPECT_FALSE(host.HasLog(Engine::LogType::Error, ""));
    EXPECT_FALSE(host.HasLog(Engine::LogType::Exception, ""));
}

// Covers the order in which the core goes first and its scene objects after it. Whatever the
// location and the character still do on destruction must cope with a world that is already gone.
TEST_F(CoreRun, TheLocationAndTheCharacterDestroyedAfterTheCoreIsDisposedLeaveItsWorldSafely) {
    ASSERT_TRUE(RunCore());
    BaseCoreController& core = *initedCores.back();
    host.RunFrames(60);  // the clients come and start their timers
    // Both scene objects are fetched while the core is still whole, because they are needed after
    // Dispose.
    Engine::SceneObject* location = core.Location()->GetSceneObject();
    Engine::SceneObject* character = core.Character()->GetSceneObject();
    core.Dispose();
    EXPECT_EQ(core.World(), nullptr);
    EXPECT_EQ(core.GetSystem<ClientsQueueSystem>(), nullptr);
    Engine::Object::Destroy(location);
    Engine::Object::Destroy(character);
    // Frames run after the destruction so that a leftover timer or callback gets its chance to
    // throw; the host would log that as an exception.
    host.RunFrames(2);
    EXPECT_EQ(host.LogOfType(Engine::LogType::Exception).size(), 0u);
}

TEST_F(CoreRun, WhileTheLocationAndTheCharacterLoadNoSystemOfTheLocationIsThere) {
    BaseCoreController* core = nullptr;
    // The hook hands over the core during Run itself, before any frame, as the assertion after the
    // call requires. RunCore is not used because the test has to look at the frames in between.
    onCreated = [&](BaseCoreController& c) { core = &c; };
    WorldManager::Run();
    ASSERT_NE(core, nullptr);
    // Every frame of the preload, from the moment the location is in.
    int loadingFrames = 0;
    const bool done = host.RunUntil(
        [&] {
            // Must come before the checks: once the core is inited the location's systems are
            // there, and looking for their absence would fail.
            if (!initedCores.empty()) return true;
            // The location is null until it has loaded. Frames before that are not counted, as
            // they say nothing about the stretch between the location's arrival and its systems.
            if (core->Location()) {
                ++loadingFrames;
                for (bool found : SystemsOfTheLocation(*core)) EXPECT_FALSE(found) << "frame " << loadingFrames;
                EXPECT_NE(core->GetSystem<Brannock::Systems::SoundSystem>(), nullptr) << "the first twenty come first";
            }
            return false;
        },
        600);
    ASSERT_TRUE(done);
    // Without this the test would pass emptily if the location and the init fell into the same
    // frame and the checks above never ran.
    EXPECT_GT(loadingFrames, 0);
    for (bool found : SystemsOfTheLocation(*core)) EXPECT_TRUE(found);
}

TEST_F(CoreRun, ASecondRunUnloadsTheCoreItReplacesBeforeTheNewWorldTicks) {
    ASSERT_TRUE(RunCore());
    BaseCoreController* first = WorldManager::CoreController();
    host.RunFrames(60);  // the first station at work: its clients come
    Engine::SceneObject* firstLocation = first->Location()->GetSceneObject();
    Engine::SceneObject* firstCharacter = first->Character()->GetSceneObject();
    bool firstWorldGone = false;
    // Set only after the first run, so it sees the second core's creation. It reads the first
    // controller at that very moment; a look after the run could not tell whether the old world
    // went before or after the new one came.
    onCreated = [&](BaseCoreController& core) {
        if (&core != first) firstWorldGone = first->World() == nullptr && first->GetSystem<ClientsQueueSystem>() == nullptr;
    };
    ASSERT_TRUE(RunCore());
    BaseCoreController* second = WorldManager::CoreController();
    EXPECT_NE(second, first);
    EXPECT_EQ(createdCores, (std::vector<BaseCoreController*>{first, second}));
    // Each core is inited once, and in the order of creation.
    EXPECT_EQ(initedCores, createdCores);
    EXPECT_TRUE(firstWorldGone) << "disposed before the new controller's world was made";
    EXPECT_FALSE(firstLocation->ActiveInHierarchy()) << "the replaced station is out of play";
    EXPECT_FALSE(firstCharacter->ActiveInHierarchy());
    ASSERT_NE(second->Location(), nullptr);
    ASSERT_NE(second->Character(), nullptr);
    EXPECT_NE(second->GetSystem<ClientsQueueSystem>(), nullptr);
    // One station in the scene, ticking on.
    host.RunFrames(120);
    // Counts the scene itself, so a replaced location that came back into play would show even
    // though the new controller does not know it.
    EXPECT_EQ(CountInPlay<LocationActor>(), 1u);
    EXPECT_FALSE(second->GetSystem<ClientsQueueSystem>()->ActiveClients().empty());
    ReportLoggedErrors();
}

TEST_F(CoreRun, ASecondRunWhileTheFirstPreloadsCancelsItAndLeavesOneStation) {
    // The first run is replaced at several of the frames its preload spans.
    int replaced = 0;
    // Zero replaces the run before a single frame has passed; the growing gaps land the second run
    // at different stages of the preload.
    for (int framesBeforeSecondRun : {0, 1, 2, 4, 8}) {
        SCOPED_TRACE(framesBeforeSecondRun);
        // Cleared on each pass, so that the first entry is this pass's replaced core and the size
        // check below counts this pass alone. From the second pass on, the first Run also replaces
        // the finished core of the pass before.
        createdCores.clear();
        initedCores.clear();
        WorldManager::Run();
        host.RunFrames(framesBeforeSecondRun);
        if (!initedCores.empty()) break;  // the preload is over: the case above covers the rest
        BaseCoreController* first = createdCores.at(0);
        ++replaced;
        ASSERT_TRUE(RunCore());
        host.RunFrames(2);
        // The wait ends on whichever core inits first. The extra frames before this line give a
        // cancelled preload time to show up as a second entry, and the next line makes sure the
        // one entry is the current core.
        EXPECT_EQ(initedCores.size(), 1u) << "the replaced core never inits";
        EXPECT_EQ(initedCores.back(), WorldManager::CoreController());
        EXPECT_EQ(first->World(), nullptr);
        // Depending on the frame, the replaced core may or may not have received its location; one
        // that did must have it switched off.
        if (first->Location()) {
            EXPECT_FALSE(first->Location()->GetSceneObject()->ActiveInHierarchy());
        }
        EXPECT_EQ(CountInPlay<LocationActor>(), 1u);
        EXPECT_EQ(CountInPlay<MainCharacterController>(), 1u);
        ReportLoggedErrors();
        // The log is emptied so that the next pass does not report this pass's errors again.
        host.ClearLog();
    }
    // Guards the break above: the gaps of 0, 1 and 2 frames must all fall within the preload. If
    // it finished within two frames, only two replacements would count and the test would fail
    // instead of quietly covering less.
    EXPECT_GE(replaced, 3);
}

// The shipped content with the location's catalog entry pointing at an asset its bundle lacks.
class BrokenContent {
public:
    BrokenContent() {
        std::filesystem::path shipped;
        {
            // The probe host serves only to learn where the content lies. Its scope ends before
            // the copying, so it is gone by the time the fixture boots its own host.
            Engine::TestHost probe;
            shipped = probe.ContentPath();
        }
        // Works on a copy, since the catalog is rewritten below and the shipped files must stay as
        // they are for the other tests.
        std::filesystem::copy(shipped, folder.Path(), std::filesystem::copy_options::recursive);
        const auto catalogPath = folder.Path() / "RemoteContent" / "Catalog.json";
        // The stream is a temporary that closes at the end of this statement, so the file is no
        // longer open for reading when it is written back.
        nlohmann::json catalog = nlohmann::json::parse(std::ifstream(catalogPath));
        // Taken by reference, or the changed id would be lost with a copy. The address stays, so
        // the key is still found in the catalog and the failure comes only when the asset is
        // loaded.
        for (auto& asset : catalog["assets"])
            if (asset["address"] == BaseCoreController::LocationKey) asset["id"] = "No Such Location";
        std::ofstream(catalogPath) << catalog.dump(2);
    }
    Engine::HostOptions Options() const { return folder.ContentOptions(); }

private:
    TestSupport::TempFolder folder{"broken-location"};
};

class FailingCoreRun : public CoreRun {
protected:
    // The base class boots the host before any member of this class exists, so the broken content
    // cannot be a member here; the static function supplies it in time.
    FailingCoreRun() : CoreRun(Broken().Options()) {}
    static BrokenContent& Broken() {
        // Built on the first call and kept to the end of the program, so the content is copied
        // once however many tests use the fixture, and the folder outlasts their hosts.
        static BrokenContent content;
        return content;
    }
};

TEST_F(FailingCoreRun, APreloadFailureIsLoggedClosesTheBlockerAndRaisesNoInited) {
    // The screen's UI root, so that the run holds a blocker over it.
    auto holdersTemplate = Engine::Template::FromJson(
        {{"name", "WindowsHolders"},
         {"components",
          {{{"type", "RectTransform"}, {"fields", {{"sizeDelta", {1080, 1920}}}}},
           {{"type", "WindowsHolders"}, {"fields", {{"_uiScaler", {{"ref", ""}, {"component", "RectTransform"}}}}}}}}});
    Engine::SceneObject* holders = holdersTemplate.Instantiate(nullptr, false);
    ASSERT_NE(WindowsHolders::Instance(), nullptr);
    // Counts afresh on each call; a blocker adds 1 when it is active together with its parents and
    // 0 otherwise.
    auto shownBlockers = [&] {
        int shown = 0;
        for (auto* blocker : holders->GetComponentsInChildren<Brannock::UI::Blocker>(false)) shown += blocker->GetSceneObject()->ActiveInHierarchy();
        return shown;
    };

    // Called directly, because RunCore would wait for an init that must not come and then report
    // the expected exception as a failure.
    WorldManager::Run();
    ASSERT_EQ(createdCores.size(), 1u);
    EXPECT_EQ(shownBlockers(), 1) << "held while the core is built";
    // The result is not needed: if nothing is logged within 600 frames, the log check near the end
    // fails.
    host.RunUntil([&] { return host.HasLog(Engine::LogType::Exception, "") || host.HasLog(Engine::LogType::Error, ""); }, 600);
    // The log entry may come before the blocker is released, so two more frames pass before it is
    // counted.
    host.RunFrames(2);

    EXPECT_TRUE(initedCores.empty());
    EXPECT_EQ(shownBlockers(), 0);
    EXPECT_EQ(WorldManager::CoreController(), createdCores[0]) << "the half-built core stays";
    EXPECT_EQ(createdCores[0]->Location(), nullptr);
    // These two lookups place the failure: the systems built ahead of the location are there,
    // those that come with it are not.
    EXPECT_NE(createdCores[0]->GetSystem<StatsSystem>(), nullptr);
    EXPECT_EQ(createdCores[0]->GetSystem<AgentsBehaviourSystem>(), nullptr);
    EXPECT_TRUE(host.HasLog(Engine::LogType::Exception, "the template couldn't be loaded"));
    EXPECT_NE(Engine::Application::StartupFailure().find("The core's preload failed"), std::string::npos)
        << "the host hears of it";
}

}  // namespace
