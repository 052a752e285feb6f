// The camera stack and the camera shots in a small world: pooled virtual cameras from the shipped
// camera pool, the rig on a main camera, real window managers for the pause, the shipped sound
// catalogue for the whooshes.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "Engine/Audio/AudioMixer.h"
#include "Engine/Core/Object.h"
#include "Engine/Physics/SphereCollider.h"
#include "Engine/Rendering/Camera.h"
#include "Engine/Rendering/CameraRig.h"
#include "Engine/Scene/SceneObject.h"
#include "Engine/Scene/Template.h"
#include "Engine/Testing/TestHost.h"
#include "FxManager/FxManager.h"
#include "Scripts/Core/Systems/CameraSystem/CameraSystem.h"
#include "Scripts/Core/Systems/CameraSystem/CameraTriggerActor.h"
#include "Scripts/Core/Systems/CameraSystem/CameraWorkActorWithEffect.h"
#include "Scripts/Core/Systems/CameraSystem/CameraWorkSystem.h"
#include "Scripts/GameTypes.h"
#include "Scripts/Generated/Sounds.h"
#include "Scripts/Pool/GamePools.h"
#include "Scripts/Services/DataService.h"
#include "Scripts/Services/Services.h"
#include "Scripts/Sounds/SoundResources.h"
#include "Scripts/Sounds/SoundService.h"
#include "Scripts/UI/UIFlow/IMainPage.h"
#include "Scripts/UI/UIFlow/MessageBox.h"
#include "Scripts/UI/UIFlow/MessageManager.h"
#include "Scripts/UI/UIFlow/Page.h"
#include "Scripts/UI/UIFlow/PageManager.h"
#include "Scripts/UI/UIFlow/Popup.h"
#include "Scripts/UI/UIFlow/PopupManager.h"
#include "UIFramework/Recycler/Recycler.h"
#include "World/EngineEventsListener.h"
#include "World/SceneActor.h"
#include "World/World.h"
#include "support/TempFolder.h"
#include "support/TypeRegistration.h"
#include "support/WindowsTestSupport.h"

namespace CameraWorkTests {

using namespace Geartide::Core::Systems::CameraSystem;
using Geartide::CameraType;
using Geartide::InputData;
using Geartide::InputState;
using nlohmann::json;

// IMainPage is what sets this page apart from CoverPage: shots run while it is on top and are held
// while CoverPage lies over it.
class GamePage final : public Geartide::Page, public Geartide::IMainPage {
    ENGINE_COMPONENT(GamePage)
};
class CoverPage final : public Geartide::Page {
    ENGINE_COMPONENT(CoverPage)
};
class CoverPopup final : public Geartide::Popup {
    ENGINE_COMPONENT(CoverPopup)
};
class CoverMessage final : public Geartide::MessageBox {
    ENGINE_COMPONENT(CoverMessage)
};

// Stands in for the player character: raises joystick records on demand.
class TestCharacter final : public Brannock::SceneActor, public IMainCharacter {
    ENGINE_COMPONENT(TestCharacter)

public:
    TestCharacter() = default;
    // IActor is a virtual base, so this most derived class has to initialise it; left out, it
    // would be default constructed instead of copied. The input event is not listed, so a copy
    // starts with a fresh one and no listeners.
    TestCharacter(const TestCharacter& other) : IActor(other), SceneActor(other) {}
    Engine::Event<const InputData&> input;
    Engine::Event<const InputData&>& JoystickInput() override { return input; }
    void Press(InputState state = InputState::Press) { input.Raise(InputData(state, {0, 0})); }
};

// Writes the templates of the test windows and the holders that list them into a temporary folder.
// The type names in the JSON must match the classes registered in RegisterTypes.
class Windows : public WindowsTests::WindowsFolder {
public:
    Windows() : WindowsFolder("camera-windows") {
        for (const char* name : {"GamePage", "CoverPage", "CoverPopup"})
            Write(name, {{"name", name}, {"components", {WindowsTests::Stretched(), {{"type", name}}}}});
        // The message box needs more than the other windows: its _container field refers by name
        // to the child Box, so the two names must change together.
        Write("CoverMessage", {{"name", "CoverMessage"},
                               {"components", {WindowsTests::Stretched(), {{"type", "CoverMessage"}, {"fields", {{"_container", {{"ref", "Box"}}}}}}}},
                               {"children", {{{"name", "Box"}}}}});
        WriteHolders(json::array({Window("GamePage"), Window("CoverPage")}), json::array({Window("CoverPopup")}), json::array({Window("CoverMessage")}));
    }
};

// Called from SetUp for each test, but the static initialiser runs the registrations once per
// process. It has to come before the window templates are loaded, since they name these types.
void RegisterTypes() {
    static const bool once = [] {
        TestSupport::RegisterTypes(&Geartide::RegisterTypes);
        UIFLOW_REGISTER_VIEW(CameraWorkTests::GamePage);
        UIFLOW_REGISTER_VIEW(CameraWorkTests::CoverPage);
        UIFLOW_REGISTER_VIEW(CameraWorkTests::CoverPopup);
        UIFLOW_REGISTER_VIEW(CameraWorkTests::CoverMessage);
        return true;
    }();
    (void)once;
}

// Exact in binary: a 1.5 s shot is 12 frames.
constexpr float Step = 0.125f;

// Gives a test a booted host, a world with both camera systems, a player with a collider, a basic
// camera following him, and the in-game page on top with camera work allowed. Time moves only
// through RunFrames, so tests count frames to know where a shot stands.
class CameraWorkTest : public ::testing::Test {
protected:
    void SetUp() override {
        RegisterTypes();
        Brannock::UI::Recycler::Install(host);
        Brannock::EngineEventsListener::Install(host);
        Geartide::GamePools::Install(host);
        host.BootEmpty();
        // Static, so the folder is written once and serves all the tests of the process.
        static const Windows windows;
        auto holders = Engine::Template::Load(windows.PathOf("WindowsHolders.json"));
        ASSERT_NE(holders, nullptr);
        holders->Instantiate(nullptr, false);

        Geartide::Tools::Services::RegisterService(data);
        Geartide::Tools::Services::RegisterService(sound);
        Brannock::Progresses progresses;
        data.OnRegistered(progresses).Forget();
        sound.OnRegistered(progresses).Forget();
        Brannock::SoundResources::AutoInit();

        auto* mainCamera = Engine::SceneObject::Create("Main Camera");
        mainCamera->AddComponent<Engine::Camera>();
        rig = mainCamera->AddComponent<Engine::CameraRig>();

        world = std::make_unique<Brannock::World>();
        cameras = world->AddSystem<CameraSystem>();
        work = world->AddSystem<CameraWorkSystem>();
        auto* playerObject = Engine::SceneObject::Create("Player");
        playerObject->AddComponent<Engine::SphereCollider>();
        player = playerObject->AddComponent<TestCharacter>();
        world->AddActor(player).Result();
        // The fixture owns this camera and the world gets a plain pointer, which is why TearDown
        // disposes of it before dropping the world.
        basic = std::make_unique<CameraActor>(CameraType::Basic, player->GetTransform());
        world->AddActor(basic.get()).Result();

        ShowGamePage();
        // Opened last, so a queued shot can start on the next frame. Tests that need shots to wait
        // close it again.
        work->IsCameraWorkAllowed = true;
    }
    // A failed ASSERT in SetUp returns before the world is made, yet TearDown still runs; the null
    // check covers that case, and also a test that has already dropped the world itself.
    void TearDown() override {
        // The world goes before the scene objects that hold its actors.
        if (!world) return;
        basic->Dispose();
        world.reset();
    }

    // Windows without animations show within the page fade's half second.
    void Settle() { host.RunFrames(8, Step); }
    void ShowGamePage() {
        Geartide::PageManager::Open<GamePage>();
        // Eight frames of 0.125 s make 1 s, twice the half second a page fade may take.
        Settle();
        ASSERT_TRUE(Geartide::PageManager::IsTop<GamePage>());
    }
    template <class TManager, class TWindow>
    std::shared_ptr<Brannock::UIFlow::IContext> Show() {
        // TManager is a template parameter, so the word template is needed for the compiler to
        // read Open<TWindow> as a template call.
        auto context = TManager::template Open<TWindow>();
        Settle();
        return context;
    }
    // Closing is asynchronous and its result is dropped, so the frames run here are what let it
    // finish before the caller looks.
    void Close(const std::shared_ptr<Brannock::UIFlow::IContext>& context) {
        context->ExecuteClose().Forget();
        Settle();
    }

    // A shot of a second object's spot, noting its end in the journal.
    std::shared_ptr<CameraWorkActor> Queue(const std::string& name, CameraWorkActor::Data data = {}) {
        auto* spot = Engine::SceneObject::Create(name);
        // The instance id modulo 100 spreads the spots along x: id 1234 lands at x = 34.
        // Neighbouring ids get different places, so two shots seldom share one.
        spot->GetTransform()->SetPosition({static_cast<float>(spot->GetInstanceID() % 100), 0, 20});
        // A target passed in by the test wins over the spot.
        if (!data.Target) data.Target = spot->GetTransform();
        // Replaces any OnDispose the caller set. It captures the fixture, so a shot must not be
        // disposed of after the fixture is gone.
        data.OnDispose = [this, name] { journal.push_back(name); };
        return CameraWorkActor::Queue(*world, std::make_shared<CameraWorkActor>(std::move(data)));
    }
    // Adds up the voices of all three whoosh clips, so a test can count whooshes without knowing
    // which clip was played.
    int WhooshVoices() const {
        std::size_t voices = 0;
        for (const auto& clip : {Brannock::Sounds::Gameplay::Gameplay_Cam_Whoosh_1(), Brannock::Sounds::Gameplay::Gameplay_Cam_Whoosh_2(),
                                 Brannock::Sounds::Gameplay::Gameplay_Cam_Whoosh_3()})
            voices += Engine::AudioMixer::VoicesOf(clip->Name()).size();
        return static_cast<int>(voices);
    }

    // Declared first and therefore destroyed last, after the services, the world and the basic
    // camera.
    Engine::TestHost host;
    Geartide::DataService data;
    Brannock::SoundService sound;
    Engine::CameraRig* rig = nullptr;
    std::unique_ptr<Brannock::World> world;
    // This and the next two are plain pointers, of use only while the world and the scene stand; a
    // test that resets the world must not touch the systems afterwards.
    CameraSystem* cameras = nullptr;
    CameraWorkSystem* work = nullptr;
    TestCharacter* player = nullptr;
    std::unique_ptr<CameraActor> basic;
    std::vector<std::string> journal;
};

TEST_F(CameraWorkTest, TheLastCameraPushedIsOnTopAndTheOthersCloseUpWhenOneLeaves) {
    auto* volume = Engine::SceneObject::Create("Volume")->AddComponent<CameraTriggerActor>();
    world->AddActor(volume).Result();
    auto& playerCollider = *player->GetSceneObject()->GetComponent<Engine::SphereCollider>();
    volume->OnTriggerEnter(playerCollider);
    volume->OnTriggerEnter(playerCollider);  // still inside: no second camera
    auto* stranger = Engine::SceneObject::Create("Stranger")->AddComponent<Engine::SphereCollider>();
    volume->OnTriggerEnter(*stranger);
    ASSERT_NE(volume->Camera(), nullptr);
    // The basic camera and one for the volume: neither the repeated entry nor the stranger added
    // another.
    EXPECT_EQ(cameras->Cameras().size(), 2u);

    // ManualElapse keeps the shot up until Elapsed is called, so its camera stays in the stack
    // however many frames the test runs.
    auto shot = Queue("Shot", {.CameraType = CameraType::CloseLeft, .ManualElapse = true});
    host.RunFrames(1, Step);
    ASSERT_NE(shot->Camera(), nullptr);
    EXPECT_EQ(basic->Priority(), 1);
    EXPECT_EQ(volume->Camera()->Priority(), 2);
    EXPECT_EQ(shot->Camera()->Priority(), 3);
    EXPECT_EQ(shot->Camera()->Camera()->Follow(), shot->Target());
    // The priorities are set after one frame; the rig is given another to make the top camera
    // live.
    host.RunFrames(1, Step);
    EXPECT_EQ(rig->LiveCamera(), shot->Camera()->Camera());

    volume->OnTriggerExit(*stranger);  // not the character: stays
    EXPECT_NE(volume->Camera(), nullptr);
    volume->OnTriggerExit(playerCollider);
    EXPECT_EQ(volume->Camera(), nullptr);
    EXPECT_EQ(basic->Priority(), 1);
    // Priorities are places in the stack counted from 1. With the volume's camera gone from place
    // 2, the shot moves from 3 to 2 and no gap is left.
    EXPECT_EQ(shot->Camera()->Priority(), 2);

    // A volume switched off takes its camera with it.
    volume->OnTriggerEnter(playerCollider);
    EXPECT_EQ(cameras->Cameras().size(), 3u);
    volume->SetEnabled(false);
    EXPECT_EQ(cameras->Cameras().size(), 2u);
    shot->Elapsed();
    // Two frames: the first ends the shot, the second takes its camera out of the stack.
    host.RunFrames(2, Step);
    EXPECT_EQ(cameras->Cameras(), std::vector<CameraActor*>{basic.get()});
    volume->Dispose();
}

TEST_F(CameraWorkTest, QueuedShotsPlayOneAtATimeInTheOrderTheyJoinedEachWithAWhoosh) {
    work->IsCameraWorkAllowed = false;
    auto first = Queue("First");
    auto second = Queue("Second");
    auto third = Queue("Third");
    host.RunFrames(5, Step);
    EXPECT_FALSE(first->IsActive());  // waiting for the core to allow camera work
    // Waiting shots count as work, even though none is active yet.
    EXPECT_TRUE(work->IsWorking());

    work->IsCameraWorkAllowed = true;
    host.RunFrames(1, Step);
    EXPECT_TRUE(first->IsActive());
    EXPECT_FALSE(second->IsActive());
    // One voice for three queued shots: the whoosh comes with a shot's start, not with its
    // queuing.
    EXPECT_EQ(WhooshVoices(), 1);
    // The frame that starts a shot already counts: 1.5 - 0.125 = 1.375.
    EXPECT_FLOAT_EQ(first->TimeToWatch(), 1.5f - Step);

    // The second starts in the late update in which the first ends, its time already counting.
    host.RunFrames(11, Step);
    // One frame and then eleven make 12 x 0.125 = 1.5 s, the whole of the first shot. The twelfth
    // also starts the second, which therefore needs just eleven more.
    EXPECT_EQ(journal, std::vector<std::string>{"First"});
    EXPECT_TRUE(second->IsActive());
    EXPECT_FLOAT_EQ(second->TimeToWatch(), 1.5f - Step);
    EXPECT_FALSE(third->IsActive());
    EXPECT_EQ(work->CameraWorkers().front(), second.get());

    host.RunFrames(11, Step);
    EXPECT_EQ(journal, (std::vector<std::string>{"First", "Second"}));
    host.RunFrames(12, Step);
    EXPECT_EQ(journal, (std::vector<std::string>{"First", "Second", "Third"}));
    EXPECT_FALSE(work->IsWorking());
    host.RunFrames(1, Step);
    EXPECT_EQ(cameras->Cameras(), std::vector<CameraActor*>{basic.get()});
}

TEST_F(CameraWorkTest, AShotEndsOnTheSpotOfItsTargetWhichGoesTwoSecondsLater) {
    auto shot = Queue("Spot", {.ManualElapse = true});
    host.RunFrames(20, Step);
    EXPECT_FLOAT_EQ(shot->TimeToWatch(), 1.5f);  // a manual shot never counts down
    ASSERT_TRUE(shot->IsActive());
    // Kept because the checks below still look at this camera after the shot has ended.
    CameraActor* camera = shot->Camera();
    const glm::vec3 spot = shot->Target()->Position();

    shot->Elapsed();
    EXPECT_TRUE(work->IsWorking());  // ended by the system's next step
    host.RunFrames(1, Step);
    EXPECT_EQ(journal, std::vector<std::string>{"Spot"});
    ASSERT_NE(shot->Target(), nullptr);
    // On ending, the shot swaps its target for a temporary object at the same position, so the
    // camera still has something to follow until it leaves.
    EXPECT_EQ(shot->Target()->GetSceneObject()->Name(), CameraWorkActor::TempTargetName);
    EXPECT_EQ(shot->Target()->Position(), spot);
    EXPECT_EQ(camera->Camera()->Follow(), shot->Target());
    EXPECT_EQ(cameras->Cameras().size(), 2u);  // its camera leaves a frame later
    host.RunFrames(1, Step);
    EXPECT_EQ(cameras->Cameras().size(), 1u);
    // A Ref turns false once its object is destroyed, which a plain pointer could not show.
    Engine::Ref<Engine::Transform> temp = shot->Target();
    // With the frame before, 15 frames or 1.875 s have passed since the shot ended, so the object
    // still stands. Two more make 2.125 s, past its two seconds.
    host.RunFrames(14, Step);
    EXPECT_TRUE(temp);
    host.RunFrames(2, Step);
    EXPECT_FALSE(temp);
}

// The core drops its world as the run ends: a shot that ended in its last frame still takes its
// camera back to the pool a frame later, without reaching into the world that is gone.
TEST_F(CameraWorkTest, AShotEndedAsItsWorldGoesTakesItsCameraBackWithoutTheWorld) {
    auto shot = Queue("Last", {.ManualElapse = true});
    host.RunFrames(1, Step);
    ASSERT_TRUE(shot->IsActive());
    CameraActor* camera = shot->Camera();
    shot->Elapsed();
    host.RunFrames(1, Step);
    ASSERT_TRUE(shot->IsDisposed());
    ASSERT_NE(camera->Camera(), nullptr) << "its camera leaves a frame later";

    // Does by hand what TearDown would do, in the same order. TearDown then finds no world and
    // returns.
    basic->Dispose();
    world.reset();
    host.RunFrames(2, Step);
    EXPECT_EQ(camera->Camera(), nullptr) << "back in the pool";
    EXPECT_FALSE(host.HasLog(Engine::LogType::Exception, ""));
}

TEST_F(CameraWorkTest, AShotWhoseTargetIsDestroyedEndsWithAWarningAndItsCameraStillLeaves) {
    auto* target = Engine::SceneObject::Create("Doomed");
    auto shot = Queue("Doomed", {.Target = target->GetTransform(), .ManualElapse = true});
    host.RunFrames(1, Step);
    Engine::Object::Destroy(target);
    // A frame passes between the destruction and Elapsed, so the shot has to end with its target
    // already gone.
    host.RunFrames(1, Step);
    shot->Elapsed();
    host.RunFrames(2, Step);
    // The end is still reported through OnDispose, so whoever waits for the shot is not left
    // hanging.
    EXPECT_EQ(journal, std::vector<std::string>{"Doomed"});
    EXPECT_TRUE(host.HasLog(Engine::LogType::Warning, "target was destroyed"));
    EXPECT_EQ(cameras->Cameras(), std::vector<CameraActor*>{basic.get()});

    // Never activated: only the temporary target comes and goes.
    auto waiting = Queue("Never");
    // Closed before another frame runs, so the shot cannot start, and Dispose meets one that never
    // had a camera.
    work->IsCameraWorkAllowed = false;
    waiting->Dispose();
    host.RunFrames(1, Step);
    EXPECT_EQ(waiting->Camera(), nullptr);
    EXPECT_EQ(cameras->Cameras().size(), 1u);
}

TEST_F(CameraWorkTest, APressEndsEveryInterruptibleShotWhileOthersPlayOn) {
    auto playing = Queue("Playing");
    // The interruptible shot is the one still waiting, while the one playing is not interruptible:
    // the flag decides, not whether a shot is on screen.
    auto waiting = Queue("Waiting", {.CanBeInterrupted = true});
    auto later = Queue("Later");
    host.RunFrames(1, Step);
    ASSERT_TRUE(playing->IsActive());

    player->Press(InputState::Hold);  // only presses count
    EXPECT_TRUE(journal.empty());
    // A second character is not listened to while the first is in the world.
    auto* other = Engine::SceneObject::Create("Other")->AddComponent<TestCharacter>();
    world->AddActor(other).Result();
    other->Press();
    EXPECT_TRUE(journal.empty());

    player->Press();
    // No frame has run since the press, so the shot was disposed of within the event itself.
    EXPECT_EQ(journal, std::vector<std::string>{"Waiting"});
    EXPECT_TRUE(waiting->IsDisposed());
    EXPECT_EQ(work->CameraWorkers(), (std::vector<CameraWorkActor*>{playing.get(), later.get()}));
    host.RunFrames(1, Step);
    // Two frames have counted, 1.5 - 0.25 = 1.25: removing a shot behind it cost the playing one
    // no time.
    EXPECT_FLOAT_EQ(playing->TimeToWatch(), 1.5f - 2 * Step);

    // Once the character has left, presses reach nobody.
    auto next = Queue("Next", {.CanBeInterrupted = true});
    player->Dispose();
    // Raised on the character that has just left, to show that the system no longer listens to its
    // event.
    player->Press();
    EXPECT_FALSE(next->IsDisposed());
    other->Dispose();
}

TEST_F(CameraWorkTest, AShotWithAnEffectAttachesItToTheTargetAndPlaysItOnceTheCameraHasMostlyArrived) {
    // The effect manager is set up and given two frames before a shot asks it for an effect.
    FxManager::Init();
    host.RunFrames(2, Step);
    auto* target = Engine::SceneObject::Create("Bay");
    target->GetTransform()->SetPosition({3, 0, 3});
    // No configs service here: a blend time of 0, so the effect plays 0.15 s after the shot starts.
    auto shot = CameraWorkActor::Queue(
        *world, std::make_shared<CameraWorkActorWithEffect>(CameraWorkActor::Data{.Target = target->GetTransform()},
                                                            "BoxUpgradeVfx"));
    host.RunFrames(1, Step);
    ASSERT_TRUE(shot->IsActive());
    ASSERT_EQ(target->GetTransform()->ChildCount(), 1);
    auto* effect = target->GetTransform()->GetChild(0)->GetSceneObject()->GetComponent<PoolableFx>();
    ASSERT_NE(effect, nullptr);
    EXPECT_EQ(effect->Name, "BoxUpgradeVfx");
    EXPECT_EQ(effect->GetTransform()->LocalPosition(), glm::vec3(0));
    EXPECT_FALSE(effect->IsPlaying());
    host.RunFrames(1, Step);
    EXPECT_FALSE(effect->IsPlaying());
    // Counted from the starting frame, the previous one stood at 0.125 s, short of 0.15 s; this
    // one reaches 0.25 s, so the effect plays.
    host.RunFrames(1, Step);
    EXPECT_TRUE(effect->IsPlaying());
}

TEST_F(CameraWorkTest, AnOpenWindowHoldsTheShotAndFreezesTheRigUntilTheInGamePageIsBackOnTop) {
    // 100 s is far more than all the frames below add up to, so the shot cannot run out and a
    // standing clock can only mean that it is held.
    auto shot = Queue("Held", {.TimeToWatch = 100});
    host.RunFrames(2, Step);

    struct Case {
        const char* name;
        // The instances of Show share one signature, so a member pointer lets one loop cover the
        // three window managers.
        std::shared_ptr<Brannock::UIFlow::IContext> (CameraWorkTest::*show)();
    };
    const Case cases[] = {
        {"popup", &CameraWorkTest::Show<Geartide::PopupManager, CoverPopup>},
        {"message box", &CameraWorkTest::Show<Geartide::MessageManager, CoverMessage>},
        {"page", &CameraWorkTest::Show<Geartide::PageManager, CoverPage>},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto context = (this->*c.show)();
        EXPECT_TRUE(work->IsLocked());
        EXPECT_EQ(Engine::CameraRig::DeltaTimeOverride(), 0);
        // Read after the window has settled, since frames run while it opens. The 30 frames that
        // follow are 3.75 s, in which an unheld shot would visibly count down.
        const float held = shot->TimeToWatch();
        host.RunFrames(30, Step);
        EXPECT_FLOAT_EQ(shot->TimeToWatch(), held);
        Close(context);  // a covering page closes back to the in-game page below it
        EXPECT_FALSE(work->IsLocked());
        EXPECT_EQ(Engine::CameraRig::DeltaTimeOverride(), Engine::CameraRig::NoOverride);
        // Read anew, because the frames run by Close may already have counted once the lock was
        // lifted.
        const float resumed = shot->TimeToWatch();
        host.RunFrames(1, Step);
        EXPECT_FLOAT_EQ(shot->TimeToWatch(), resumed - Step);
    }

    // A popup closing while another page covers the in-game page keeps the shot held.
    auto popup = Show<Geartide::PopupManager, CoverPopup>();
    auto page = Show<Geartide::PageManager, CoverPage>();
    // The popup closes while the page opened after it stays on top. The lock must follow what
    // still covers the in-game page, not simply the last window to close.
    Close(popup);
    EXPECT_TRUE(work->IsLocked());
    EXPECT_EQ(Engine::CameraRig::DeltaTimeOverride(), 0);
    EXPECT_TRUE(journal.empty());
}

}  // namespace CameraWorkTests
