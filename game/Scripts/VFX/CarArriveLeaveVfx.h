#pragma once

#include <glm/vec3.hpp>

#include "Engine/Core/Ref.h"

class PoolableFx;

namespace Engine {
class Transform;
}

namespace Geartide::Vfx {

// The dust under a car that drives into or out of a repair bay, and the trails it leaves at the
// bay. carView is the car's view and size its size (x across, z along). One per car.
class CarArriveLeaveVfx {
public:
    static constexpr float GroundY = 0.2f;
    static constexpr float AcrossScale = 0.49f;
    static constexpr float AlongScale = 0.23f;
    // The arrival trails' authored lifetime; a faster car leaves them that much longer per unit.
    static constexpr float TrailLifetime = 1.6f;
    // The effects, by their names in the registry.
    static constexpr const char* ArriveEffect = "CarArrivedVfx";
    static constexpr const char* ArriveTrailsEffect = "CarArriveTrailsVfx";
    static constexpr const char* LeaveEffect = "CarLeaveVfx";
    static constexpr const char* LeaveTrailsEffect = "CarLeaveTrailsVfx";

    void PlayArriveVfx(const glm::vec3& targetPosition, Engine::Transform& carView, const glm::vec3& size,
                       float speedMultiplier);
    void PlayLeaveVfx(const glm::vec3& targetPosition, Engine::Transform& carView, const glm::vec3& size,
                      float speedMultiplier);

    // The last leave effect started; none before.
    PoolableFx* GetLeaveVfx() const { return _leaveVfx.Get(); }

private:
    Engine::Ref<PoolableFx> _leaveVfx;
};

}  // namespace Geartide::Vfx
