/*
 * Supplies in-memory versions of the systems and actors that the router queries, so a test decides
 * each answer by setting plain fields. Rooms, Boxes and Keepers join the world as systems, but
 * ignore the actors added to it; their contents come from Add or from direct writes. Slots and
 * boxes belong to their system's vector, and the pointers handed out are borrowed from there.
 * Staff is a real walking agent with settable properties, and MakeChair builds a real chair, so
 * the routing ends in actual seats and targets.
 */
#pragma once

// Stand-ins for what the router asks of rooms, bays, staff and the storekeepers' keeper, so that
// its rules can be watched without the systems that own those.
#include <map>
#include <memory>
#include <string>
#include <vector>

#include <glm/vec3.hpp>

#include "Engine/Scene/SceneObject.h"
#include "Engine/Scene/Template.h"
#include "Engine/Scene/Transform.h"
#include "Scripts/Agents/AgentActor.h"
#include "Scripts/Core/AgentsInteractables/BaseAgentInteractableActor.h"
#include "Scripts/Core/AgentsInteractables/ChairActor.h"
#include "Scripts/Core/AgentsInteractables/IAssistant.h"
#include "Scripts/Core/AgentsInteractables/IRoomSlots.h"
#include "Scripts/Core/AgentsInteractables/IRoutableBox.h"
#include "Scripts/Core/Boxes/IBoxContainer.h"
#include "Scripts/Core/Boxes/IBoxSystem.h"
#include "Scripts/Core/NPC/ILocationPoints.h"
#include "World/BaseSystem.h"
#include "World/IWorld.h"

namespace AgentPlacesTests::Doubles {

using Geartide::BaseAgentInteractableActor;
using Geartide::RoomType;

class Location : public Geartide::ILocationPoints {
public:
    // Creates a scene object for the default point, the one location the routing tests compare
    // against. The other points and the container read as null.
    explicit Location(const glm::vec3& defaultPoint = {8, 0, 3}) {
        _default = Engine::SceneObject::Create("DefaultClientPoint")->GetTransform();
        _default->SetPosition(defaultPoint);
    }
    Engine::Transform* ClientsContainer() const override { return nullptr; }
    Engine::Transform* ClientsSpawnPoint() const override { return nullptr; }
    Engine::Transform* ClientsEntryPoint() const override { return nullptr; }
    Engine::Transform* DefaultClientPoint() const override { return _default; }

private:
    Engine::Transform* _default;
};

// Stands for a room bought from the start, in zone 0 and without places. Tests change the fields
// directly, even after the router has started.
struct Slot : Geartide::IRoomSlot {
    RoomType type = RoomType::Rest;
    std::string id;
    int zone = 0;
    bool bought = true;
    glm::vec3 position{0, 0, 0};
    std::vector<BaseAgentInteractableActor*> places;
    std::vector<Engine::Transform*> keepersPoints;

    glm::vec3 Position() const override { return position; }
    std::vector<BaseAgentInteractableActor*> Interactables() const override { return places; }
    Engine::Transform* KeepersPoint(int index) const override {
        // An index outside the list gives null instead of failing. With two points, 0 and 1 are
        // found, while 2 or -1 give null, which the router has to take as having no point to go
        // to.
        return index >= 0 && index < static_cast<int>(keepersPoints.size()) ? keepersPoints[static_cast<std::size_t>(index)]
                                                                            : nullptr;
    }
};

class Rooms : public Brannock::BaseSystem<>, public Geartide::IRoomSlots {
public:
    void AddActor(Brannock::IActor*) override {}
    void RemoveActor(Brannock::IActor*) override {}
    void Dispose() override {}

    Geartide::IRoomSlot* GetRoomInZone(RoomType type, int zone, bool isActive) const override {
        // The first match in the order of adding wins. With isActive false a room that is not
        // bought is returned too; with true it is skipped.
        for (const auto& s : slots)
            if (s->type == type && s->zone == zone && (!isActive || s->bought)) return s.get();
        return nullptr;
    }
    Geartide::IRoomSlot* GetRoom(RoomType type, const std::string& id) const override { return Find(type, id, false); }
    Geartide::IRoomSlot* GetBoughtRoom(RoomType type, const std::string& id) const override {
        return Find(type, id, true);
    }

    Slot* Add(RoomType type, const std::string& id, int zone, const glm::vec3& at) {
        // Each slot has its own allocation, so the returned pointer stays valid while the vector
        // grows. It ends when the slots are cleared.
        auto slot = std::make_unique<Slot>();
        slot->type = type;
        slot->id = id;
        slot->zone = zone;
        slot->position = at;
        slots.push_back(std::move(slot));
        return slots.back().get();
    }

    std::vector<std::unique_ptr<Slot>> slots;

private:
    // An empty id matches any room of the type, and bought set to false means that bought and
    // locked rooms both match, not that only locked ones do.
    Slot* Find(RoomType type, const std::string& id, bool bought) const {
        for (const auto& s : slots)
            if (s->type == type && (id.empty() || s->id == id) && (!bought || s->bought)) return s.get();
        return nullptr;
    }
};

// A bay with its purchase marker's id and the places of its body.
struct Box : Geartide::IRoutableBox, Geartide::IBoxContainer {
    // The marker id is the link to a zone: the bay has no zone of its own, and the number is found
    // in the config of its purchase marker.
    std::string id, markerId;
    bool empty = true;
    std::vector<BaseAgentInteractableActor*> places;

    const std::string& BoxId() const override { return id; }
    const std::string& MarkerId() const override { return markerId; }
    Geartide::ICarActor* Car() const override { return nullptr; }
    // A coroutine without a wait inside; it hands out a copy of the list, so a caller that changes
    // its result leaves the bay as it was.
    Engine::Task<std::vector<BaseAgentInteractableActor*>> GetInteractables() override { co_return places; }
};

class Boxes : public Brannock::BaseSystem<>, public Geartide::IRoutableBoxes, public Geartide::IBoxSystem {
public:
    void AddActor(Brannock::IActor*) override {}
    void RemoveActor(Brannock::IActor*) override {}
    void Dispose() override {}

    Geartide::IRoutableBox* GetBox(const std::string& id) const override {
        for (const auto& b : boxes)
            if (b->id == id) return b.get();
        return nullptr;
    }
    // Goes by the flag alone: a bay with no places, or with its places taken, is still listed
    // while the flag is set, so the caller has to check the places itself.
    std::vector<Geartide::IBoxContainer*> FindEmptyBoxes() const override {
        std::vector<Geartide::IBoxContainer*> found;
        for (const auto& b : boxes)
            if (b->empty) found.push_back(b.get());
        return found;
    }
    // Boxes are held by pointer, so a test can keep the returned one and edit it after adding
    // more.
    Box* Add(const std::string& id, const std::string& markerId) {
        auto box = std::make_unique<Box>();
        box->id = id;
        box->markerId = markerId;
        boxes.push_back(std::move(box));
        return boxes.back().get();
    }

    std::vector<std::unique_ptr<Box>> boxes;
};

class Keepers : public Brannock::BaseSystem<>, public Geartide::IStoreKeepers {
public:
    void AddActor(Brannock::IActor*) override {}
    void RemoveActor(Brannock::IActor*) override {}
    void Dispose() override {}

    int GetKeeperIndex(const Geartide::AgentActor* keeper) const override {
        // A keeper that was never entered gets 0, the same answer as one entered with index 0.
        const auto found = indexes.find(keeper);
        return found == indexes.end() ? 0 : found->second;
    }
    std::map<const Geartide::AgentActor*, int> indexes;
};

// A hired staff member whose kind, groups and reserved pad a test sets.
class Staff : public Geartide::AgentActor, public Geartide::IAssistant {
    // The type has to be registered before a template can name "Staff"; the routing fixture does
    // that in its constructor.
    ENGINE_COMPONENT(Staff)

public:
    Staff() = default;
    // IActor is a virtual base, so this most derived class must copy it itself; left out, it would
    // be default-constructed. The members below are not listed, so a copy starts with their
    // defaults: a mechanic with no groups and no marker.
    Staff(const Staff& other) : IActor(other), AgentActor(other), IAssistant(other) {}

    Geartide::AgentType Type() const override { return type; }
    const std::vector<std::string>& AvailableGroups() const override { return groups; }
    Geartide::MarkerActor* Marker() const override { return marker; }
    void ClearMarker() override { marker = nullptr; }
    // The counter tells a walk to the spawn point by this call from a plain Move to the same
    // coordinates.
    void MoveToSpawnPoint() override {
        ++toSpawn;
        Move(spawn, nullptr);
    }

    Geartide::AgentType type = Geartide::AgentType::Mechanic;
    std::vector<std::string> groups;
    Geartide::MarkerActor* marker = nullptr;
    glm::vec3 spawn{0, 0, 6};
    int toSpawn = 0;
};

// A chair of the given places, in the world.
inline Geartide::ChairActor* MakeChair(Brannock::IWorld& world, const glm::vec3& at, int places) {
    // The chair is unrotated, so with an offset of 1 its seats lie along z: two places at z = 1
    // stand at 0.5 and 1.5.
    nlohmann::json tree = {{"name", "Chair"},
                           {"components", {{{"type", "ChairActor"}, {"fields", {{"_places", places}, {"_offset", 1.0f}}}}}}};
    auto* chair = Engine::Template(tree, "Chair").Instantiate(at, glm::quat(1, 0, 0, 0))->GetComponent<Geartide::ChairActor>();
    world.AddActor(chair).Result();
    return chair;
}

}  // namespace AgentPlacesTests::Doubles
