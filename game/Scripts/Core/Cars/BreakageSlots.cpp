/*
 * Finds where a pad stands for a given car side. BreakageSlots searches its list in template order
 * and the slot found reads its transform at that moment, so the answer follows a moving car. Both
 * a side without a slot and a slot without a point end in std::out_of_range.
 */
#include "Scripts/Core/Cars/BreakageSlots.h"

#include <stdexcept>

#include <nlohmann/json.hpp>

#include "Engine/Scene/ReferenceMap.h"
#include "Engine/Scene/TemplateReader.h"
#include "Scripts/Core/Cars/CarFields.h"

namespace Geartide {

glm::vec3 BreakageSlot::Position() const {
    Engine::Transform* point = _point.Get();
    if (!point) throw std::out_of_range("the breakage slot has no point");
    return point->Position();
}

void BreakageSlot::ReadFields(const nlohmann::json& fields, Engine::TemplateReader& reader) {
    if (auto side = fields.find("_side"); side != fields.end()) _side = CarFields::ReadEnum<CarSide>(*side);
    reader.ReadRef(fields, "_point", _point);
}

void BreakageSlot::RemapReferences(const Engine::ReferenceMap& map) { map.Remap(_point); }

// Order matters: a slot covering several sides hides later ones for the same side. A match without
// a point throws instead of trying the next slot.
glm::vec3 BreakageSlots::GetPosition(CarSide side) const {
    for (const BreakageSlot& slot : _slots)
        if (Includes(slot.Side(), side)) return slot.Position();
    throw std::out_of_range("the breakage slot has no place for the car's side");
}

void BreakageSlots::ReadFields(const nlohmann::json& fields, Engine::TemplateReader& reader) {
    // Cleared before the list is looked up, so fields without "_slots" leave no slots at all.
    _slots.clear();
    auto list = fields.find("_slots");
    if (list == fields.end() || !list->is_array()) return;
    for (const auto& entry : *list) _slots.emplace_back().ReadFields(entry, reader);
}

void BreakageSlots::RemapReferences(const Engine::ReferenceMap& map) {
    for (BreakageSlot& slot : _slots) slot.RemapReferences(map);
}

}  // namespace Geartide
