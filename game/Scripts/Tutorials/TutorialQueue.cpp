/*
 * Next moves a step from waiting to started, ties its completion to the next call of Next, and
 * only then prepares it.
 */
#include "Scripts/Tutorials/TutorialQueue.h"

namespace Geartide::Tutorials {

void TutorialQueue::Add(std::unique_ptr<TutorialStep> step) { _steps.push_back(std::move(step)); }

void TutorialQueue::Next() {
    if (_steps.empty()) {
        // Called through a copy, so the action may replace the stored one.
        auto completed = _completed;
        if (completed) completed();
        return;
    }
    _started.push_back(std::move(_steps.front()));
    _steps.pop_front();
    TutorialStep* step = _started.back().get();
    step->SetCompleted([this, step] {
        OnStepCompleted.Raise(step);
        Next();
    });
    step->Prepare();
}

}  // namespace Geartide::Tutorials
