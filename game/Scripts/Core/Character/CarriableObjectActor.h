#pragma once

#include <glm/vec3.hpp>

#include "Engine/Async/Task.h"
#include "Engine/Core/Ref.h"
#include "ObjectPool/IPoolable.h"
#include "Scripts/Configs/CarriableType.h"
#include "Scripts/Core/Character/CarriableView.h"
#include "World/SceneActor.h"

namespace Geartide {

// One carried item, pooled in the core pool under "CarriableObjectActor"; it shows the view loaded
// for its type.
class CarriableObjectActor : public Brannock::SceneActor, public Brannock::ObjectPool::IReleasable {
    ENGINE_COMPONENT(CarriableObjectActor)

public:
    CarriableObjectActor() = default;
    // A copy has no view of its own until its Init.
    CarriableObjectActor(const CarriableObjectActor& other)
        : IActor(other), IPoolable(other), SceneActor(other), IReleasable(other), _type(other._type) {}

    CarriableType Type() const { return _type; }
    CarriableView* View() const { return _view.Get(); }
    // The view's size; zero without a view.
    glm::vec3 Size() const;

    // Loads the type's view through the views config and the asset facade and puts a copy under the
    // item. A type without a view leaves the item bare.
    Engine::Task<void> Init(CarriableType type);

    void OnCarry();
    void OnLoad();
    void OnDropped();

    // Back in the pool: the view's copy goes; the loaded model stays with the facade for the next.
    void OnReleased() override;

private:
    CarriableType _type = CarriableType::Absorber;
    Engine::Ref<CarriableView> _view;
};

}  // namespace Geartide
