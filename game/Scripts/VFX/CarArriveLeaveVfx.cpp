/*
 * Takes two effects from the manager per arrival or departure, dust parented to the car and trails
 * left free at the bay, fits both to the car's size and plays them. Each helper returns null when
 * the manager gives no copy; that effect is then skipped while the other still plays. Of the four
 * effects, the departure's dust alone is remembered, for GetLeaveVfx.
 */
#include "Scripts/VFX/CarArriveLeaveVfx.h"

#include <cmath>

#include "Engine/Scene/Transform.h"
#include "FxManager/FxManager.h"
#include "FxManager/PoolableFx.h"

namespace Geartide::Vfx {

namespace {

// Under the car, its local frame reset, sized to the car and turned a quarter about y.
PoolableFx* AttachedToCar(const char* name, Engine::Transform& carView, const glm::vec3& size) {
    PoolableFx* fx = FxManager::Get(name, &carView, glm::vec3(0), true);
    if (!fx) return nullptr;
    Engine::Transform& t = *fx->Transform();
    t.SetLocalRotation(glm::quat(1, 0, 0, 0));
    // Sets x and z outright instead of multiplying the old scale, so repeated use does not add up;
    // a car 2 across and 4 along gives 0.98 and 0.92.
    t.SetLocalScale({size.x * CarArriveLeaveVfx::AcrossScale, t.LocalScale().y, size.z * CarArriveLeaveVfx::AlongScale});
    t.SetLocalEulerAngles({0, -90, 0});
    // A world position: the dust keeps its x and z under the car but sits at 0.2 whatever the
    // car's height.
    t.SetPosition({t.Position().x, CarArriveLeaveVfx::GroundY, t.Position().z});
    return fx;
}

// At the bay, free of the car, sized like it and turned to its yaw less a quarter.
PoolableFx* TrailsAt(const char* name, const glm::vec3& targetPosition, Engine::Transform& carView,
                     const glm::vec3& size) {
    PoolableFx* fx = FxManager::Get(name, nullptr, glm::vec3(0), true);
    if (!fx) return nullptr;
    Engine::Transform& t = *fx->Transform();
    t.SetPosition(targetPosition + glm::vec3(0, CarArriveLeaveVfx::GroundY, 0));
    const glm::vec3 scale = t.LocalScale();
    t.SetLocalScale({size.x * CarArriveLeaveVfx::AcrossScale, scale.y, size.z * CarArriveLeaveVfx::AlongScale});
    // std::fmod keeps the sign, so a yaw of -450 becomes -90, then 270, and the trails turn to
    // 180.
    float yaw = std::fmod(carView.EulerAngles().y, 360.0f);
    if (yaw < 0) yaw += 360;
    t.SetEulerAngles({0, yaw - 90, 0});
    return fx;
}

}  // namespace

void CarArriveLeaveVfx::PlayArriveVfx(const glm::vec3& targetPosition, Engine::Transform& carView,
                                      const glm::vec3& size, float speedMultiplier) {
    if (PoolableFx* dust = AttachedToCar(ArriveEffect, carView, size)) dust->Play();
    if (PoolableFx* trails = TrailsAt(ArriveTrailsEffect, targetPosition, carView, size)) {
        // Adds just the difference to the authored lifetime: a multiplier of 1.5 adds 0.8, and 1
        // adds nothing.
        trails->AppendLifetime(TrailLifetime * speedMultiplier - TrailLifetime);
        trails->Play();
    }
}

void CarArriveLeaveVfx::PlayLeaveVfx(const glm::vec3& targetPosition, Engine::Transform& carView,
                                     const glm::vec3& size, float) {
    _leaveVfx = AttachedToCar(LeaveEffect, carView, size);
    if (PoolableFx* dust = _leaveVfx.Get()) dust->Play();
    if (PoolableFx* trails = TrailsAt(LeaveTrailsEffect, targetPosition, carView, size)) trails->Play();
}

}  // namespace Geartide::Vfx
