#pragma once

#include <cstdint>
#include <string>

#include "Engine/Core/Event.h"
#include "Scripts/Triggers/BaseFeatureTrigger.h"

namespace Geartide::Triggers {

// The kinds that compare a number of the player's progress (level, bought records, served
// visitors) with Param2 by the comparison operator in Param1, judged again at each change of it.
class CountComparisonTrigger : public BaseFeatureTrigger {
public:
    void Unsubscribe() override { _source.Reset(); }

protected:
    // A bad operator or a Param2 that is no 32-bit integer is a std::invalid_argument.
    explicit CountComparisonTrigger(TriggerEventParams params);

    // The number compared now.
    virtual int32_t Current() = 0;

    // Judges the condition now and, while false, watches the source event. Called by the kind's
    // constructor, once Current can be asked.
    template <class Source>
    void JudgeAndWatch(Source& source) {
        SetIsFeatureUnlocked(IsMet());
        if (!IsFeatureUnlocked()) _source = source.Subscribe([this](auto&&...) { OnSourceChanged(); });
    }

private:
    bool IsMet();
    void OnSourceChanged();

    std::string _operator;
    int32_t _target;
    Engine::ScopedSubscription _source;
};

}  // namespace Geartide::Triggers
