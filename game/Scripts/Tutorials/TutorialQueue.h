#pragma once

#include <deque>
#include <functional>
#include <memory>
#include <vector>

#include "Engine/Core/Event.h"
#include "Scripts/Tutorials/TutorialStep.h"

namespace Geartide::Tutorials {

// The steps of a tutorial, first in first out. Next starts the first step left, or runs the
// completion action when none is left. A step that completes inside its own Prepare starts the
// next one before its Prepare returns.
class TutorialQueue {
public:
    // Raised with each step when it completes, before the next one starts.
    Engine::Event<TutorialStep*> OnStepCompleted;

    void Add(std::unique_ptr<TutorialStep> step);
    void Next();

    void SetCompleted(std::function<void()> completed) { _completed = std::move(completed); }

private:
    std::deque<std::unique_ptr<TutorialStep>> _steps;
    // Started steps are kept with the queue: a step's work may go on after its OnCompleted (a shot
    // ended later, a hint that goes when the player moves).
    std::vector<std::unique_ptr<TutorialStep>> _started;
    std::function<void()> _completed;
};

}  // namespace Geartide::Tutorials
