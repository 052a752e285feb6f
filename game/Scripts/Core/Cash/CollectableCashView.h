#pragma once

#include "Scripts/Core/Cash/CashView.h"
#include "Scripts/Core/Systems/CollectorSystem/ICollectable.h"

namespace Geartide {

// A loose tip lying in the station, pooled under "CollectableCashView"; the collector system flies
// it to the player, and it credits itself when it lands.
class CollectableCashView : public CashView, public ICollectable {
    ENGINE_COMPONENT(CollectableCashView)

public:
    CollectableCashView() = default;
    CollectableCashView(const CollectableCashView& other) : IActor(other), IPoolable(other), CashView(other) {}

    using CashView::Send;

    bool IsInProgress() const override { return _isInProgress; }
    glm::vec3 Position() const override;
    // Always with the pickup sound.
    Engine::Tween Send(Engine::Transform* target) override;
    // Credits the tip to the wallet, then goes back to the pool and out of the world.
    void Apply() override;

    void OnReleased() override;

private:
    bool _isInProgress = false;
};

}  // namespace Geartide
