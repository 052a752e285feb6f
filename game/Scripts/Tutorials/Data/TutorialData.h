#pragma once

#include <cstdint>
#include <string>

#include "EngineExtensions/Collections/SerializedDictionary.h"
#include "Scripts/Data/Codec/Members.h"
#include "Scripts/Extensions/SerializableHashSet.h"
#include "Scripts/Tutorials/Data/TutorialId.h"

namespace Geartide::Tutorials {

// The steps of one runner already reported to analytics, by step class name.
struct TutorialRunnerStep {
    SerializableHashSet<std::string> AnalyticStepsSent;

    static constexpr auto SaveMembers() {
        using namespace Data::Codec;
        return Members<TutorialRunnerStep>(Member(1, &TutorialRunnerStep::AnalyticStepsSent));
    }
};

struct TutorialCustomData {
    Brannock::SerializedDictionary<std::string, std::string> _values;

    static constexpr auto SaveMembers() {
        using namespace Data::Codec;
        return Members<TutorialCustomData>(Member(1, &TutorialCustomData::_values));
    }
};

// The player's tutorial progress. It only grows: completed ids and reported steps are never removed
// and the step counter never goes down. Keys, UsedTaskPresets and CustomDatas are kept as read and
// never filled.
struct TutorialData {
    SerializableHashSet<TutorialId> CompletedTutorialSteps;
    SerializableHashSet<std::string> Keys;
    // Steps reported to analytics so far, over all tutorials.
    int32_t TutorialStepIndex = 0;
    // By runner type string.
    Brannock::SerializedDictionary<std::string, TutorialRunnerStep> AnalyticsSteps;
    SerializableHashSet<std::string> UsedTaskPresets;
    Brannock::SerializedDictionary<std::string, TutorialCustomData> CustomDatas;

    static constexpr auto SaveMembers() {
        using namespace Data::Codec;
        using T = TutorialData;
        return Members<T>(Member(1, &T::CompletedTutorialSteps), Member(2, &T::Keys), Member(3, &T::TutorialStepIndex),
                          Member(4, &T::AnalyticsSteps), Member(5, &T::UsedTaskPresets), Member(6, &T::CustomDatas));
    }
};

}  // namespace Geartide::Tutorials
