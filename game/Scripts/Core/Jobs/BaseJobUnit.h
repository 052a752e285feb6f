#pragma once

#include "World/SceneActor.h"

namespace Geartide {

class BaseJobActor;

// Somebody who works at places: the player character and the staff.
class BaseJobUnit : public Brannock::SceneActor {
public:
    // The place it works at; null when free.
    BaseJobActor* ActiveJob = nullptr;

    virtual float WorkSpeed() const { return 1; }
    virtual bool ReadyToStartWork() const { return true; }
    virtual void OnJobStarted(BaseJobActor* job) { ActiveJob = job; }
    // Whichever place tells it, it is free afterwards.
    virtual void OnJobFinished(BaseJobActor* job) {
        (void)job;
        ActiveJob = nullptr;
    }

protected:
    BaseJobUnit() = default;
    BaseJobUnit(const BaseJobUnit& other) : Brannock::SceneActor(other) {}
};

}  // namespace Geartide
