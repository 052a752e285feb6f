#pragma once

#include "Scripts/Tutorials/TutorialRunner.h"

namespace Geartide::Tutorials {

// A runner that arms itself only once the tutorial before it in the config is completed (at once
// when that one is completed already, or when it is the first).
class TutorialRunnerWithDependency : public TutorialRunner {
public:
    using TutorialRunner::TutorialRunner;

    TutorialId TutorialIdDependency() const { return _tutorialIdDependency; }
    void SetTutorialIdDependency(TutorialId id) { _tutorialIdDependency = id; }

    // Subscribe once TutorialIdDependency is completed.
    void Prepare() override;

private:
    TutorialId _tutorialIdDependency = TutorialId::None;
};

}  // namespace Geartide::Tutorials
