// The feature tutorials on the authored station, played with the joystick and taps: the box
// purchase, the recreation zone, the navigation tour, the shop's special offer and the offer
// popups, each after the tutorials before it have been played.
#include <gtest/gtest.h>

#include <initializer_list>
#include <string>
#include <vector>

#include "Engine/Input/InputDriver.h"
#include "Engine/Rendering/Camera.h"
#include "Engine/Rendering/FitCamera.h"
#include "Engine/Scene/Scene.h"
#include "Engine/Scene/SceneManager.h"
#include "Engine/Time/Time.h"
#include "Scripts/Ads/Service/AdsService.h"
#include "Scripts/Configs/ConfigsService.h"
#include "Scripts/Configs/LevelsConfig.h"
#include "Scripts/Core/AgentsInteractables/RoomsSystem.h"
#include "Scripts/Core/Carriable/BaseCarriableStorageActor.h"
#include "Scripts/Core/Cars/CarActor.h"
#include "Scripts/Core/Cars/CarsQueueSystem.h"
#include "Scripts/Core/Markers/Navigation/NavigationSystem.h"
#include "Scripts/Core/Markers/Purchasable/PurchasableMarkerActor.h"
#include "Scripts/Core/Rooms/AnimatedRoom.h"
#include "Scripts/Core/Rooms/StorageRoomContainer.h"
#include "Scripts/Core/Systems/CameraSystem/CameraWorkActor.h"
#include "Scripts/Core/Systems/CameraSystem/CameraWorkSystem.h"
#include "Scripts/Data/CoreDataManager.h"
#include "Scripts/Services/Services.h"
#include "Scripts/Triggers/Service/TriggersService.h"
#include "Scripts/Tutorials/Data/TutorialData.h"
#include "Scripts/Tutorials/TutorialHighLight.h"
#include "Scripts/Tutorials/TutorialService.h"
#include "Scripts/Tutorials/TutorialStep.h"
#include "Scripts/Tutorials/Views/TutorialArrowView.h"
#include "Scripts/Tutorials/Views/TutorialHandView.h"
#include "Scripts/Tutorials/Views/TutorialMask.h"
#include "Scripts/Tutorials/Views/TutorialMaskPlane.h"
#include "Scripts/UI/Buttons/FeatureButton.h"
#include "Scripts/UI/Page/Shop/ShopCategoryViews.h"
#include "Scripts/UI/Page/Shop/ShopPackViews.h"
#include "Scripts/UI/Page/Shop/ShopPage.h"
#include "Scripts/UI/Popup/DailyChallenges/DailyChallengesPopup.h"
#include "Scripts/UI/Popup/LevelUp/LevelUpPopup.h"
#include "Scripts/UI/Popup/Shop/PackPopups.h"
#include "Scripts/UI/Popup/Upgrade/AbilitiesUpgradeLayout.h"
#include "Scripts/UI/Popup/Upgrade/UpgradePopup.h"
#include "Scripts/UI/UIFlow/BackManager.h"
#include "Scripts/UI/UIFlow/LayerHelper.h"
#include "UIFramework/Control/BaseButton.h"
#include "support/StationTest.h"

namespace {

using namespace Geartide;
using Core::Systems::CameraSystem::CameraWorkSystem;
using Tutorials::TutorialArrowView;
using Tutorials::TutorialHighLight;
using Tutorials::TutorialId;
using Tutorials::TutorialStep;

// The touch id TapAt uses; the begin and the end of a tap must carry the same one to be one touch.
constexpr int Tap = 3;

// Runs the core with a chosen set of tutorials already played and keeps the name of each step that
// starts, in order. Cases drive it by setting onStep, calling Start, then waiting on steps, arrows
// and highlights.
class StationFeatureTutorials : public TestSupport::StationTest {
protected:
    explicit StationFeatureTutorials(bool windows = false) : StationTest(true, windows) {}

    // The tutorials played before, the player's level, then the core.
    void Start(std::initializer_list<TutorialId> played, int32_t level = 1) {
        // Level 1 is left as the services start it; a higher level goes in through the records
        // callback, which runs before the core does.
        ASSERT_NO_FATAL_FAILURE(Start(played, [level](DataService& d) {
            if (level > 1) d.Player()->SetLevel(level);
        }));
    }
    // The first bay owned, as a first launch leaves it, and the records the case sets.
    void Start(std::initializer_list<TutorialId> played, const std::function<void(DataService&)>& records) {
        // Written before the services start, so that the tutorial service finds these tutorials
        // already played when it comes up.
        TestSupport::SaveTutorialsPlayed(played);
        // Subscribed before RunCore, since a tutorial can start with the core and its first steps
        // would otherwise be missed. The name is stored before onStep runs, so a hook already sees
        // its own step as started.
        steps = TutorialStep::Started.Subscribe([this](TutorialStep* step) {
            started.push_back(step->Name());
            if (onStep) onStep(step->Name());
        });
        ASSERT_TRUE(StartServices(false));
        // The records are changed between the start of the services and the start of the core: the
        // data must exist by then, and the location must find the bay and the level in place.
        data->Core()->SetupBoxLevel(OwnedBay, 1);
        records(*data);
        tutorials = Tools::Services::Get<Tutorials::TutorialService>();
        ASSERT_NE(tutorials, nullptr);
        ASSERT_NO_FATAL_FAILURE(RunCore());
        // Set only after RunCore has returned, so a hook that fires during the start must not use
        // shots.
        shots = core->GetSystem<CameraWorkSystem>();
    }
    // A bought room's slot has no level 2 in this location's graph, as its start logs.
    void TearDown() override { ReportLoggedProblems({"Room node [Storage:2] not found!"}); }

    // Tells whether the step has started at some time since Start, not whether it is the running
    // one.
    bool StepStarted(const std::string& name) const {
        return std::find(started.begin(), started.end(), name) != started.end();
    }
    bool Completed(TutorialId id) const { return tutorials->IsStepCompleted(id); }
    // Looks the service up on each call and uses it unchecked, so it is valid only after Start has
    // brought the services up.
    bool Ready(const char* feature) const { return Tools::Services::Get<Triggers::TriggersService>()->IsFeatureReady(feature); }
    // The tutorial record on disk.
    bool Saved(TutorialId id) const {
        // Loads the file afresh instead of asking the service, so a completion held only in memory
        // gives false, as does a record that can't be loaded.
        auto saved = Data::Storage::LoadData<Tutorials::TutorialData>(data->Tutorial()->RelativeFilePath());
        return saved && saved->CompletedTutorialSteps.Contains(id);
    }

    // The search takes in inactive objects, so a pad that is still hidden is found too; an id
    // without a pad gives null.
    PurchasableMarkerActor* Pad(const std::string& id) const {
        for (auto* pad : core->Location()->GetSceneObject()->GetComponentsInChildren<PurchasableMarkerActor>(true))
            if (pad->Id() == id) return pad;
        return nullptr;
    }
    // Replaces the balance and does not add to it, so a case can give the player exactly the price
    // of a pad.
    void SetBucks(int32_t bucks) {
        data->Player()->Set(bucks, Currency::Bucks, CurrencyBarUpdateType::None, Analytics::GamePlacement::Setup, false);
    }
    // Adds up all the prices of the pad whatever their currency: prices of 30 and 20 give 50.
    int32_t BucksPrice(const PurchasableMarkerActor& pad) const {
        int32_t price = 0;
        for (const GameResource& p : pad.Prices()) price += p.Amount();
        return price;
    }
    // Along the open front of the station.
    std::vector<glm::vec3> RouteTo(const glm::vec3& target) const {
        // Three legs: straight to z = -4, along that line, then in to the target. From x = 2 to a
        // target at (8, 0, 1) the points are (2, 0, -4), (8, 0, -4) and (8, 0, 1).
        return {{player->Position().x, 0, -4.0f}, {target.x, 0, -4.0f}, target};
    }
    // A scene without a mask, or a mask without its overlap, counts as not shown. A case that
    // expects false should first make sure that the mask exists.
    static bool MaskShown() {
        auto* mask = Tutorials::TutorialMask::Instance();
        return mask && mask->Overlap() && mask->Overlap()->GetSceneObject()->ActiveSelf();
    }
    // Waits until no camera shot is working; returns false if one still is after the given number
    // of frames.
    bool WaitForTheCamera(int frames = 1200) { return Wait([&] { return !shots->IsWorking(); }, frames); }

    std::vector<TutorialArrowView*> Arrows() const {
        std::vector<TutorialArrowView*> arrows;
        // Looks only at the root objects of the active scene, so an arrow parented under another
        // object is not listed, and an inactive one is left out.
        for (auto* root : Engine::SceneManager::Current().GetActiveScene()->GetRootSceneObjects())
            if (auto* arrow = root->GetComponent<TutorialArrowView>(); arrow && root->ActiveInHierarchy())
                arrows.push_back(arrow);
        return arrows;
    }
    // Compares all three axes, height included, so the expected place of an arrow must carry its
    // exact offset above its target.
    static bool NearGround(const glm::vec3& a, const glm::vec3& b) { return glm::length(a - b) < 0.01f; }
    // Null means that no active arrow stands within 0.01 of the place; cases use that to see an
    // arrow go.
    TutorialArrowView* ArrowAt(const glm::vec3& position) const {
        for (auto* arrow : Arrows())
            if (NearGround(arrow->GetTransform()->Position(), position)) return arrow;
        return nullptr;
    }

    // A tap on the transform's place, or on a point of its own space, as the camera shows it.
    void TapAt(Engine::FitCamera* fit, const Engine::Transform& at, const glm::vec3& local = glm::vec3(0)) {
        // A failed assertion leaves only this helper, so callers wrap it in
        // ASSERT_NO_FATAL_FAILURE to stop the test as well.
        ASSERT_NE(fit, nullptr);
        // The point goes from the transform's own space to the world and then to the screen, so
        // the camera has to be the one that draws the target: the page's for pages, the popup's
        // for popups.
        const glm::vec3 screen = fit->ScreenCamera()->WorldToScreenPoint(at.TransformPoint(local));
        Engine::InputDriver::BeginTouch(Tap, {screen.x, screen.y});
        // The press and the release each get two frames to be handled, so when TapAt returns
        // callers can check the click without a further wait.
        host.RunFrames(2);
        Engine::InputDriver::EndTouch(Tap);
        host.RunFrames(2);
    }

    Tutorials::TutorialService* tutorials = nullptr;
    CameraWorkSystem* shots = nullptr;
    std::vector<std::string> started;
    // Set before Start when the step of interest may begin with the core; it can be replaced later
    // to watch for another step.
    std::function<void(const std::string&)> onStep;
    // Declared last and therefore destroyed first, so the subscription ends before the list and
    // the hook that its callback uses.
    Engine::ScopedSubscription steps;
};

// The buy step shows the next bay's pad 2 s after it begins, with the arrow over it, even when the
// pad was hidden; paying it completes the tutorial, shows the pad after it and leaves an arrow over
// the desk until a car drives into the configured bay.
TEST_F(StationFeatureTutorials, TheBoxPadShowsTwoSecondsAfterItsStepAndItsPurchaseLeavesTheReceptionArrow) {
    // Negative stands for not yet started; the wait below ends on the first time stamp.
    double stepStart = -1;
    PurchasableMarkerActor* bay2 = nullptr;
    // The pad is hidden inside the hook, at the moment the step begins, so its showing afterwards
    // can only come from something that happens after that.
    onStep = [&](const std::string& name) {
        if (name != "BuyBoxStep") return;
        stepStart = Engine::Time::UnscaledTimeAsDouble();
        // As if its unlock trigger had not fired.
        bay2 = Pad("Bay 2");
        if (bay2) bay2->Hide();
    };
    ASSERT_NO_FATAL_FAILURE(Start({TutorialId::Part1}));
    ASSERT_TRUE(Wait([&] { return stepStart >= 0; }, 120)) << "the tutorial starts with the core";
    ASSERT_NE(bay2, nullptr);
    EXPECT_EQ(tutorials->CurrentTutorialId(), TutorialId::PurchaseBox);
    // The arrow floats 1.5 above the pad; the same point is used later to see that it has gone.
    const glm::vec3 padArrow = bay2->GetTransform()->Position() + glm::vec3(0, 1.5f, 0);
    ASSERT_NE(ArrowAt(padArrow), nullptr) << "the arrow is there from the step's start";

    ASSERT_TRUE(Wait([&] { return bay2->IsShown(); }, 240));
    // The tolerance is a frame and a half at 60 frames a second, 0.025 s, since the wait notices
    // the pad only on a frame.
    EXPECT_NEAR(Engine::Time::UnscaledTimeAsDouble() - stepStart, 2.0, 1.5 / 60) << "the pad shows 2000 ms after";

    ASSERT_TRUE(WaitForTheCamera());
    // Exactly the price, given once the camera is free and just before the walk to the pad.
    SetBucks(BucksPrice(*bay2));
    ASSERT_TRUE(WalkTo(RouteTo(bay2->GetTransform()->Position()))) << "to the pad";
    ASSERT_TRUE(Wait([&] { return Completed(TutorialId::PurchaseBox); }, 600)) << "paid, the tutorial completes";
    ASSERT_TRUE(Wait([&] { return !tutorials->IsRunning(); }, 60));
    EXPECT_TRUE(Saved(TutorialId::PurchaseBox));
    // The whole list is compared, so an extra, repeated or misplaced step fails as well as a
    // lacking one.
    EXPECT_EQ(started, (std::vector<std::string>{"PrepareStep", "BuyBoxStep"}));
    ASSERT_TRUE(Wait([&] { return ArrowAt(padArrow) == nullptr; }, 60)) << "the pad's arrow goes";
    PurchasableMarkerActor* bay3 = Pad("Bay 3");
    ASSERT_NE(bay3, nullptr);
    EXPECT_TRUE(Wait([&] { return bay3->IsShown(); }, 120)) << "the next locked bay's pad, before its trigger";

    // Over the desk until Bay 2's first car; cars of other bays leave it.
    const glm::vec3 deskArrow = reception->GetTransform()->Find("Desk 1")->Position() + glm::vec3(0, 0, 1.15f);
    ASSERT_TRUE(Wait([&] { return ArrowAt(deskArrow) != nullptr; }, 60)) << "the reception arrow";
    int otherCars = 0;
    bool bay2Car = false;
    auto* cars = core->GetSystem<CarsQueueSystem>();
    // The arrow is checked inside the event, at the moment each car of another bay is added; a
    // check after the wait would see only the final state.
    Engine::ScopedSubscription added = cars->CarAddedToWorld.Subscribe([&](CarActor* car) {
        // The new bay's car is only noted here, because its arrow is given up to 60 frames to go
        // after the car arrives.
        if (car->BoxId() == "Bay 2") {
            bay2Car = true;
            return;
        }
        ++otherCars;
        EXPECT_NE(ArrowAt(deskArrow), nullptr) << "a car of another bay leaves the arrow";
    });
    // The player registers the clients: the first takes Bay 1, whose car waits for its repair.
    ASSERT_TRUE(WaitForTheCamera());
    ASSERT_TRUE(WalkTo(RouteToDesk())) << "to the desk";
    // 60 * 120 is 7200 frames, two minutes at 60 a second: clients have to be registered until one
    // is given the new bay.
    ASSERT_TRUE(Wait([&] { return bay2Car; }, 60 * 120)) << "a car for the new bay";
    EXPECT_TRUE(Wait([&] { return ArrowAt(deskArrow) == nullptr; }, 60)) << "its arrival takes the arrow";
    EXPECT_FALSE(tutorials->IsRunning());
}

// The room's trigger starts and completes the tutorial in one go; the arrow over the snack shelf
// comes with the room and goes with the first snack taken, outside tutorial mode.
TEST_F(StationFeatureTutorials, TheRecreationTutorialCompletesAsItStartsAndItsArrowWaitsForTheRoomAndASnack) {
    // Level 2 is what brings the storage room's pad, and with the two earlier tutorials played the
    // recreation tutorial is the one left waiting for the room.
    ASSERT_NO_FATAL_FAILURE(Start({TutorialId::Part1, TutorialId::PurchaseBox}, 2));
    std::vector<std::string> events;
    int64_t startedFrame = -1, completeFrame = -1;
    std::vector<std::string> stepsAtComplete;
    // Both events go into one list, so their order is checked too, and the frame of each is kept
    // to show that nothing ran between them.
    Engine::ScopedSubscription s = tutorials->Started.Subscribe([&](TutorialId id) {
        events.push_back(std::string("Started ") + Tutorials::NameOf(id));
        startedFrame = Engine::Time::FrameCount();
    });
    Engine::ScopedSubscription c = tutorials->Complete.Subscribe([&](TutorialId id) {
        events.push_back(std::string("Complete ") + Tutorials::NameOf(id));
        completeFrame = Engine::Time::FrameCount();
        // A copy taken at completion, because the started list keeps growing: SnacksStep and
        // UnloadStep join it later.
        stepsAtComplete = started;
    });
    EXPECT_FALSE(tutorials->IsRunning()) << "armed, waiting for the room";

    PurchasableMarkerActor* pad = Pad("Storage");
    ASSERT_NE(pad, nullptr);
    ASSERT_TRUE(Wait([&] { return pad->IsShown(); }, 600)) << "the storage room's pad at level 2";
    ASSERT_TRUE(WaitForTheCamera());
    SetBucks(BucksPrice(*pad));
    ASSERT_TRUE(WalkTo(RouteTo(pad->GetTransform()->Position()))) << "to the room's pad";
    // Waits for two events and then compares the full list, so a third one by that time would fail
    // the test.
    ASSERT_TRUE(Wait([&] { return events.size() >= 2; }, 600)) << "the room's trigger fires";
    EXPECT_EQ(events, (std::vector<std::string>{"Started RecreationZone", "Complete RecreationZone"}));
    EXPECT_EQ(startedFrame, completeFrame) << "back to back";
    EXPECT_EQ(stepsAtComplete, (std::vector<std::string>{"PrepareStep"})) << "no step has finished";
    EXPECT_TRUE(Saved(TutorialId::RecreationZone));

    auto* slot = core->GetSystem<RoomsSystem>()->GetRoom<StorageRoomContainer>("Storage");
    ASSERT_NE(slot, nullptr);
    // Two separate things are awaited: the slot reaching level 1 and the snack step starting,
    // which comes after the tutorial has already been reported complete.
    ASSERT_TRUE(Wait([&] { return slot->Level() == 1 && StepStarted("SnacksStep"); }, 600)) << "the room is bought";
    // An empty slot or a room of another kind gives null here, and the null runs on to the shelf,
    // where one assertion catches both.
    auto* room = dynamic_cast<StorageRoom*>(slot->CurrentRoom());
    BaseCarriableStorageActor* shelf = room ? room->GetSnackActor() : nullptr;
    ASSERT_NE(shelf, nullptr);
    const glm::vec3 at = shelf->TriggerTransform()->Position();
    // The arrow stands 1 above the shelf's trigger, and the trigger's own place is where the
    // player walks below.
    ASSERT_TRUE(Wait([&] { return ArrowAt(at + glm::vec3(0, 1, 0)) != nullptr; }, 120)) << "the arrow over the shelf";
    // Normal play meanwhile: touches on every layer, the back key, saves written at once.
    EXPECT_FALSE(tutorials->IsRunning());
    EXPECT_FALSE(TutorialHighLight::IsTutorialCameraEnabled());
    EXPECT_TRUE(BackManager::ActiveInput());
    // A balance of 7 must be on disk right after it is set; that shows saving is not held back
    // while the arrow still waits.
    SetBucks(7);
    EXPECT_EQ(SavedBucks(), 7);

    ASSERT_TRUE(WaitForTheCamera());
    ASSERT_TRUE(WalkTo({at})) << "to the shelf";
    ASSERT_TRUE(Wait([&] { return ArrowAt(at + glm::vec3(0, 1, 0)) == nullptr; }, 600)) << "a snack taken, the arrow goes";
    // The last step starts only after the snack is taken, long after the tutorial itself was saved
    // as complete.
    EXPECT_TRUE(Wait([&] { return StepStarted("UnloadStep"); }, 60));
}

// With camera shots queued at its start the hand waits for them; "Navigation" is the tutorial's
// to unlock; pressing the button takes the camera over the shown pads, 2 s each.
TEST_F(StationFeatureTutorials, TheNavigationTourOfThreePadsLastsSixSeconds) {
    // A shot of the station as the click step begins.
    onStep = [&](const std::string& name) {
        if (name != "ClickStepStep") return;
        // The hook may run while Start is still inside RunCore, so it reaches the running core
        // through WorldManager.
        BaseCoreController* running = WorldManager::CoreController();
        Core::Systems::CameraSystem::CameraWorkActor::Data shot;
        shot.Target = running->Location()->GetTransform();
        // Queued during the step's start event, so the shot is already waiting when the step comes
        // to point at its button.
        Core::Systems::CameraSystem::CameraWorkActor::Queue(
            *running->World(), std::make_shared<Core::Systems::CameraSystem::CameraWorkActor>(std::move(shot)));
    };
    // All the other tutorials these cases use count as played, so the navigation tutorial is the
    // one that starts.
    ASSERT_NO_FATAL_FAILURE(Start({TutorialId::Part1, TutorialId::PurchaseBox, TutorialId::RecreationZone, TutorialId::Skills,
                                   TutorialId::Quests, TutorialId::ShopReward, TutorialId::NoAds, TutorialId::Premium},
                                  4));
    ASSERT_TRUE(Wait([&] { return StepStarted("ClickStepStep"); }, 120)) << "the tutorial starts with the core";
    ASSERT_TRUE(shots->IsWorking()) << "the shot queued as the step began";
    EXPECT_TRUE(Ready("NavigationTutorial"));
    UI::Buttons::FeatureButton* button = page->NavigationButton();
    ASSERT_NE(button, nullptr);
    // Makes sure that the shot is still working as the next wait begins; otherwise that wait would
    // end at once and prove nothing.
    ASSERT_TRUE(shots->IsWorking());
    // Ends on whichever comes first, the end of the shot or the highlight; the check after it
    // fails if the highlight came while the shot still worked.
    ASSERT_TRUE(Wait([&] { return !shots->IsWorking() || TutorialHighLight::IsHighlighted(*button->GetSceneObject()); }, 600));
    EXPECT_FALSE(shots->IsWorking()) << "the hand waits for the shot";
    ASSERT_TRUE(Wait([&] { return TutorialHighLight::IsHighlighted(*button->GetSceneObject()); }, 120)) << "pointed at";
    EXPECT_TRUE(Ready("Navigation"));
    EXPECT_NE(button->GetComponentInChildren<Tutorials::TutorialHandView>(), nullptr) << "the hand under the button";

    // Three pads shown.
    auto* navigation = core->GetSystem<NavigationSystem>();
    auto shown = navigation->GetVisibleMarkers();
    ASSERT_GE(shown.size(), 3u);
    // Keeps the first three: with five pads shown, those at indexes 3 and 4 are hidden. The length
    // of the tour depends on this number, three pads at 2 s making the 6 s checked below.
    for (std::size_t i = 3; i < shown.size(); ++i) shown[i]->Hide();
    ASSERT_EQ(navigation->GetVisibleMarkers().size(), 3u);

    double tourStart = -1;
    // Replaces the first hook, which has done its work; the click step has started and no second
    // shot is wanted.
    onStep = [&](const std::string& name) {
        if (name == "ShowMarkersStep") tourStart = Engine::Time::UnscaledTimeAsDouble();
    };
    ASSERT_NO_FATAL_FAILURE(TapAt(TutorialHighLight::PageCamera(), *button->GetTransform()));
    ASSERT_TRUE(Wait([&] { return tourStart >= 0; }, 120)) << "the press ends the click step";
    ASSERT_TRUE(Wait([&] { return Completed(TutorialId::NavigationTutorial); }, 600));
    // Measured from the start of the marker step to the completion of the tutorial, with a frame
    // and a half allowed for waiting in whole frames.
    EXPECT_NEAR(Engine::Time::UnscaledTimeAsDouble() - tourStart, 6.0, 1.5 / 60) << "2 s a pad";
    EXPECT_FALSE(tutorials->IsRunning());
    EXPECT_EQ(started, (std::vector<std::string>{"PrepareStep", "ClickStepStep", "ShowMarkersStep", "UnloadStep"}));
}

// The offer tutorials open popups.
class StationOfferTutorials : public StationFeatureTutorials {
protected:
    // Passes true for windows, which the base fixture leaves off.
    StationOfferTutorials() : StationFeatureTutorials(true) {}

    // Gives the popup only when it exists, is active in the scene and lies on top; one covered by
    // another popup counts as not shown.
    template <class T>
    static T* Shown() {
        auto* popup = PopupManager::GetPopup<T>();
        return popup && popup->GetSceneObject()->ActiveInHierarchy() && PopupManager::IsTop<T>() ? popup : nullptr;
    }
};

// At level 1 the interstitials are locked: the no-ads popup opens at once, tappable in tutorial
// mode; closing it unlocks the no-ads button, and the premium tutorial follows with its popup.
TEST_F(StationOfferTutorials, NoInterstitialShowsWhenPacingForbidsAndTheOfferPopupsFollowEachOther) {
    int inters = 0;
    // Filled inside the hook, so that adverts are counted from the very step that could show one;
    // this step begins before Start returns.
    Engine::ScopedSubscription interStarted;
    int64_t interStep = -1, noAdsStep = -1;
    onStep = [&](const std::string& name) {
        if (name == "TryShowInterStep") {
            interStep = Engine::Time::FrameCount();
            if (auto* ads = Tools::Services::Get<Ads::AdsService>()) interStarted = ads->InterStarted.Subscribe([&] { ++inters; });
        }
        if (name == "ShowNoAds") noAdsStep = Engine::Time::FrameCount();
    };
    // The no-ads and premium tutorials are left out of the played ones, so they run one after the
    // other in this case.
    ASSERT_NO_FATAL_FAILURE(Start({TutorialId::Part1, TutorialId::PurchaseBox, TutorialId::RecreationZone, TutorialId::Skills,
                                   TutorialId::Quests, TutorialId::ShopReward, TutorialId::NavigationTutorial}));
    // No wait here: the step must have begun by the time Start returns.
    ASSERT_GE(interStep, 0) << "the tutorial starts with the core";
    // The same frame number for both steps means that the advert step ended without letting a
    // frame pass.
    EXPECT_EQ(noAdsStep, interStep) << "no advert to wait for";
    using UI::ShopPopups::NoAdsPopup;
    using UI::ShopPopups::PremiumPackPopup;
    ASSERT_TRUE(Wait([] { return Shown<NoAdsPopup>() != nullptr; }, 600)) << "the no-ads popup";
    EXPECT_EQ(inters, 0);
    NoAdsPopup* noAds = Shown<NoAdsPopup>();
    EXPECT_EQ(noAds->GetSceneObject()->Layer(), LayerHelper::Tutorial) << "lifted, so it takes touches";
    // The feature must still be locked while the popup is open and ready once it has closed, so it
    // is read on both sides of the tap.
    EXPECT_FALSE(Ready("No ADS Offer"));
    ASSERT_NE(noAds->CurrentModel(), nullptr);
    auto* close = noAds->CurrentModel()->_closeButton.Get();
    ASSERT_NE(close, nullptr);
    // The tap is held back until the popup is highlighted, as the tutorial has to have lifted it
    // above the mask first.
    ASSERT_TRUE(Wait([&] { return StepStarted("ShowNoAds") && TutorialHighLight::IsHighlighted(*noAds->GetSceneObject()); }, 120));
    ASSERT_NO_FATAL_FAILURE(TapAt(TutorialHighLight::PopupCamera(), *close->GetTransform()));
    ASSERT_TRUE(Wait([&] { return Completed(TutorialId::NoAds); }, 600)) << "closing ends the popup step";
    EXPECT_TRUE(Ready("No ADS Offer"));
    EXPECT_EQ(inters, 0);

    ASSERT_TRUE(Wait([] { return Shown<PremiumPackPopup>() != nullptr; }, 600)) << "the premium popup after it";
    EXPECT_EQ(tutorials->CurrentTutorialId(), TutorialId::Premium);
    EXPECT_FALSE(Ready("ShopPremiumCategory"));
    // The premium popup is closed by the back action and not by a tap, so the two popups cover two
    // ways of closing.
    Shown<PremiumPackPopup>()->BackPressed();
    ASSERT_TRUE(Wait([&] { return Completed(TutorialId::Premium); }, 600));
    EXPECT_TRUE(Ready("ShopPremiumCategory"));
    EXPECT_FALSE(tutorials->IsRunning());
    // Holds the steps of both tutorials in one run, which shows that the second began after the
    // first and that neither went through a PrepareStep.
    EXPECT_EQ(started, (std::vector<std::string>{"TryShowInterStep", "ShowNoAds", "ShowNoAdsButton", "ShowPremium",
                                                 "ShowPremiumButton"}));
}

// The hand on the shop button, the shop opened by a tap, the first special offer pointed at 300 ms
// after the page is open, and its press ends the tutorial.
TEST_F(StationOfferTutorials, TheShopTutorialLeadsFromTheShopButtonToTheFirstSpecialOffer) {
    // The shop tutorial is the only one of this group not yet played, and level 4 is the level its
    // special offers come with.
    ASSERT_NO_FATAL_FAILURE(Start({TutorialId::Part1, TutorialId::PurchaseBox, TutorialId::RecreationZone, TutorialId::Skills,
                                   TutorialId::Quests, TutorialId::NavigationTutorial, TutorialId::NoAds, TutorialId::Premium},
                                  4));
    ASSERT_TRUE(Wait([&] { return StepStarted("OpenStep"); }, 120));
    UI::Buttons::FeatureButton* button = page->ShopButton();
    ASSERT_NE(button, nullptr);
    ASSERT_TRUE(Wait([&] { return TutorialHighLight::IsHighlighted(*button->GetSceneObject()); }, 120)) << "pointed at";

    double opened = -1;
    // Subscribed before the tap and filtered by type, because the event is raised for pages in
    // general and only the shop's opening may set the time.
    Engine::ScopedSubscription openCompleted = Page::OpenCompleted.Subscribe([&](Page* shown) {
        if (dynamic_cast<UI::ShopPage::ShopPage*>(shown)) opened = Engine::Time::UnscaledTimeAsDouble();
    });
    ASSERT_NO_FATAL_FAILURE(TapAt(TutorialHighLight::PageCamera(), *button->GetTransform()));
    ASSERT_TRUE(Wait([&] { return opened >= 0; }, 600)) << "the shop opens";
    // Both must be gone in the same frame for the wait to end; the next hand belongs to the shop
    // page.
    EXPECT_TRUE(Wait([&] { return !MaskShown() && !button->GetComponentInChildren<Tutorials::TutorialHandView>(); }, 60))
        << "the in-game page's mask and hand go as the page is left";
    auto* shop = PageManager::GetPage<UI::ShopPage::ShopPage>();
    auto* category = shop->GetCategory<UI::ShopPage::ShopSpecialOffersCategoryView>();
    ASSERT_NE(category, nullptr);
    UI::ShopPage::SpecialOffersPackView* pack = category->GetView(0);
    ASSERT_NE(pack, nullptr);
    // Waits frame by frame so that the time read on the next line is that of the highlight, not of
    // some later moment.
    ASSERT_TRUE(Wait([&] { return TutorialHighLight::IsHighlighted(*pack->GetSceneObject()); }, 60));
    // Anything from 0.275 to 0.325 s passes: 0.3 with a frame and a half at 60 a second on either
    // side.
    EXPECT_NEAR(Engine::Time::UnscaledTimeAsDouble() - opened, 0.3, 1.5 / 60) << "300 ms after the page is open";
    EXPECT_TRUE(tutorials->IsRunning());

    int clicks = 0;
    Engine::ScopedSubscription clicked = pack->Clicked.Subscribe([&](UI::ShopPage::SpecialOffersPackView&) { ++clicks; });
    ASSERT_NO_FATAL_FAILURE(TapAt(TutorialHighLight::PageCamera(), *pack->Button()->GetTransform()));
    // Checked straight after the tap, whose frames have already run; exactly one click also rules
    // out a double press.
    EXPECT_EQ(clicks, 1) << "the tap reaches the lifted pack";
    // 60 * 30 is 1800 frames, half a minute at 60 a second, far more than the other completions
    // are given.
    ASSERT_TRUE(Wait([&] { return Completed(TutorialId::ShopReward); }, 60 * 30)) << "the press ends the tutorial";
    EXPECT_EQ(started, (std::vector<std::string>{"PrepareStep", "OpenStep", "FreeStep", "UnloadStep"}));
}

// Level 3 fires the skills marker's trigger: the hand on the upgrade button stays while another
// popup opens and closes, goes as the upgrade popup starts opening, and the step ends when it is
// open; then the free upgrade, pointed at 300 ms later, ends the tutorial.
TEST_F(StationOfferTutorials, AnotherPopupLeavesTheSkillsTutorialPointingAtTheUpgradeButton) {
    // Set as the upgrade step starts; it serves both as the sign that the popup is open and as the
    // start of the 300 ms.
    double upgradeStep = -1;
    onStep = [&](const std::string& name) {
        if (name == "UpgradeStep") upgradeStep = Engine::Time::UnscaledTimeAsDouble();
    };
    ASSERT_NO_FATAL_FAILURE(Start({TutorialId::Part1, TutorialId::PurchaseBox, TutorialId::RecreationZone, TutorialId::Quests,
                                   TutorialId::ShopReward, TutorialId::NavigationTutorial, TutorialId::NoAds, TutorialId::Premium},
                                  3));
    ASSERT_TRUE(Wait([&] { return StepStarted("OpenStep"); }, 120)) << "the marker's trigger starts it";
    EXPECT_TRUE(Ready("Skills"));
    UI::Buttons::FeatureButton* button = page->UpgradeButton();
    ASSERT_NE(button, nullptr);
    ASSERT_TRUE(Wait([&] { return TutorialHighLight::IsHighlighted(*button->GetSceneObject()); }, 120)) << "pointed at";

    using UI::ShopPopups::NoAdsPopup;
    // A popup other than the upgrade one opens and closes here, so a step that ended on just any
    // popup would be caught by the checks that follow.
    PopupManager::Open<NoAdsPopup, NoAdsPopup::Data>({UI::ShopPopups::NoAdsStates::Default});
    ASSERT_TRUE(Wait([] { return Shown<NoAdsPopup>() != nullptr; }, 600)) << "another popup";
    PopupManager::CloseLast();
    // No top popup at all means that the closing has finished, so the checks after it see the
    // tutorial's settled state.
    ASSERT_TRUE(Wait([] { return !PopupManager::TopContext(); }, 600));
    EXPECT_FALSE(StepStarted("UpgradeStep"));
    EXPECT_TRUE(TutorialHighLight::IsHighlighted(*button->GetSceneObject()));
    EXPECT_TRUE(MaskShown());
    EXPECT_NE(button->GetComponentInChildren<Tutorials::TutorialHandView>(), nullptr);

    // Both start at the opposite of what is expected, so the test also fails if the upgrade popup
    // never raises the event.
    bool maskAtOpenStart = false, stepAtOpenStart = true;
    Engine::ScopedSubscription opening = Popup::OpenStarted.Subscribe([&](Popup* popup) {
        // The event comes for other popups as well, and only the upgrade popup may take these two
        // readings.
        if (!dynamic_cast<UI::Upgrade::UpgradePopup*>(popup)) return;
        maskAtOpenStart = MaskShown();
        stepAtOpenStart = StepStarted("UpgradeStep");
    });
    ASSERT_NO_FATAL_FAILURE(TapAt(TutorialHighLight::PageCamera(), *button->GetTransform()));
    ASSERT_TRUE(Wait([&] { return upgradeStep >= 0; }, 600)) << "the upgrade popup opens";
    EXPECT_FALSE(stepAtOpenStart) << "the open step ends when the popup is open";
    EXPECT_TRUE(maskAtOpenStart) << "shown until the popup starts opening";
    EXPECT_TRUE(Wait([&] { return !MaskShown(); }, 60)) << "the mask goes as the popup opens";

    auto* popup = Shown<UI::Upgrade::UpgradePopup>();
    ASSERT_NE(popup, nullptr);
    // The popup can show more than one layout; the cast gives null for a tab other than the
    // abilities.
    auto* layout = dynamic_cast<UI::Upgrade::AbilitiesUpgradeLayout*>(popup->CurrentLayout());
    ASSERT_NE(layout, nullptr) << "the upgrade button opens the abilities";
    Brannock::UI::BaseButton* free = layout->FreeButton();
    ASSERT_NE(free, nullptr);
    EXPECT_TRUE(free->GetSceneObject()->ActiveInHierarchy()) << "the shipped first level is free";
    ASSERT_TRUE(Wait([&] { return TutorialHighLight::IsHighlighted(*free->GetSceneObject()); }, 60));
    // Counted from the start of the step, which comes when the popup is open, and not from the
    // tap.
    EXPECT_NEAR(Engine::Time::UnscaledTimeAsDouble() - upgradeStep, 0.3, 1.5 / 60) << "300 ms after the step began";
    int clicks = 0;
    Engine::ScopedSubscription c = free->Click.Subscribe([&] { ++clicks; });
    ASSERT_NO_FATAL_FAILURE(TapAt(TutorialHighLight::PopupCamera(), *free->GetTransform()));
    EXPECT_EQ(clicks, 1) << "the tap reaches the lifted button";
    ASSERT_TRUE(Wait([&] { return Completed(TutorialId::Skills); }, 600)) << "the free upgrade ends the tutorial";
    // The purchase is waited for on its own, as it may reach the record some frames after the
    // tutorial completes.
    EXPECT_TRUE(Wait([&] { return data->Abilities()->BoughtAmount() == 1; }, 120)) << "and it bought the first level";
    EXPECT_EQ(started, (std::vector<std::string>{"PrepareStep", "OpenStep", "UpgradeStep", "UnloadStep"}));

    // The player leaves as he would, with a tap anywhere on the close button's face; after each
    // the popup opens again as the upgrade button opens it. A moment passes before each tap, as for a player:
    // the purchase holds all input while its effects play.
    auto closeOf = [](UI::Upgrade::UpgradePopup& shown) -> Brannock::UI::BaseButton* {
        // Searches active buttons only, so a hidden button with the same name is passed over; null
        // if there is none.
        for (auto* each : shown.GetSceneObject()->GetComponentsInChildren<Brannock::UI::BaseButton>(false))
            if (each->GetSceneObject()->Name() == "Close") return each;
        return nullptr;
    };
    // A place on the button given as a share of its half size, so the same five points fit a
    // button of any size.
    struct Point {
        const char* name;
        float x, y;  // in halves of the button's size
    };
    // For a button 100 wide the half is 50, so 0.8 lands 40 from the centre and 10 inside the
    // edge: near the corners but still on the face.
    for (const Point& p : {Point{"centre", 0, 0}, Point{"lower left", -0.8f, -0.8f}, Point{"lower right", 0.8f, -0.8f},
                           Point{"upper left", -0.8f, 0.8f}, Point{"upper right", 0.8f, 0.8f}}) {
        // On the first pass the popup is still open from the tutorial; each later pass finds it
        // closed by the tap before and opens it again.
        if (!Shown<UI::Upgrade::UpgradePopup>()) {
            PopupManager::Open<UI::Upgrade::UpgradePopup>();
            ASSERT_TRUE(Wait([] { return Shown<UI::Upgrade::UpgradePopup>() != nullptr; }, 600)) << p.name;
        }
        // Gives held input a second at 60 frames a second to be released; a tap made too soon
        // would be ignored and look like a dead button.
        host.RunFrames(60);
        UI::Upgrade::UpgradePopup* shown = Shown<UI::Upgrade::UpgradePopup>();
        ASSERT_NE(shown, nullptr) << p.name;
        Brannock::UI::BaseButton* close = closeOf(*shown);
        ASSERT_NE(close, nullptr);
        // Scales the point from halves to the button's own units before TapAt turns it into a
        // place on the screen.
        const glm::vec2 half = close->SizeDelta() * 0.5f;
        ASSERT_NO_FATAL_FAILURE(TapAt(TutorialHighLight::PopupCamera(), *close->GetTransform(), {p.x * half.x, p.y * half.y, 0}));
        // If the tap had fallen on a tab beside the button the layout would have changed, so this
        // tells a missed tap from a close that doesn't work.
        EXPECT_EQ(shown->CurrentLayout(), shown->AbilitiesLayout()) << "the tap went to no tab: " << p.name;
        EXPECT_TRUE(Wait([] { return !PopupManager::TopContext(); }, 600)) << "the close button closes the popup: " << p.name;
    }
}

// With the daily challenges ready at the start the quests tutorial starts at once; the challenges
// popup starting to open completes it, and the mask and hand fade out after.
TEST_F(StationOfferTutorials, TheQuestsTutorialCompletesAsTheChallengesOpenBeforeItsHandHasGone) {
    // The quests tutorial is the one left to play, and at level 5 the challenges are ready from
    // the start.
    ASSERT_NO_FATAL_FAILURE(Start({TutorialId::Part1, TutorialId::PurchaseBox, TutorialId::RecreationZone, TutorialId::Skills,
                                   TutorialId::ShopReward, TutorialId::NavigationTutorial, TutorialId::NoAds, TutorialId::Premium},
                                  5));
    ASSERT_TRUE(Wait([&] { return StepStarted("OpenStep"); }, 120)) << "started with the core";
    UI::Buttons::FeatureButton* button = page->QuestsButton();
    ASSERT_NE(button, nullptr);
    ASSERT_TRUE(Wait([&] { return TutorialHighLight::IsHighlighted(*button->GetSceneObject()); }, 120)) << "pointed at";
    // Both begin false and are expected true, so a completion that never comes cannot pass.
    bool handAtComplete = false, maskAtComplete = false;
    // Read inside the completion event, because a moment later both are expected to be gone and
    // the overlap could no longer be seen.
    Engine::ScopedSubscription complete = tutorials->Complete.Subscribe([&](TutorialId id) {
        if (id != TutorialId::Quests) return;
        handAtComplete = button->GetComponentInChildren<Tutorials::TutorialHandView>() != nullptr;
        maskAtComplete = MaskShown();
    });
    ASSERT_NO_FATAL_FAILURE(TapAt(TutorialHighLight::PageCamera(), *button->GetTransform()));
    ASSERT_TRUE(Wait([&] { return Completed(TutorialId::Quests); }, 120)) << "the popup's opening completes it";
    EXPECT_TRUE(handAtComplete && maskAtComplete) << "still fading out then";
    // The fade ends after the completion, so the mask and the hand get 60 frames to go.
    EXPECT_TRUE(Wait([&] { return !MaskShown() && !button->GetComponentInChildren<Tutorials::TutorialHandView>(); }, 60));
    // Only now must the popup be active and on top; the completion before it needed no more than
    // the start of its opening.
    EXPECT_TRUE(Wait([] { return Shown<DailyChallengesPopup>() != nullptr; }, 600)) << "the challenges";
    EXPECT_EQ(started, (std::vector<std::string>{"PrepareStep", "OpenStep", "UnloadStep"}));
}

// Level 4 comes with the level-up popup, and the shop's special offers with the level: the hand
// waits for the popup to have closed.
TEST_F(StationOfferTutorials, TheShopTutorialOfALevelUpPointsOnlyOnceItsPopupHasClosed) {
    // Starts one level below the one that brings the special offers, so the tutorial is armed but
    // cannot start yet.
    ASSERT_NO_FATAL_FAILURE(Start({TutorialId::Part1, TutorialId::PurchaseBox, TutorialId::RecreationZone, TutorialId::Skills,
                                   TutorialId::Quests, TutorialId::NavigationTutorial, TutorialId::NoAds, TutorialId::Premium},
                                  3));
    EXPECT_FALSE(StepStarted("OpenStep"));
    // MaskShown gives false when there is no mask at all, so without this check the test that the
    // mask waits could pass for nothing.
    ASSERT_NE(Tutorials::TutorialMask::Instance(), nullptr) << "the mask of the main scene";
    auto levels = Tools::Services::FindService<ConfigsService>()->Get<Configs::LevelsConfig>();
    ASSERT_NE(levels, nullptr);
    // The entry for level 4 is read below at index 3, as the list counts from zero.
    ASSERT_GE(levels->LevelConfigs().size(), 4u);
    int closed = 0;
    bool pointedBeforeClose = false;
    UI::Buttons::FeatureButton* button = page->ShopButton();
    ASSERT_NE(button, nullptr);
    // The mask is read in the event itself, at the moment the level-up popup has closed and before
    // the tutorial has had a later frame to show it.
    Engine::ScopedSubscription closing = Popup::CloseCompleted.Subscribe([&](Popup* popup) {
        if (!dynamic_cast<LevelUpPopup*>(popup)) return;
        ++closed;
        // The mask comes first, at once.
        pointedBeforeClose = MaskShown();
    });
    // Exactly the experience level 4 requires, which lifts the player by one level from 3.
    data->Player()->SetExperience(levels->LevelConfigs()[3].RequiredExp());
    ASSERT_TRUE(Wait([&] {
        // Called each time the condition is tried, so the rewards are taken whenever the popup is
        // ready for it, and the wait ends once the popup has closed.
        TakeLevelUp();
        return closed > 0;
    }, 1800)) << "the level-up popup opens and its rewards are taken";
    EXPECT_EQ(data->Player()->Level(), 4);
    EXPECT_TRUE(StepStarted("OpenStep")) << "the feature came with the level, as the popup closed";
    EXPECT_FALSE(pointedBeforeClose) << "the mask waits for the popup";
    // The highlight gets its own wait, since at the moment of closing the step has started but
    // nothing is pointed at yet.
    ASSERT_TRUE(Wait([&] { return TutorialHighLight::IsHighlighted(*button->GetSceneObject()); }, 120)) << "then pointed at";
    EXPECT_TRUE(tutorials->IsRunning());
}

}  // namespace
