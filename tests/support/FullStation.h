#pragma once

// The shipped core run whole on a test host, in full work: every bay with a car, a full line at
// every desk, the player and the mechanic each on a repair pad (or walking to one), the
// storekeeper about his round. Shared by the station's frame benchmark and its allocation test.

#include <cmath>
#include <stdexcept>
#include <string>
#include <vector>

#include <glm/geometric.hpp>

#include "Engine/Core/Random.h"
#include "Scripts/Core/Cars/CarActor.h"
#include "Scripts/Core/Markers/Repair/RepairMarkerActor.h"
#include "Scripts/Core/Staff/AssistantActor.h"
#include "Scripts/Core/Staff/AssistantsSystem.h"
#include "Scripts/Data/CoreDataManager.h"
#include "support/DecliningOfferPopups.h"
#include "support/StationDriver.h"

namespace TestSupport {

using namespace Geartide;

constexpr float OnPadDistance = 0.5f;
constexpr auto GroundDistance = &StationDriver::GroundDistance;

// The shipped core with a grown station's records: three top-level bays, three desks with
// administrators, the rest room and the storage bought, a mechanic and a storekeeper hired.
class FullStation {
public:
    static constexpr const char* BayIds[] = {"Bay 1", "Bay 2", "Bay 3"};
    static constexpr int BayLevel = 3;
    // Longer than any return to full work takes: three minutes.
    static constexpr int MaxRestoreFrames = 60 * 60 * 3;

    FullStation() : driver(host) {
        if (!driver.StartServices()) throw std::runtime_error("the shipped services do not start");
        // The player works: a pad's or a pickup's offer does not stop him.
        offers.Install();
        Engine::Random::InitState(7);
        Data::CoreDataManager& core = *driver.Data()->Core();
        // Top-level bays: three pads a car, so the player and the mechanic both find one to fill.
        for (const char* bay : BayIds)
            for (int level = 1; level <= BayLevel; ++level) core.OnBoxUpgraded(bay, level, 0);
        core.OnRegistrationTableUpgraded("Desk 1", 3);
        core.OnRoomUpgraded("RestRoom", 1);
        core.OnRoomUpgraded("Storage", 1);
        core.OnAssistantUpgraded("Mechanic", 1, AgentType::Mechanic, SkinViewId::Man_Mechanic_1);
        core.OnAssistantUpgraded("Storekeeper", 1, AgentType::Storekeeper, SkinViewId::Man_Storekeeper_1);
        std::string error;
        if (!driver.RunCore(error)) throw std::runtime_error(error);
        staff = driver.core->GetSystem<AssistantsSystem>();
        if (!driver.Wait([&] { return Mechanic() && staff->FindAssistant("Storekeeper"); }, 600))
            throw std::runtime_error("the saved staff do not come");
        for (const char* id : BayIds) bays.push_back(driver.boxes->GetBox(id));
        if (!driver.Wait([&] { return Opened(); }, 1200)) throw std::runtime_error("the saved bays do not open");
    }

    AssistantActor* Mechanic() const { return staff ? staff->FindAssistant("Mechanic") : nullptr; }

    bool Opened() const {
        for (BoxContainerActor* bay : bays)
            if (!bay || bay->Level() < BayLevel || bay->IsInUpgrade()) return false;
        return driver.reception->Desks().size() == 3;
    }

    bool BaysBusy() const {
        for (BoxContainerActor* bay : bays)
            if (!bay->Car()) return false;
        return true;
    }
    bool LinesFull() const {
        const int perDesk = driver.clients->MaxQueueSize() / static_cast<int>(driver.reception->Desks().size());
        for (const auto& desk : driver.reception->Desks()) {
            const auto* line = driver.clients->Line(desk.Get());
            if (!line || static_cast<int>(line->QueuedClients.size()) < perDesk) return false;
        }
        return true;
    }
    // The pads of the bay's car still to fill. A car keeps its filled pads listed until the next
    // visit, back in the pool.
    static std::vector<RepairMarkerActor*> OpenPads(BoxContainerActor* bay) {
        std::vector<RepairMarkerActor*> open;
        auto* car = dynamic_cast<CarActor*>(bay->Car());
        if (!car || car->IsAllBreakagesFixed()) return open;
        for (RepairMarkerActor* pad : car->Markers())
            if (pad->IsShown() && !pad->IsTriggered()) open.push_back(pad);
        return open;
    }
    // A pad still to fill of a car in a bay, under the given position; null when there is none.
    RepairMarkerActor* PadAt(const glm::vec3& at) const {
        for (BoxContainerActor* bay : bays) {
            for (RepairMarkerActor* pad : OpenPads(bay))
                if (GroundDistance(pad->GetTransform()->Position(), at) < OnPadDistance) return pad;
        }
        return nullptr;
    }
    bool PlayerOnPad() const { return PadAt(driver.player->Position()) != nullptr; }
    bool MechanicOnPad() const {
        AssistantActor* mechanic = Mechanic();
        MarkerActor* pad = mechanic ? mechanic->ReservedMarker() : nullptr;
        return pad && GroundDistance(pad->GetTransform()->Position(), mechanic->GetTransform()->Position()) < OnPadDistance;
    }
    // On an open pad, or walking to the one he was sent to.
    bool PlayerAtRepairs() const { return PlayerOnPad() || (target && IsOpen(target)); }
    // On the open pad he took, or walking to it.
    bool MechanicAtRepairs() const {
        AssistantActor* mechanic = Mechanic();
        auto* pad = mechanic ? dynamic_cast<RepairMarkerActor*>(mechanic->ReservedMarker()) : nullptr;
        return pad && IsOpen(pad);
    }
    // A pad, once filled, goes with its car's last: the player and the mechanic stand on pads at
    // once only for a few seconds in a minute, so full work counts them while at the repairs.
    bool InFullWork() const { return BaysBusy() && LinesFull() && PlayerAtRepairs() && MechanicAtRepairs(); }
    bool BothOnPads() const { return PlayerOnPad() && MechanicOnPad(); }

    // What of full work is missing, for an error.
    std::string Missing() const {
        std::string missing;
        if (!BaysBusy()) missing += " a car in every bay;";
        if (!LinesFull()) missing += " six clients in every line;";
        if (!PlayerAtRepairs()) missing += " the player at the repairs;";
        if (!MechanicAtRepairs()) missing += " the mechanic at the repairs;";
        return missing;
    }

    // Stick input for the next frame: toward a free pad when the player stands on none.
    void SteerPlayer() {
        if (PlayerOnPad()) {
            StopSteering();
            return;
        }
        if (!target || route.empty() || !IsOpen(target)) PlanRoute();
        if (!target) return;
        while (leg < route.size() && driver.SteerToward(route[leg])) ++leg;
        steering = true;
        if (leg >= route.size()) StopSteering();
    }

    // Runs frames, the player steered, until the station is in full work; the frames it took, or -1.
    int Restore(int maxFrames) {
        for (int frames = 0; frames <= maxFrames; ++frames) {
            SteerPlayer();
            if (InFullWork()) return frames;
            host.RunFrame(Engine::TestHost::DefaultDelta);
        }
        return -1;
    }

    // Before the host: it outlives the services' locator that holds it.
    DecliningOfferPopups offers;
    ShippedServicesHost host{Engine::TestHost::DefaultOptions(), true};
    StationDriver driver;
    AssistantsSystem* staff = nullptr;
    std::vector<BoxContainerActor*> bays;

private:
    // A pad of a parked car that the mechanic has not taken, nearest the player first.
    RepairMarkerActor* FreePad(BoxContainerActor*& inBay) const {
        AssistantActor* mechanic = Mechanic();
        const MarkerActor* taken = mechanic ? mechanic->ReservedMarker() : nullptr;
        RepairMarkerActor* best = nullptr;
        float bestDistance = 0;
        for (BoxContainerActor* bay : bays) {
            for (RepairMarkerActor* pad : OpenPads(bay)) {
                if (pad == taken) continue;
                const float d = GroundDistance(pad->GetTransform()->Position(), driver.player->Position());
                if (!best || d < bestDistance) best = pad, bestDistance = d, inBay = bay;
            }
        }
        return best;
    }

    bool IsOpen(const RepairMarkerActor* pad) const {
        for (BoxContainerActor* bay : bays)
            for (RepairMarkerActor* open : OpenPads(bay))
                if (open == pad) return true;
        return false;
    }

    void PlanRoute() {
        BoxContainerActor* bay = nullptr;
        target = FreePad(bay);
        route.clear();
        leg = 0;
        if (!target) {
            StopSteering();
            return;
        }
        const glm::vec3 from = driver.player->Position();
        const glm::vec3 mouth = bay->Transform()->Position() + glm::vec3(0, 0, 6);
        // Bays open to the front; from outside the bay the way goes round by the front aisle.
        if (std::abs(from.x - mouth.x) > 3 || from.z > mouth.z + 1) route = {{from.x, 0, 2.5f}, {mouth.x, 0, 2.5f}, mouth};
        route.push_back(target->GetTransform()->Position());
    }

    void StopSteering() {
        target = nullptr;
        route.clear();
        if (steering) driver.ReleaseStick();
        steering = false;
    }

    RepairMarkerActor* target = nullptr;
    std::vector<glm::vec3> route;
    std::size_t leg = 0;
    bool steering = false;
};

}  // namespace TestSupport
