#pragma once

#include <vector>

#include <glm/vec3.hpp>
#include <nlohmann/json_fwd.hpp>

#include "Engine/Core/Ref.h"
#include "Engine/Scene/Transform.h"
#include "Scripts/Core/Cars/CarTypes.h"

namespace Engine {
class ReferenceMap;
class TemplateReader;
}  // namespace Engine

namespace Geartide {

// Where a pad stands for the sides it carries.
class BreakageSlot {
public:
    BreakageSlot() = default;
    BreakageSlot(CarSide side, Engine::Transform* point) : _side(side), _point(point) {}

    CarSide Side() const { return _side; }
    glm::vec3 Position() const;

    void ReadFields(const nlohmann::json& fields, Engine::TemplateReader& reader);
    void RemapReferences(const Engine::ReferenceMap& map);

private:
    CarSide _side = CarSide::All;
    Engine::Ref<Engine::Transform> _point;
};

// The pad places of one breakage slot of a car, one per side.
class BreakageSlots {
public:
    BreakageSlots() = default;
    explicit BreakageSlots(std::vector<BreakageSlot> slots) : _slots(std::move(slots)) {}

    const std::vector<BreakageSlot>& Slots() const { return _slots; }
    // The position of the first slot whose side matches; none matching is a std::out_of_range.
    glm::vec3 GetPosition(CarSide side) const;

    // {"_slots": [{"_side", "_point": {"ref"}}]}
    void ReadFields(const nlohmann::json& fields, Engine::TemplateReader& reader);
    void RemapReferences(const Engine::ReferenceMap& map);

private:
    std::vector<BreakageSlot> _slots;
};

}  // namespace Geartide
