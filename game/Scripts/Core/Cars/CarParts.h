#pragma once

#include <nlohmann/json_fwd.hpp>

#include "Engine/Core/Ref.h"
#include "Engine/Scene/SceneObject.h"
#include "Scripts/Core/Cars/CarTypes.h"

namespace Engine {
class ReferenceMap;
class TemplateReader;
}  // namespace Engine

namespace Geartide {

// One part of a car model with its broken and its regular look, for the sides it carries.
class CarParts {
public:
    CarParts() = default;
    CarParts(CarSide side, Engine::SceneObject* brokenState, Engine::SceneObject* regularState)
        : _side(side), _brokenState(brokenState), _regularState(regularState) {}

    CarSide Side() const { return _side; }
    bool IsBroken() const { return _isBroken; }
    Engine::SceneObject* BrokenState() const { return _brokenState.Get(); }
    Engine::SceneObject* RegularState() const { return _regularState.Get(); }

    // Shows the broken look exactly when broken, the regular one exactly when not.
    void ChangeState(bool isBroken);

    // {"_side", "_brokenState": {"ref"}, "_regularState": {"ref"}, "_isBroken"}
    void ReadFields(const nlohmann::json& fields, Engine::TemplateReader& reader);
    void RemapReferences(const Engine::ReferenceMap& map);

private:
    CarSide _side = CarSide::All;
    Engine::Ref<Engine::SceneObject> _brokenState;
    Engine::Ref<Engine::SceneObject> _regularState;
    bool _isBroken = false;
};

}  // namespace Geartide
