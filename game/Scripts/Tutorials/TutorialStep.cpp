#include "Scripts/Tutorials/TutorialStep.h"

namespace Geartide::Tutorials {

void TutorialStep::OnStarted() {
    OnStartedInternal();
    Started.Raise(this);
}

void TutorialStep::OnCompleted() {
    // Ending twice would start the step after the next one as well.
    if (_isCompleted) return;
    _isCompleted = true;
    OnCompletedInternal();
    // The action may start the next step, which may drop this one: run a copy.
    auto completed = _completed;
    if (completed) completed();
}

}  // namespace Geartide::Tutorials
