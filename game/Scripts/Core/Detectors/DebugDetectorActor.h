/*
 * Drives the activation state of a detector from a plain flag, which comes from the template or a
 * setter and takes effect at the next ManualUpdate.
 */
#pragma once

#include "Scripts/Core/Detectors/BaseDetectorActor.h"

namespace Geartide {

// A detector switched by a scene setting instead of contacts, for trying places out.
class DebugDetectorActor : public BaseDetectorActor {
    ENGINE_COMPONENT(DebugDetectorActor)

public:
    DebugDetectorActor() = default;
    DebugDetectorActor(const DebugDetectorActor& other)
        : BaseDetectorActor(other), _shouldActivate(other._shouldActivate) {}

    bool ShouldActivate() const { return _shouldActivate; }
    void SetShouldActivate(bool on) { _shouldActivate = on; }

    // Runs every update without comparing states, since the base ignores a call that would change
    // nothing.
    void ManualUpdate(float) override {
        if (_shouldActivate) {
            Activate();
        } else {
            Deactivate();
        }
    }

    // Fields: shouldActivate.
    void ReadFields(const nlohmann::json& fields, Engine::TemplateReader& reader) override;

protected:
    // Both hooks are pure virtual in the base, so they need bodies even with nothing to do.
    void OnActivatedInternal() override {}
    void OnDeactivatedInternal() override {}

private:
    bool _shouldActivate = false;
};

}  // namespace Geartide
