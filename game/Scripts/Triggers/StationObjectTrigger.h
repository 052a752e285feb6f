#pragma once

#include <cstdint>
#include <string>
#include <utility>

#include "Engine/Core/Ref.h"
#include "Scripts/Triggers/BaseTrigger.h"
#include "Scripts/Triggers/ILeveledTarget.h"
#include "World/IWorld.h"

namespace Geartide::Triggers {

// A trigger on one station object at a level. The object comes by id from the world's system
// that implements Source: it is looked up on each check until found, then held; once destroyed it
// is looked up again. Without that system, or before the object is there, the check does nothing.
template <class Source, class Target, Target* (Source::*Find)(const std::string&)>
class StationObjectTrigger : public BaseTrigger {
public:
    const std::string& Id() const { return _id; }
    int32_t Level() const { return _level; }

    // The object; null until it is found.
    Target* FindTarget() {
        if (!_target && World) {
            if (Source* source = World->GetSystem<Source>()) _target = (source->*Find)(_id);
        }
        return _target.Get();
    }

protected:
    StationObjectTrigger(std::string id, int32_t level) : _id(std::move(id)), _level(level) {}

private:
    std::string _id;
    int32_t _level;
    Engine::Ref<Target> _target;
};

// A trigger on a repair bay or a room slot: fires when the object is at the level or above.
template <class Source, ILeveledTarget* (Source::*Find)(const std::string&)>
class LeveledObjectTrigger final : public StationObjectTrigger<Source, ILeveledTarget, Find> {
public:
    LeveledObjectTrigger(std::string id, int32_t level)
        : StationObjectTrigger<Source, ILeveledTarget, Find>(std::move(id), level) {}

    void CheckIfTriggered() override {
        ILeveledTarget* target = this->FindTarget();
        if (target && target->Level() >= this->Level()) this->Trigger();
    }
};

}  // namespace Geartide::Triggers
