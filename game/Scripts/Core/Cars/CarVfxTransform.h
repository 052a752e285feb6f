#pragma once

#include <cstdint>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "Engine/Core/Ref.h"
#include "Engine/Scene/Transform.h"
#include "Scripts/Core/Cars/CarTypes.h"

namespace Engine {
class ReferenceMap;
class TemplateReader;
}  // namespace Engine

namespace Geartide {

// The anchors on a car that breakage effects are put on.
enum class CarBreakageTransformName : int32_t {
    LightLeft = 0,
    LightRight = 1,
    LightBackRight = 2,
    LightSideRight = 3,
    Engine = 4,
    Door = 5,
    WindowFront = 6,
    Bumper = 7,
    ExhaustPipe = 8,
    BumperUnder = 9,
    TireBackRight = 10,
    TireFrontRight = 11,
    TireBackLeft = 12,
    TireFrontLeft = 13,
    LightSideLeft = 14,
    LightBackLeft = 15,
    Wipers = 16,
    None = 17,
};

// One object of a car meant for the sides it carries.
class CarVfxTransform {
public:
    CarVfxTransform() = default;
    CarVfxTransform(CarSide side, Engine::Transform* transform) : _side(side), _transform(transform) {}

    CarSide Side() const { return _side; }
    Engine::Transform* Transform() const { return _transform.Get(); }

    // {"_side": "Left" | 3, "_transform": {"ref": ...}}
    void ReadFields(const nlohmann::json& fields, Engine::TemplateReader& reader);
    void RemapReferences(const Engine::ReferenceMap& map);

    // A list of them, and the first whose side includes `side` (null when none does).
    static std::vector<CarVfxTransform> ReadList(const nlohmann::json& list, Engine::TemplateReader& reader);
    static void RemapList(std::vector<CarVfxTransform>& list, const Engine::ReferenceMap& map);
    static const CarVfxTransform* FirstFor(const std::vector<CarVfxTransform>& list, CarSide side);

private:
    CarSide _side = CarSide::All;
    Engine::Ref<Engine::Transform> _transform;
};

}  // namespace Geartide
