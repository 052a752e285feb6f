#pragma once

#include "Engine/Core/Event.h"
#include "Scripts/Triggers/TriggerEventParams.h"

namespace Geartide::Triggers {

// One unlock condition. A kind evaluates its condition when it is made and stores the answer;
// while false it watches its source, and once the source makes it true it detaches and sets the
// flag, which raises FeatureUnlocked once.
class BaseFeatureTrigger {
public:
    explicit BaseFeatureTrigger(TriggerEventParams triggerParams) : _triggerParams(std::move(triggerParams)) {}
    BaseFeatureTrigger(const BaseFeatureTrigger&) = delete;
    BaseFeatureTrigger& operator=(const BaseFeatureTrigger&) = delete;
    virtual ~BaseFeatureTrigger() = default;

    Engine::Event<> FeatureUnlocked;

    const TriggerEventParams& TriggerParams() const { return _triggerParams; }

    // Whether the condition is met now.
    virtual bool IsFeatureUnlocked() const { return _isFeatureUnlocked; }
    // A change to true raises FeatureUnlocked; setting the stored value again does nothing.
    virtual void SetIsFeatureUnlocked(bool value);

    void ClearEvent() { FeatureUnlocked.Clear(); }
    // Drops every listener and detaches from the source.
    void Dispose();
    // Detaches from the source, then counts as met.
    void Unlock();
    // Detaches from the condition's source; nothing to detach in the base.
    virtual void Unsubscribe() {}

private:
    TriggerEventParams _triggerParams;
    bool _isFeatureUnlocked = false;
};

}  // namespace Geartide::Triggers
