#pragma once

#include <utility>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "Scripts/Core/Cars/CarParts.h"

namespace Geartide {

// One place of a car model that can break: the kinds of breakage possible there and, for each, the
// parts it concerns, in authoring order.
class CarBreakage {
public:
    using Entry = std::pair<BreakageType, std::vector<CarParts>>;

    const std::vector<Entry>& Breakages() const { return _breakages; }
    std::vector<Entry>& Breakages() { return _breakages; }
    // The parts of the kind; null when the place does not list it.
    std::vector<CarParts>* Find(BreakageType type);
    // The first part of the kind whose side matches; null when none does.
    CarParts* GetParts(BreakageType type, CarSide side);

    // {"_breakages": [{"Key": <type>, "Value": [<CarParts>...]}]}
    void ReadFields(const nlohmann::json& fields, Engine::TemplateReader& reader);
    void RemapReferences(const Engine::ReferenceMap& map);

private:
    std::vector<Entry> _breakages;
};

}  // namespace Geartide
