#pragma once

#include "World/SceneActor.h"

namespace Geartide {

// A world actor that is activated while it detects something; the detector system ticks it.
class BaseDetectorActor : public Brannock::SceneActor {
public:
    bool IsActivated() const { return _isActivated; }

    void Activate();
    void Deactivate();

    virtual void ManualUpdate(float deltaTime) = 0;
    // Deactivates; detectors that hold objects also forget them.
    virtual void Clear();

protected:
    BaseDetectorActor() = default;
    BaseDetectorActor(const BaseDetectorActor& other) : Brannock::SceneActor(other) {}

    virtual void OnActivatedInternal() = 0;
    virtual void OnDeactivatedInternal() = 0;

private:
    bool _isActivated = false;
};

}  // namespace Geartide
