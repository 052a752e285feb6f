#pragma once

#include "Scripts/Core/Detectors/BaseDetectorActor.h"
#include "World/BaseSystem.h"

namespace Geartide {

// Applies the detectors' queued contacts once per frame, in the order they joined the world.
class DetectorSystem : public Brannock::BaseSystem<BaseDetectorActor> {
public:
    void ManualUpdate(float deltaTime) override {
        for (BaseDetectorActor* detector : Actors1) detector->ManualUpdate(deltaTime);
    }
};

}  // namespace Geartide
