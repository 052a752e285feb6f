#pragma once

#include <glm/vec3.hpp>

#include "Engine/Scene/Transform.h"
#include "Engine/Tweening/Sequence.h"
#include "Engine/Tweening/Tween.h"
#include "ObjectPool/IPoolable.h"
#include "Scripts/Core/Cash/ICashView.h"
#include "Scripts/Currency/GameResource.h"
#include "World/SceneActor.h"

namespace Geartide {

// A bundle of bills, pooled under "CashView": thrown onto a pile on real time, flown to the player
// on world time.
class CashView : public Brannock::SceneActor, public Brannock::ObjectPool::IReleasable, public ICashView {
    ENGINE_COMPONENT(CashView)

public:
    static constexpr float ThrowDuration = 0.5f;
    // A flight lasts its random length plus this.
    static constexpr float FlightTail = 0.25f;

    CashView() = default;
    // A copy carries nothing and has no tweens running.
    CashView(const CashView& other)
        : IActor(other), IPoolable(other), SceneActor(other), IReleasable(other), ICashView(other) {}

    const GameResource& Resource() const { return _resource; }
    void SetData(const GameResource& resource) override { _resource = resource; }

    // The world whose time the flights run on; a bundle in the world uses its own. Without one the
    // flight runs on the engine's frame time.
    void SetFlightWorld(Brannock::IWorld* world) { _flightWorld = world; }

    // Throws the bundle onto the point with a pop of its scale.
    void Drop(const glm::vec3& endPoint) override;
    // Starts the flight towards the target's current position (followed to the end) and answers it;
    // the caller adds its own completion. An earlier flight is killed.
    Engine::Tween Send(Engine::Transform* target, bool playSound);
    bool IsFlying() const { return _tween.IsActive(); }

    // Back in the pool: nothing may move it any more, and it starts its next use unturned and unscaled.
    void OnReleased() override;

protected:
    Brannock::IWorld* FlightWorld() const { return World ? World : _flightWorld; }

private:
    GameResource _resource;
    Engine::Tween _tween;
    Engine::Tween _throwScale;
    Engine::Tween _throwJump;
    Brannock::IWorld* _flightWorld = nullptr;
};

}  // namespace Geartide
