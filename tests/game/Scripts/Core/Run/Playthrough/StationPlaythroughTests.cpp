// The authored station played from a fresh folder by a greedy player steered through the in-game
// page's joystick: to the purchase pad he can afford, else to a repair pad, else to the cash, else
// to the desk, until the progression graph has nothing left to open or eight game hours are over.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <ostream>
#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "Engine/Core/Application.h"
#include "Engine/Core/Random.h"
#include "Scripts/Core/AgentsInteractables/RoomsSystem.h"
#include "Scripts/Core/AgentsInteractables/VendingActor.h"
#include "Scripts/Core/Cars/CarActor.h"
#include "Scripts/Core/Markers/Purchasable/PurchasableMarkerActor.h"
#include "Scripts/Core/Markers/Repair/RepairMarkerActor.h"
#include "Scripts/Core/Rooms/BaseRoomContainer.h"
#include "Scripts/Core/Staff/AssistantActor.h"
#include "Scripts/Core/Staff/AssistantsSystem.h"
#include "Scripts/Data/CoreData.h"
#include "Scripts/Data/CoreDataManager.h"
#include "Scripts/Data/PlayerData.h"
#include "Scripts/Data/Storage.h"
#include "Scripts/Triggers/TriggerSystem.h"
#include "game/Scripts/Core/Run/StationBooks.h"
#include "support/DecliningOfferPopups.h"
#include "support/StationTest.h"
#include "support/TempFolder.h"

namespace {

using namespace Geartide;

// A coarse frame keeps the hours affordable; the fixed step stays as shipped.
constexpr float FrameDelta = 0.1f;
constexpr float MaxSeconds = 8 * 3600;
constexpr float MinuteSeconds = 60;
constexpr float HourSeconds = 3600;
// The longest the player keeps at one errand before choosing again.
constexpr float ErrandSeconds = 30;
// Making no way toward a point this long, the player steps aside.
constexpr float StuckSeconds = 2;
// Farther than this from a pad, he is off it.
constexpr float StepOffDistance = 4;
// The player's reach beyond a pad's trigger: standing this close to it, he is in it.
constexpr float PlayerReach = 0.6f;

// One hour's line of the table.
struct HourRow {
    float hours;
    int32_t wallet;
    int32_t level;
    int32_t served;
    int purchases;
    int staff;
};


// One launch of the game on a data folder: the station's host with the effect registry, as the
// game has it, and the window holders for the popups; the driver and the books over it.
struct Session {
    explicit Session(const std::filesystem::path& folder) : holder(true, true, Options(folder)), driver(holder.shippedHost), books(driver) {}

    static Engine::HostOptions Options(const std::filesystem::path& folder) {
        Engine::HostOptions options = Engine::TestHost::DefaultOptions();
        options.dataPath = folder;
        return options;
    }

    // Before the host: it outlives the services' locator that holds it.
    TestSupport::DecliningOfferPopups offers;
    TestSupport::StationTestHost holder;
    TestSupport::StationDriver driver;
    TestSupport::StationBooks books;
    std::vector<PurchasableMarkerActor*> pads;
    std::vector<Engine::ScopedSubscription> subscriptions;
};

// What a launch finds, or a running game holds: the wallet, the level, the records' levels and
// what the pads have been paid.
struct Holdings {
    int32_t bucks = 0;
    int32_t experience = 0;
    int32_t level = 0;
    int32_t served = 0;
    std::map<std::string, int32_t> records;
    std::map<std::pair<std::string, int32_t>, int32_t> paid;

    bool operator==(const Holdings&) const = default;
};

std::ostream& operator<<(std::ostream& os, const Holdings& h) {
    os << "bucks " << h.bucks << ", experience " << h.experience << ", level " << h.level << ", served " << h.served;
    for (const auto& [id, level] : h.records) os << ", " << id << " " << level;
    for (const auto& [pad, amount] : h.paid) os << ", paid into " << pad.first << ":" << pad.second << " " << amount;
    return os;
}

class StationPlaythrough : public ::testing::Test {
protected:
    // A launch of the game on the folder, up to the owned bay open and the books opened.
    void Launch(const std::filesystem::path& folder) {
        s = std::make_unique<Session>(folder);
        ASSERT_TRUE(D().StartServices());
        // A greedy player keeps his gems and his time: he takes no offer.
        s->offers.Install();
        Engine::Random::InitState(5 + launches++);
        std::string error;
        ASSERT_TRUE(D().RunCore(error)) << error;
        ASSERT_NO_FATAL_FAILURE(s->books.Open());
        s->pads = D().core->Location()->GetSceneObject()->GetComponentsInChildren<PurchasableMarkerActor>(true);
        ASSERT_FALSE(s->pads.empty());
        // The errands' stops keep clear of the pads' triggers: each pad to buy has one, found at its
        // middle, and the open floor is clear.
        for (PurchasableMarkerActor* pad : s->pads)
            if (!pad->IsMaxLevel()) {
                EXPECT_EQ(PurchasePadAt(pad->GetTransform()->Position()), pad) << pad->Id();
            }
        EXPECT_EQ(PurchasePadAt({0, 0, -8}), nullptr);
        auto& subs = s->subscriptions;
        for (PurchasableMarkerActor* pad : s->pads)
            subs.push_back(pad->Triggered.Subscribe([this](MarkerActor* done) { OnBought(*done); }));
        subs.push_back(D().data->Player()->CurrencySpent.Subscribe([this](const Data::CurrencyTransactionInfo& info) {
            if (info.GamePlacement != Analytics::GamePlacement::Marker) return;
            EXPECT_NE(onPad, nullptr) << "a pad took money while the player was not buying";
            if (onPad) paidIn[{onPad->Id(), onPad->Level()}][info.Currency] += info.Amount;
            spentOnPads[info.Currency] += info.Amount;
        }));
        // The level rises only to what a level-up popup taken offered.
        subs.push_back(D().data->Player()->LevelChanged.Subscribe([this] {
            const int32_t level = D().data->Player()->Level();
            EXPECT_TRUE(level == 1 || level <= LastOffered())
                << "the level changed to " << level << " without its popup";
        }));
        subs.push_back(RegistrationTable::TriggeredStatic().Subscribe([this](RegistrationTable* desk) {
            if (desk->IsAdministrator()) ++adminRegistrations;
        }));
        subs.push_back(CarActor::JobFinishedStatic().Subscribe([this](CarActor* car) {
            ++carsRepaired;
            mechanicRepairs += car->RepairPadCount() - car->RepairsByPlayerCount();
        }));
        subs.push_back(RechargeableInteractableActor::ChargesRestored().Subscribe([this](RechargeableInteractableActor* m) {
            if (!m->IsRefillByPlayer) ++storekeeperRefills;
        }));
        restRoomListened = false;
        onPad = nullptr;
    }

    // The launch ends: with the game's quit (its quit handlers run), or torn down as a killed
    // process leaves it (nothing more runs). What it logged is checked.
    void End(bool quit) {
        ReleaseStickIfAny();
        if (quit) Engine::Application::Quit();
        TestSupport::ReportLoggedProblems(Host(), {"Room node [RestRoom:2] not found!", "Room node [Storage:2] not found!",
                                                  "Room node [Reception:2] not found!"});
        s.reset();
    }

    void TearDown() override {
        if (s) End(false);
    }

    void ReleaseStickIfAny() {
        if (s) D().ReleaseStick();
    }

    TestSupport::StationDriver& D() { return s->driver; }
    const TestSupport::StationDriver& D() const { return s->driver; }
    TestSupport::ShippedServicesHost& Host() { return s->holder.shippedHost; }

    int32_t LastOffered() const {
        return std::max(levelUpsOffered, D().levelUpsOffered.empty() ? 0 : D().levelUpsOffered.back());
    }

    // One frame, and what runs on the game clock: the popup taken, the books every game minute,
    // the table every game hour.
    void Step() {
        Host().RunFrames(1, FrameDelta);
        clock += FrameDelta;
        D().TakeLevelUp();
        levelUpsOffered = LastOffered();
        if (clock >= nextMinute) {
            s->books.Check("at " + std::to_string(static_cast<int>(clock)) + " s");
            CheckDeliveries();
            ListenToTheRestRoom();
            nextMinute += MinuteSeconds;
        }
        if (clock >= nextHour) {
            AddRow();
            nextHour += HourSeconds;
        }
    }

    void AddRow() {
        rows.push_back({clock / HourSeconds, D().Bucks(), D().data->Player()->Level(),
                        D().data->Core()->ServedVisitorsCount(), static_cast<int>(bought.size()), StaffCount()});
        const HourRow& r = rows.back();
        std::printf("| %.1f | %d | %d | %d | %d | %d |\n", r.hours, r.wallet, r.level, r.served, r.purchases, r.staff);
        std::fflush(stdout);
    }

    int StaffCount() const {
        int staff = static_cast<int>(D().core->GetSystem<AssistantsSystem>()->Assistants().size());
        for (const auto& desk : D().reception->Desks())
            if (desk && desk->IsAdministrator() && desk->Admin()) ++staff;
        return staff;
    }

    // The wanderers' uses of the rest room's places, once it is bought.
    void ListenToTheRestRoom() {
        if (restRoomListened) return;
        Engine::Transform* found = D().core->Location()->GetTransform()->Find("RestRoom");
        auto* room = found ? found->GetComponent<BaseRoomContainer>() : nullptr;
        if (!room || room->Level() < 1) return;
        const auto places = RoomsSystem::InteractablesOf(*room);
        if (places.empty()) return;
        restRoomListened = true;
        for (BaseAgentInteractableActor* place : places)
            s->subscriptions.push_back(place->InteractionFinished.Subscribe([this](BaseAgentInteractableActor*, AgentActor* agent) {
                if (dynamic_cast<ClientActor*>(agent)) ++restRoomUses;
            }));
    }

    using Amounts = std::map<Currency, int64_t>;

    static Amounts PriceOf(const PurchasableMarkerActor& pad) {
        Amounts price;
        for (const GameResource& p : pad.Prices()) price[p.Currency()] += p.Amount();
        return price;
    }

    // A purchase: its price taken once, while the player stood on it, and this level bought once.
    void OnBought(MarkerActor& done) {
        auto& pad = static_cast<PurchasableMarkerActor&>(done);
        const std::pair<std::string, int32_t> key{pad.Id(), pad.Level()};
        EXPECT_TRUE(bought.insert(key).second) << pad.Id() << " level " << pad.Level() << " bought twice";
        EXPECT_EQ(paidIn[key], PriceOf(pad)) << pad.Id() << " level " << pad.Level();
        pending.push_back({pad.ParentId, pad.Id(), pad.Level(), clock});
    }

    // The station's file on disk.
    std::unique_ptr<Data::CoreData> SavedCore() const {
        return Data::Storage::LoadData<Data::CoreData>(D().data->Core()->RelativeFilePath());
    }
    // The record's level in the station's file on disk; -1 without one.
    int32_t SavedLevel(const std::string& id) const {
        auto saved = SavedCore();
        if (!saved) return -1;
        for (const auto& record : saved->DataList)
            if (record->Id == id) return static_cast<int32_t>(record->Level);
        return -1;
    }

    // What the record's level shows in the station: a bay's level, the reception's, a room's look,
    // a hired hand at his 0-based level.
    int32_t ShownLevel(const std::string& record) const {
        if (BoxContainerActor* box = D().boxes->GetBox(record)) return box->IsInUpgrade() ? -1 : box->Level();
        if (AssistantActor* hand = D().core->GetSystem<AssistantsSystem>()->FindAssistant(record)) return hand->Level() + 1;
        if (record == D().reception->Id()) return D().reception->Level();
        Engine::Transform* found = D().core->Location()->GetTransform()->Find(record);
        auto* room = found ? found->GetComponent<BaseRoomContainer>() : nullptr;
        if (room && room->CurrentRoom() && room->CurrentRoom()->GetSceneObject()->ActiveInHierarchy()) return room->Level();
        return -1;
    }

    // Purchases a game minute old: saved at their level and shown.
    void CheckDeliveries() {
        std::vector<Delivery> waiting;
        for (const Delivery& d : pending) {
            if (clock - d.at < MinuteSeconds) {
                waiting.push_back(d);
                continue;
            }
            ++deliveriesChecked;
            EXPECT_GE(SavedLevel(d.record), d.level) << d.pad << " level " << d.level << " saved";
            EXPECT_GE(ShownLevel(d.record), d.level) << d.pad << " level " << d.level << " shown";
        }
        pending = std::move(waiting);
    }

    // Every marker node reached (its record at the node's level) and every level-up node reached.
    bool GraphDone() {
        const auto& graph = D().core->GetSystem<Triggers::TriggerSystem>()->GraphData();
        for (const auto& node : graph.LevelUpNodes)
            if (D().data->Player()->Level() < node.Level) return false;
        for (const auto& node : graph.MarkerNodes) {
            const PurchasableMarkerActor* pad = PadOf(node.MarkerId);
            const Data::BaseCoreData* record = pad ? D().data->Core()->GetData(pad->ParentId) : nullptr;
            if (!record || record->Level < node.Level) return false;
        }
        return true;
    }

    PurchasableMarkerActor* PadOf(const std::string& id) const {
        for (PurchasableMarkerActor* pad : s->pads)
            if (pad->Id() == id) return pad;
        return nullptr;
    }

    static int32_t PaidSoFar(const PurchasableMarkerActor& pad) {
        int32_t paid = 0;
        for (const auto& [currency, amount] : pad.OverallSpentCurrency()) paid += amount;
        return paid;
    }

    // What the running game holds.
    Holdings Held() {
        Holdings h;
        auto& player = *D().data->Player();
        h.bucks = player.Bucks();
        h.experience = player.Experience();
        h.level = player.Level();
        h.served = D().data->Core()->ServedVisitorsCount();
        for (PurchasableMarkerActor* pad : s->pads) {
            const Data::BaseCoreData* record = D().data->Core()->GetData(pad->ParentId);
            if (!record) continue;
            h.records[pad->ParentId] = record->Level;
            // A pad past its last level, or left at the level it sold, is paid for nothing.
            if (pad->Level() > pad->MaxLevel() || record->Level >= pad->Level()) continue;
            if (const int32_t paid = PaidSoFar(*pad); paid > 0) h.paid[{pad->Id(), pad->Level()}] = paid;
        }
        return h;
    }

    // The pad to buy: shown, open, and its whole rest affordable now (nothing, when it was paid
    // in full before the game was killed).
    PurchasableMarkerActor* AffordablePad() {
        for (PurchasableMarkerActor* pad : s->pads) {
            if (!pad->IsShown() || pad->Locked() || pad->IsTriggered()) continue;
            if (pad->IsPaid()) return pad;
            bool affordable = true;
            for (const GameResource& r : pad->GetResourcesToPay())
                affordable = affordable && r.Amount() <= D().data->Player()->GetQuantity(r.Currency());
            if (affordable) return pad;
        }
        return nullptr;
    }

    // A repair pad nobody works on, on a car standing in a bay.
    std::pair<RepairMarkerActor*, BoxContainerActor*> FreeRepairPad() const {
        for (const char* id : {"Bay 1", "Bay 2", "Bay 3"}) {
            BoxContainerActor* box = D().boxes->GetBox(id);
            auto* car = box ? dynamic_cast<CarActor*>(box->Car()) : nullptr;
            if (!car) continue;
            for (RepairMarkerActor* pad : car->Markers()) {
                if (!pad || !pad->IsShown() || pad->IsOccupied || pad->Progress() >= 1) continue;
                // A purchase pad over the spot would charge him when it shows: the mechanic takes it.
                if (!ClearOfPads(pad->GetTransform()->Position())) continue;
                return {pad, box};
            }
        }
        return {nullptr, nullptr};
    }

    // The purchase pad, shown or still to show, whose trigger a player standing at the point is in:
    // one that shows under a player standing still counts him as come to buy.
    const PurchasableMarkerActor* PurchasePadAt(const glm::vec3& point) const {
        for (const PurchasableMarkerActor* pad : s->pads) {
            const Engine::BoxCollider* trigger = pad ? pad->Collider() : nullptr;
            if (!trigger || pad->IsMaxLevel()) continue;
            const glm::vec3 min = trigger->Bounds().Min() - PlayerReach;
            const glm::vec3 max = trigger->Bounds().Max() + PlayerReach;
            if (point.x > min.x && point.x < max.x && point.z > min.z && point.z < max.z) return pad;
        }
        return nullptr;
    }

    // A stop of an errand other than a purchase: clear of every purchase pad (those left out are
    // counted).
    bool ClearOfPads(const glm::vec3& point) const {
        if (!PurchasePadAt(point)) return true;
        ++stopsLeftUnderPads;
        return false;
    }

    // Out of the purchase pad he was held up in, by the shortest way out of its trigger.
    void StepOutOfPads() {
        const glm::vec3 at = D().player->Position();
        const PurchasableMarkerActor* pad = PurchasePadAt(at);
        if (!pad || pad == onPad) return;
        const glm::vec3 min = pad->Collider()->Bounds().Min() - PlayerReach - 0.3f;
        const glm::vec3 max = pad->Collider()->Bounds().Max() + PlayerReach + 0.3f;
        const glm::vec3 ways[] = {{min.x, 0, at.z}, {max.x, 0, at.z}, {at.x, 0, min.z}, {at.x, 0, max.z}};
        const glm::vec3* best = nullptr;
        for (const glm::vec3& way : ways)
            if (!PurchasePadAt(way) && (!best || TestSupport::StationDriver::GroundDistance(way, at) <
                                                     TestSupport::StationDriver::GroundDistance(*best, at)))
                best = &way;
        if (!best) return;
        ++stepsOutOfPads;
        float left = StuckSeconds * 2;
        Walk(std::vector<glm::vec3>{*best}, left);
    }

    CashContainer* PileWithCash() const {
        for (CashContainer* pile : s->books.Piles())
            if (pile->GetSceneObject()->ActiveInHierarchy() && !pile->CashViews().empty() &&
                ClearOfPads(pile->GetTransform()->Position()))
                return pile;
        return nullptr;
    }

    RegistrationTable* FreeDesk() const {
        for (const auto& desk : D().reception->Desks())
            if (desk && !desk->IsAdministrator() && desk->Marker() && desk->Marker()->IsShown() &&
                ClearOfPads(desk->Marker()->GetTransform()->Position()))
                return desk.Get();
        return nullptr;
    }

    // Along the open front of the station, or round the desks' backs to what lies behind them.
    std::vector<glm::vec3> RouteTo(const glm::vec3& target) const {
        const float lane = target.z < -1 ? -4.0f : 2.5f;
        return {{D().player->Position().x, 0, lane}, {target.x, 0, lane}, target};
    }

    // Into a bay through its open front.
    std::vector<glm::vec3> RouteIntoBay(BoxContainerActor& box, const glm::vec3& target) const {
        const glm::vec3 mouth = box.Transform()->Position() + glm::vec3(0, 0, 6);
        return {{D().player->Position().x, 0, 2.5f}, {mouth.x, 0, 2.5f}, mouth, {target.x, 0, mouth.z}, target};
    }

    // Walks the route, a frame at a time; false when the errand's time runs out first.
    bool Walk(const glm::vec3& target, float& left) { return Walk(RouteTo(target), left); }
    bool Walk(const std::vector<glm::vec3>& route, float& left) {
        for (const glm::vec3& point : route) {
            float best = TestSupport::StationDriver::GroundDistance(point, D().player->Position());
            float stuckFor = 0;
            while (!D().SteerToward(point)) {
                if (left <= 0) return false;
                Step();
                left -= FrameDelta;
                // Held up (by a client or a hand in the way): a step aside, then on.
                const float distance = TestSupport::StationDriver::GroundDistance(point, D().player->Position());
                stuckFor = distance < best - 0.2f ? 0 : stuckFor + FrameDelta;
                best = std::min(best, distance);
                if (stuckFor < StuckSeconds) continue;
                ++sidesteps;
                glm::vec3 to = point - D().player->Position();
                to.y = 0;
                const glm::vec3 aside = glm::normalize(glm::vec3(-to.z, 0, to.x)) * (sidesteps % 2 ? 1.0f : -1.0f);
                for (float t = 0; t < 1 && left > 0; t += FrameDelta, left -= FrameDelta) {
                    D().Deflect(D().TouchFor(aside));
                    Step();
                }
                stuckFor = 0;
                best = TestSupport::StationDriver::GroundDistance(point, D().player->Position());
            }
        }
        D().ReleaseStick();
        return true;
    }

    // Stands still until done or the errand's time is over.
    template <class Done>
    void Stand(Done done, float& left) {
        D().ReleaseStick();
        while (left > 0 && !done()) {
            Step();
            left -= FrameDelta;
        }
    }

    // An errand that did not end in its time: a stuck player or a pad that does not sell.
    // Clients queueing at the desks or waiting by their cars, and the hands at their posts, can
    // stand in his way: such errands are given up and counted; a pad that does not sell to him
    // while he stands on it fails.
    void Lost(const std::string& what) {
        ++lostErrands;
        std::printf("at %d s: %s; the player at %.1f, %.1f\n", static_cast<int>(clock), what.c_str(), D().player->Position().x,
                    D().player->Position().z);
        // Not left standing where a pad may show under him.
        StepOutOfPads();
    }

    // On a pad that has taken part of its price, when a kill is due.
    bool KillDue(const PurchasableMarkerActor& pad) const { return killDue && PaidSoFar(pad) > 0 && !pad.IsPaid(); }

    // One errand of the greedy player.
    void Errand() {
        ++errands;
        float left = ErrandSeconds;
        if (PurchasableMarkerActor* pad = AffordablePad()) {
            const int32_t level = pad->Level();
            const std::size_t purchases = bought.size();
            onPad = pad;
            // A pad takes nothing from one who stood on it when it showed: he steps off first.
            const glm::vec3 at = pad->GetTransform()->Position();
            if (TestSupport::StationDriver::GroundDistance(at, D().player->Position()) < StepOffDistance)
                Walk(std::vector<glm::vec3>{at + glm::vec3(at.x < 0 ? StepOffDistance : -StepOffDistance, 0, 0)}, left);
            if (!Walk(at, left)) {
                Lost("to the pad " + pad->Id());
                onPad = nullptr;
                return;
            }
            // Stays while the price flows or a camera shot holds it, until the pad sells.
            left = ErrandSeconds;
            Stand([&] { return bought.size() != purchases || !pad->IsShown() || pad->Level() != level || KillDue(*pad); }, left);
            if (KillDue(*pad)) {
                Kill(*pad);
                return;
            }
            EXPECT_GT(left, 0) << "at " << static_cast<int>(clock) << " s the pad " << pad->Id() << " level " << level
                               << " does not sell to the player standing on it";
            Stand([] { return false; }, left = 1);
            onPad = nullptr;
            return;
        }
        if (auto [repair, box] = FreeRepairPad(); repair) {
            Engine::Ref<RepairMarkerActor> held(repair);
            if (!Walk(RouteIntoBay(*box, repair->GetTransform()->Position()), left)) Lost("to a repair pad in " + box->BoxId());
            Stand([&] { return !held.Get() || !held->IsShown() || held->Progress() >= 1; }, left);
            return;
        }
        if (CashContainer* pile = PileWithCash()) {
            if (!Walk(pile->GetTransform()->Position(), left)) Lost("to the pile " + pile->GetSceneObject()->Name());
            left = 3;
            Stand([&] { return pile->CashViews().empty(); }, left);
            return;
        }
        if (RegistrationTable* desk = FreeDesk()) {
            if (!Walk(desk->Marker()->GetTransform()->Position(), left)) Lost("to the desk");
            left = 5;
            Stand([] { return false; }, left);
            return;
        }
        Stand([] { return false; }, left = 2);
    }

    // Nothing bought is still on its way: no bay in its upgrade, no pad paid whose purchase is not
    // saved, no level-up waiting for its popup. A quit then has nothing to complete.
    bool Quiet() {
        // A bay's upgrade is over once its level is the saved one: its reward is paid by then.
        for (const char* id : {"Bay 1", "Bay 2", "Bay 3"}) {
            BoxContainerActor* box = D().boxes->GetBox(id);
            const Data::BaseCoreData* record = D().data->Core()->GetData(id);
            if (box && (box->IsInUpgrade() || (record && box->Level() != record->Level))) return false;
        }
        for (PurchasableMarkerActor* pad : s->pads) {
            const Data::BaseCoreData* record = D().data->Core()->GetData(pad->ParentId);
            if (record && pad->Level() <= pad->MaxLevel() && record->Level < pad->Level() && pad->IsPaid()) return false;
        }
        return D().data->Player()->Level() >= D().data->Player()->CalculateCurrentLevel() && !D().LevelUpShown();
    }

    // The game quit at a quiet moment and launched again on its folder: it finds all it held.
    void Restart() {
        float left = 120;
        Stand([&] { return Quiet(); }, left);
        ASSERT_TRUE(Quiet()) << "a purchase or a level-up still on its way after two game minutes";
        const Holdings before = Held();
        ASSERT_NO_FATAL_FAILURE(End(true));
        ASSERT_NO_FATAL_FAILURE(Launch(folder.Path()));
        EXPECT_EQ(Held(), before) << "after a restart";
        ++restarts;
    }

    // The process killed while the pad takes its price: the next launch finds what the files held
    // at that moment, and those hold what the game held, the part of the price paid among it.
    void Kill(PurchasableMarkerActor& pad) {
        killDue = false;
        const std::pair<std::string, int32_t> key{pad.Id(), pad.Level()};
        const Holdings held = Held();
        ASSERT_GT(held.paid.count(key), 0u);
        std::filesystem::copy(folder.Path(), killed.Path(),
                              std::filesystem::copy_options::recursive | std::filesystem::copy_options::overwrite_existing);
        onPad = nullptr;
        ASSERT_NO_FATAL_FAILURE(End(false));
        ASSERT_NO_FATAL_FAILURE(Launch(killed.Path()));
        const Holdings found = Held();
        EXPECT_EQ(found.bucks, held.bucks) << "the wallet after the kill";
        EXPECT_EQ(found.paid, held.paid) << "what the pads were paid, after the kill";
        EXPECT_EQ(found.records, held.records);
        EXPECT_EQ(found.level, held.level);
        ++kills;
    }

    struct Delivery {
        std::string record;
        std::string pad;
        int32_t level;
        float at;
    };

    TestSupport::TempFolder folder{"playthrough"};
    TestSupport::TempFolder killed{"playthrough-killed"};
    std::unique_ptr<Session> s;
    int launches = 0;
    std::set<std::pair<std::string, int32_t>> bought;
    std::map<std::pair<std::string, int32_t>, Amounts> paidIn;
    std::vector<Delivery> pending;
    // The highest level a level-up popup taken offered, over the launches.
    int32_t levelUpsOffered = 0;
    std::vector<HourRow> rows;
    const PurchasableMarkerActor* onPad = nullptr;
    bool restRoomListened = false;
    bool killDue = false;
    int sidesteps = 0;
    mutable int stopsLeftUnderPads = 0;
    int stepsOutOfPads = 0;
    int errands = 0;
    int lostErrands = 0;
    int restarts = 0;
    int kills = 0;
    Amounts spentOnPads;
    int adminRegistrations = 0;
    int carsRepaired = 0;
    int mechanicRepairs = 0;
    int storekeeperRefills = 0;
    int restRoomUses = 0;
    int deliveriesChecked = 0;
    float clock = 0;
    float nextMinute = MinuteSeconds;
    float nextHour = HourSeconds;
};

TEST_F(StationPlaythrough, AGreedyPlayerGrowsTheStationToTheEndOfItsGraphThroughARestartAndAKill) {
    ASSERT_NO_FATAL_FAILURE(Launch(folder.Path()));
    const auto& graph = D().core->GetSystem<Triggers::TriggerSystem>()->GraphData();
    const std::size_t nodes = graph.MarkerNodes.size();
    int32_t lastLevel = 1;
    for (const auto& node : graph.LevelUpNodes) lastLevel = std::max(lastLevel, static_cast<int32_t>(node.Level));

    std::printf("| hour | wallet | level | clients served | purchases | staff |\n|---|---|---|---|---|---|\n");
    while (clock < MaxSeconds && !GraphDone()) {
        // Halfway through the graph the game restarts, and the next payment is cut by a kill.
        if (restarts == 0 && bought.size() * 2 >= nodes) {
            ASSERT_NO_FATAL_FAILURE(Restart());
            killDue = true;
        }
        Errand();
        if (HasFatalFailure()) return;
    }
    if (rows.empty() || rows.back().hours * HourSeconds < clock) AddRow();
    std::printf("ended at %.0f s of game time, graph %s\n", clock, GraphDone() ? "done" : "not done");
    D().ReleaseStick();

    EXPECT_TRUE(GraphDone()) << "the graph has nodes left to open after eight game hours";
    EXPECT_EQ(restarts, 1);
    EXPECT_EQ(kills, 1) << "no payment was cut by a kill";
    s->books.Check("at the end");
    EXPECT_GT(s->books.checks, 0);
    // Purchases of the last minute: give them their minute, then check them too.
    for (int i = 0; i < static_cast<int>(MinuteSeconds / FrameDelta) + 1; ++i) Step();
    CheckDeliveries();
    EXPECT_TRUE(pending.empty());
    EXPECT_EQ(deliveriesChecked, static_cast<int>(bought.size()));
    EXPECT_GT(bought.size(), 0u);
    Amounts prices;
    for (const auto& key : bought)
        for (const auto& [currency, amount] : paidIn[key]) prices[currency] += amount;
    EXPECT_EQ(spentOnPads, prices) << "taken by pads beyond the purchases made";

    EXPECT_GE(D().data->Player()->Level(), lastLevel);
    EXPECT_GE(levelUpsOffered, lastLevel) << "the last level-up popup taken";
    auto saved = Data::Storage::LoadData<Data::PlayerData>(D().data->Player()->RelativeFilePath());
    ASSERT_NE(saved, nullptr);
    EXPECT_EQ(saved->Level.Value(), D().data->Player()->Level());

    EXPECT_GT(adminRegistrations, 0) << "no desk administrator registered a client";
    EXPECT_GT(mechanicRepairs, 0) << "no hired mechanic repaired";
    EXPECT_GT(storekeeperRefills, 0) << "no storekeeper refilled a machine";
    EXPECT_GT(restRoomUses, 0) << "no wanderer used the rest room";
    EXPECT_LE(lostErrands * 20, errands) << "more than one errand in twenty given up on the way";
    std::printf("stops left under purchase pads %d, steps out of them %d, purchases %zu, cars %d, mechanic repairs %d, admin registrations %d, refills %d, rest room uses %d, "
                "books checked %d times, errands %d (%d given up), steps aside %d\n",
                stopsLeftUnderPads, stepsOutOfPads, bought.size(), carsRepaired, mechanicRepairs, adminRegistrations, storekeeperRefills, restRoomUses,
                s->books.checks, errands, lostErrands, sidesteps);
}

}  // namespace
