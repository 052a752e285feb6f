// The shipped reception: desks by its saved level, registrations by the player's pad or by an
// administrator, level-ups bought on its pad, and the payment of each registered client.
#include <cmath>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "Engine/Physics/SphereCollider.h"
#include "Engine/RemoteContent/ContentSystem.h"
#include "Engine/Scene/SceneObject.h"
#include "Engine/Testing/TestHost.h"
#include "Native/Vibrator.h"
#include "Scripts/Configs/ConfigsService.h"
#include "Scripts/Configs/Visitors/VisitorsConfig.h"
#include "Scripts/Core/Cash/RegistrationTableCashContainer.h"
#include "Scripts/Core/Detectors/CollectedTriggerDetector.h"
#include "Scripts/Core/Jobs/InteractableProgressBar.h"
#include "Scripts/Core/Markers/MarkerActor.h"
#include "Scripts/Core/Markers/Purchasable/PurchasableMarkerActor.h"
#include "Scripts/Core/NPC/ClientActor.h"
#include "Scripts/Core/NPC/WandererClientActor.h"
#include "Scripts/Core/RegistrationTable/AdminActor.h"
#include "Scripts/Core/RegistrationTable/RegistrationTableContainer.h"
#include "Scripts/Core/Systems/TweenSystem/TweenSystem.h"
#include "Scripts/Core/Systems/UpdateSystem/UpdateSystem.h"
#include "Scripts/Core/Systems/VibrationSystem/VibrationSystem.h"
#include "Scripts/Data/CoreDataManager.h"
#include "Scripts/Data/PlayerDataManager.h"
#include "Scripts/GameTypes.h"
#include "Scripts/Pool/CorePool.h"
#include "Scripts/Pool/GamePools.h"
#include "Scripts/Pool/PoolKeys.h"
#include "Scripts/Services/DataService.h"
#include "Scripts/Services/Services.h"
#include "Scripts/Sounds/SoundResources.h"
#include "UIFramework/Element/Image.h"
#include "VibrationFeedback/AndroidVibrationProvider.h"
#include "VibrationFeedback/Vibrator.h"
#include "World/EngineEventsListener.h"
#include "World/World.h"
#include "support/TypeRegistration.h"

namespace {

using Geartide::AdminActor;
using Geartide::IRegistrationTable;
using Geartide::RegistrationTable;
using Geartide::RegistrationTableContainer;

// Eight steps make one second, so WorldTime(20) is 2.5 s.
constexpr float Step = 0.125f;

// The shipped services and pools, the shipped location, and a world with the update and tween
// systems that the test steps by hand.
class ReceptionTest : public ::testing::Test {
protected:
    // The services load asynchronously and the host runs frames until they are done; only then
    // does the world get its systems, so a test body starts with configs, data and pools ready.
    ReceptionTest() {
        TestSupport::RegisterTypes(&Geartide::RegisterTypes);
        Geartide::GamePools::Install(host);
        Brannock::SoundResources::Install(host);
        Brannock::EngineEventsListener::Install(host);
        host.BootEmpty();
        Brannock::Progresses progresses;
        auto init = Geartide::Tools::Services::Init(progresses);
        host.RunUntil([&] { return init.IsCompleted(); }, 60);
        init.Result();
        updates = world.AddSystem<Geartide::UpdateSystem>();
        tweens = world.AddSystem<Geartide::TweenSystem>();
    }
    // The world is disposed while the host, declared before it, is still alive.
    ~ReceptionTest() override { world.Dispose(); }

    Geartide::Data::CoreDataManager& Core() { return *Geartide::Tools::Services::Get<Geartide::DataService>()->Core(); }

    // The location's reception, started with the saved level.
    RegistrationTableContainer* StartReception(int savedLevel) {
        // The level is saved before the location is created, because the reception takes its level
        // from the saved data when it starts. A level of 0 writes nothing and relies on the data
        // having none.
        if (savedLevel > 0) Core().OnRegistrationTableUpgraded("Desk 1", savedLevel);
        // One host frame is run before the result is read. The root is kept for Point(), which
        // looks up the desk points under it.
        auto handle = Engine::RemoteContent::ContentSystem::InstantiateAsync(std::string("Core/Location/Location 1"));
        host.RunFrames(1);
        root = handle.Result().Get();
        EXPECT_NE(root, nullptr);
        auto* reception = root->GetTransform()->Find("Reception")->GetComponent<RegistrationTableContainer>();
        EXPECT_NE(reception, nullptr);
        auto added = world.AddActor(reception);
        host.RunUntil([&] { return added.IsCompleted(); }, 10);
        added.Result();
        // The administrators are seated once their configs are in.
        host.RunUntil([&] { return Seated(*reception); }, 60);
        return reception;
    }
    // A desk without an administrator counts as seated, so a reception at level 0 passes at once,
    // while one at level 3 waits for three administrators.
    static bool Seated(const RegistrationTableContainer& reception) {
        for (const auto& desk : reception.Desks())
            if (desk->IsAdministrator() && !desk->Admin()) return false;
        return true;
    }
    // Points are numbered from 1 and desks are indexed from 0, so the desk at index i stands at
    // Point(i + 1).
    Engine::Transform* Point(int desk) const {
        return root->GetTransform()->Find("Reception/Desk " + std::to_string(desk));
    }
    // The host's frames drive the world.
    void WorldTime(int steps) { host.RunFrames(steps, Step); }

    Engine::TestHost host;
    Brannock::World world;
    Geartide::UpdateSystem* updates = nullptr;
    Geartide::TweenSystem* tweens = nullptr;
    Engine::SceneObject* root = nullptr;
};

// Every case starts another reception in the same world and on the same saved data. The level 0
// case has to stay first, since StartReception saves nothing for 0 and would find the level of an
// earlier case.
TEST_F(ReceptionTest, ItHasOneDeskPerLevelEachAtItsPointWithItsPadOrItsAdministrator) {
    struct Case {
        int savedLevel;
        std::size_t desks;
        bool administrators;
        bool padWaits;  // the purchase pad is in play for the next level
    };
    // Levels 0 and 1 both have one desk: the first level brings the administrator, and each later
    // one a further desk. At level 3 every point is taken and there is nothing left to buy.
    const Case cases[] = {
        {0, 1, false, true},
        {1, 1, true, true},
        {3, 3, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.savedLevel);
        RegistrationTableContainer* reception = StartReception(c.savedLevel);
        ASSERT_EQ(reception->Level(), c.savedLevel);
        // Fatal, because the loop below indexes the desks up to this count.
        ASSERT_EQ(reception->Tables().size(), c.desks);
        // The points are those of the location, so their number stays 3 however many desks are in
        // use.
        EXPECT_EQ(reception->PointsCount(), 3u);
        EXPECT_EQ(reception->IsMaxLevel(), !c.padWaits);
        for (std::size_t i = 0; i < c.desks; ++i) {
            RegistrationTable* desk = reception->Desks()[i].Get();
            ASSERT_NE(desk, nullptr);
            EXPECT_EQ(desk->GetTransform()->Position(), Point(static_cast<int>(i) + 1)->Position());
            EXPECT_EQ(desk->IsAdministrator(), c.administrators);
            EXPECT_FALSE(desk->IsActive());
            ASSERT_NE(desk->ClientPoint(), nullptr);
            if (c.administrators) {
                EXPECT_EQ(desk->Marker(), nullptr) << "no pad at an administrator's desk";
                ASSERT_NE(desk->Admin(), nullptr);
                EXPECT_EQ(desk->Admin()->GetTransform()->Position(), desk->AdministratorPoint()->Position());
                EXPECT_TRUE(desk->ChairContainer()->GetSceneObject()->ActiveSelf());
            } else {
                ASSERT_NE(desk->Marker(), nullptr);
                // The pad hangs from the same point where an administrator would sit, so a desk
                // has one or the other.
                EXPECT_EQ(desk->Marker()->GetTransform()->Parent(), desk->AdministratorPoint());
                EXPECT_FALSE(desk->Marker()->IsShown()) << "shown only when a client is ready";
                EXPECT_FALSE(desk->ChairContainer()->GetSceneObject()->ActiveSelf());
            }
        }
        Geartide::PurchasableMarkerActor* pad = reception->Marker();
        ASSERT_NE(pad, nullptr);
        // An empty ParentId marks a pad that is out of play, which is the case only at the top
        // level; the pad object itself still exists.
        EXPECT_EQ(pad->ParentId.empty(), !c.padWaits);
        if (c.padWaits) {
            // The pad carries the level it sells, not the current one: with 0 saved it offers 1.
            EXPECT_EQ(pad->Level(), c.savedLevel + 1);
        }
        EXPECT_FALSE(pad->IsShown()) << "until its unlock fires";
        EXPECT_NE(reception->CashContainerTransform(), nullptr);
    }
}

// A desk with an administrator is driven only by world time here. The test stops one step short of
// the end and then takes that step, which pins down both the duration and the order of the two
// events.
TEST_F(ReceptionTest, AnAdministratorRegistersAClientAtHisWorkSpeedAndTheDeskAnnouncesItTwiceInOrder) {
    // Vibration is fully set up although none is expected; without a provider and the system, the
    // unchanged record count at the end would prove nothing.
    Brannock::Vibrator::SetVibrationProvider(std::make_unique<Brannock::AndroidVibrationProvider>());
    world.AddSystem<Geartide::Core::Systems::VibrationSystem>();
    RegistrationTable* desk = StartReception(1)->Desks()[0].Get();
    std::vector<std::string> order;
    desk->Triggered.Subscribe([&](IRegistrationTable* t) { order.push_back(t == desk ? "Triggered" : "other"); });
    // This event belongs to the class and not to a desk, so it outlives the test. The handler
    // captures locals by reference, which is why it is unsubscribed at the end.
    auto statically = RegistrationTable::TriggeredStatic().Subscribe(
        [&](RegistrationTable* t) { order.push_back(t == desk ? "TriggeredStatic" : "other"); });
    // The records are global to the process, so the test compares with the count at this moment
    // and not with zero.
    const std::size_t vibrations = Native::Vibrator::Get().Records().size();

    desk->OnReached();
    // Reaching the desk again during a registration must not start a second one: the events below
    // are expected exactly once.
    desk->OnReached();
    EXPECT_TRUE(desk->IsActive());
    // At his work speed: the shipped administrator does half a registration a second, 2 s each.
    const float speed = desk->Admin()->WorkSpeed();
    EXPECT_FLOAT_EQ(speed, 0.5f);
    // 1 / (0.5 * 0.125) = 16 steps. The small subtraction keeps a quotient that rounds to just
    // above 16 from being raised to 17.
    const int frames = static_cast<int>(std::ceil(1.0f / (speed * Step) - 1e-4f));
    WorldTime(frames - 1);
    EXPECT_TRUE(order.empty()) << (frames - 1) * Step << " s";
    // After 15 steps the bar stands at 15 * 0.0625 = 0.9375, and the bound is 1 - 0.0625 with a
    // little slack.
    EXPECT_GT(desk->Progressbar()->Progress(), 1 - speed * Step - 1e-4f) << "the bar follows him";
    WorldTime(1);
    EXPECT_EQ(order, (std::vector<std::string>{"Triggered", "TriggeredStatic"}));
    EXPECT_FALSE(desk->IsActive());
    EXPECT_EQ(desk->Progressbar()->Progress(), 0);
    EXPECT_EQ(Native::Vibrator::Get().Records().size(), vibrations) << "only the player's registrations are felt";
    statically.Unsubscribe();
}

// At level 0 the desk has a pad and no administrator. The test calls the pad's job methods
// directly, so progress comes from DoJob and not from a player standing there.
TEST_F(ReceptionTest, ThePlayersPadShowsForAReadyClientAndItsCompletionIsFelt) {
    Brannock::Vibrator::SetVibrationProvider(std::make_unique<Brannock::AndroidVibrationProvider>());
    world.AddSystem<Geartide::Core::Systems::VibrationSystem>();
    RegistrationTable* desk = StartReception(0)->Desks()[0].Get();
    Geartide::MarkerActor* pad = desk->Marker();
    ASSERT_NE(pad, nullptr);
    std::vector<std::string> order;
    desk->Triggered.Subscribe([&](IRegistrationTable*) { order.push_back("Triggered"); });
    auto statically = RegistrationTable::TriggeredStatic().Subscribe([&](RegistrationTable* t) {
        order.push_back("TriggeredStatic");
        // Checked inside the handler because a check after the job could not tell whether the pad
        // was hidden before or after the announcement.
        EXPECT_FALSE(t->Marker()->IsShown()) << "the pad is cleared before the end is announced";
    });
    const std::size_t vibrations = Native::Vibrator::Get().Records().size();

    desk->OnReached();
    host.RunFrames(20);
    EXPECT_TRUE(pad->IsShown());
    EXPECT_FALSE(desk->IsActive()) << "a player's desk never reads as active";

    // The player stands on it: the job loop starts it and fills it.
    pad->OnInteractionStarted();
    pad->DoJob(0.5f);
    EXPECT_FLOAT_EQ(desk->Progressbar()->Progress(), 0.5f);
    // Locking drops the half already done. If the next half were still counted, it would add up to
    // a full job and announce a registration.
    desk->Lock(true);
    pad->DoJob(0.5f);
    EXPECT_EQ(pad->Progress(), 0) << "locked";
    EXPECT_EQ(desk->Progressbar()->Progress(), 0);
    desk->Lock(false);
    // The interaction is started anew after the unlock, and the full 1.0 is needed since nothing
    // was kept from before.
    pad->OnInteractionStarted();
    pad->DoJob(1.0f);
    // One pair of events for the whole test also shows that the job done under the lock announced
    // nothing.
    EXPECT_EQ(order, (std::vector<std::string>{"Triggered", "TriggeredStatic"}));
    // Exactly one vibration is added, for the completion; neither the start nor the locked attempt
    // adds another.
    EXPECT_EQ(Native::Vibrator::Get().Records().size(), vibrations + 1);
    EXPECT_FALSE(pad->IsShown());
    EXPECT_EQ(desk->Progressbar()->Progress(), 0);
    statically.Unsubscribe();
}

// The test follows one reception from level 0 to its top level through its own purchase pad, with
// a registration begun in the gap between the purchase and the arrival of the administrator.
TEST_F(ReceptionTest, BuyingLevelOneSeatsAnAdministratorAndAWaitingRegistrationGoesOn) {
    RegistrationTableContainer* reception = StartReception(0);
    RegistrationTable* desk = reception->Desks()[0].Get();
    int upgraded = 0, registered = 0;
    reception->Upgraded.Subscribe([&] { ++upgraded; });
    desk->Triggered.Subscribe([&](IRegistrationTable*) { ++registered; });

    // Raising the pad's event acts as a completed purchase, so no money is needed or spent.
    reception->Marker()->Triggered.Raise(reception->Marker());
    EXPECT_EQ(reception->Level(), 0) << "applied at the next fixed step";
    WorldTime(1);
    EXPECT_EQ(reception->Level(), 1);
    EXPECT_EQ(upgraded, 1);
    EXPECT_EQ(Core().GetData("Desk 1")->Level, 1) << "saved";
    EXPECT_EQ(reception->Tables().size(), 1u);
    EXPECT_TRUE(desk->IsAdministrator());
    EXPECT_EQ(desk->Marker(), nullptr);
    EXPECT_EQ(desk->Progressbar()->Interactable(), nullptr) << "the returned pad no longer drives the bar";
    // The same pad moves on to the next level as soon as this one is applied.
    EXPECT_EQ(reception->Marker()->Level(), 2);
    // Started while he is still being seated, the registration waits for him.
    desk->OnReached();
    EXPECT_TRUE(desk->ChairContainer()->GetSceneObject()->ActiveSelf());
    EXPECT_NE(desk->ChairContainer()->LocalScale().y, 1.0f) << "the chair pops up";
    // Two steps are 0.25 s, just past the 0.2 s of the tween.
    WorldTime(2);
    EXPECT_FLOAT_EQ(desk->ChairContainer()->LocalScale().y, 1.0f) << "in 0.2 s";
    host.RunUntil([&] { return Seated(*reception); }, 60);
    ASSERT_NE(desk->Admin(), nullptr);
    // One step lets the seated administrator pick up the registration that was waiting.
    WorldTime(1);
    EXPECT_TRUE(desk->IsActive()) << "the waiting registration goes on";
    // 20 steps are 2.5 s, enough for one registration of 2 s but not for two.
    WorldTime(20);
    EXPECT_EQ(registered, 1);

    // Two more levels add a desk each, with an administrator at once; then the pad is done.
    for (int level = 2; level <= 3; ++level) {
        reception->Marker()->Triggered.Raise(reception->Marker());
        // The first step applies the purchase; the administrator of the new desk then loads
        // asynchronously, hence the wait that follows.
        WorldTime(3);
        host.RunUntil([&] { return Seated(*reception); }, 60);
        EXPECT_EQ(reception->Level(), level);
        ASSERT_EQ(reception->Tables().size(), static_cast<std::size_t>(level));
        // New desks are appended, so the last one belongs to the level just bought and stands at
        // the point of the same number.
        RegistrationTable* added = reception->Desks().back().Get();
        EXPECT_TRUE(added->IsAdministrator());
        EXPECT_NE(added->Admin(), nullptr);
        EXPECT_EQ(added->GetTransform()->Position(), Point(level)->Position());
    }
    EXPECT_TRUE(reception->IsMaxLevel());
    EXPECT_FALSE(reception->Marker()->IsShown());
    // One upgrade from the first purchase and two from the loop: each purchase raises the event
    // once.
    EXPECT_EQ(upgraded, 3);
}

// The payment is followed from the client to the pile and from the pile to the player's balance,
// with the same sum expected at each stage.
TEST_F(ReceptionTest, ARegisteredClientPaysOnTheReceptionPileAndCollectingCreditsIt) {
    RegistrationTableContainer* reception = StartReception(0);
    // Cash() gives a more general type; the cast reaches the amount, the cash views and the
    // trigger callbacks used below.
    auto* pile = dynamic_cast<Geartide::RegistrationTableCashContainer*>(reception->Cash());
    ASSERT_NE(pile, nullptr);
    auto* configs = Geartide::Tools::Services::Get<Geartide::ConfigsService>();
    // Read from the shipped config so that the expectation follows its tuning, whereas the bay
    // reward below is a fixed number.
    const int32_t enterCost = configs->Get<Geartide::Core::Configs::Visitors::VisitorsConfig>()->EnterCost();
    // A bay of level 1 in the first look: its first grade's reward for a customer.
    Core().OnBoxUpgraded("Bay 1", 1, 0);
    const int32_t reward = 10;

    auto* client = Brannock::ObjectPool::CorePool::Get<Geartide::ClientActor>(Geartide::PoolKeys::ClientActor);
    auto* wanderer = Brannock::ObjectPool::CorePool::Get<Geartide::WandererClientActor>(Geartide::PoolKeys::WandererClientActor);
    ASSERT_NE(client, nullptr);
    ASSERT_NE(wanderer, nullptr);
    // Both get the same bay, so the difference in their payments can only come from the kind of
    // client.
    client->BoxId = "Bay 1";
    wanderer->BoxId = "Bay 1";
    // Fatal, since the later sums are built on this reward.
    ASSERT_EQ(RegistrationTableContainer::Payment(*client)->Amount(), reward);
    EXPECT_EQ(RegistrationTableContainer::Payment(*wanderer)->Amount(), enterCost) << "whatever his bay";
    EXPECT_EQ(RegistrationTableContainer::Payment(*wanderer)->Currency(), Geartide::Currency::Bucks);

    reception->ClientServed(client);
    reception->ClientServed(wanderer);
    // Both payments lie on one pile and add up; nothing reaches the player until it is collected.
    EXPECT_EQ(pile->Amount(), reward + enterCost);
    ASSERT_FALSE(pile->CashViews().empty());

    auto* player = Geartide::Tools::Services::Get<Geartide::DataService>()->Player();
    // The balance is compared with its value before collecting, so money the player already had
    // does not matter.
    const int32_t before = player->Bucks();
    // An object with the detector and a collider at the pile's position plays the collecting
    // player. The trigger callbacks are called by hand, enter before stay, as the physics would
    // do.
    auto* zone = Engine::SceneObject::Create("Collection zone");
    zone->GetTransform()->SetPosition(pile->GetTransform()->Position());
    zone->AddComponent<Geartide::CollectedTriggerDetector>();
    auto* collider = zone->AddComponent<Engine::SphereCollider>();
    pile->OnTriggerEnter(*collider);
    pile->OnTriggerStay(*collider);
    // Collecting takes world time; 20 steps, or 2.5 s, are given to it before the totals are read.
    WorldTime(20);
    EXPECT_EQ(player->Bucks(), before + reward + enterCost);
    EXPECT_EQ(pile->Amount(), 0);
}

}  // namespace
