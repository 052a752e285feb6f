#pragma once

#include "Engine/Tweening/TweenGroup.h"
#include "World/BaseSystem.h"

namespace Geartide {

// Runs the tweens handed to it on world time, so that they freeze while the world is paused.
class TweenSystem : public Brannock::BaseSystem<> {
public:
    // Switches the tween to manual updating; it is stepped from the next world frame on.
    void Add(const Engine::Tween& tween) { _tweens.Add(tween); }
    std::size_t Count() const { return _tweens.Count(); }

    void AddActor(Brannock::IActor* actor) override { (void)actor; }
    void RemoveActor(Brannock::IActor* actor) override { (void)actor; }
    void ManualUpdate(float deltaTime) override { _tweens.Update(deltaTime); }
    // Lets go of the tweens without killing them.
    void Dispose() override { _tweens.Clear(); }

private:
    Engine::TweenGroup _tweens;
};

}  // namespace Geartide
