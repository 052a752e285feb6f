#pragma once

#include <memory>

#include "World/IActor.h"

namespace Brannock {

// A plain-object actor (timers, triggers, controllers). Not owned by the world: whoever owns it
// calls Dispose to take it out before destroying it.
class Actor : public virtual IActor {
public:
    // Set by Init and never cleared.
    IWorld* World = nullptr;

    Engine::Task<void> Init(IWorld& world) final;

    virtual Engine::Task<void> OnInit(IWorld& world);
    // Leaves the world it was initialised with; nothing when it never was or that world is gone
    // (a late dispose, from a delayed call, after the run ended).
    virtual void Dispose();

private:
    std::weak_ptr<const void> _worldLifetime;
};

}  // namespace Brannock
