#pragma once

#include <functional>
#include <string>

#include "Engine/Core/Event.h"

namespace Geartide::Tutorials {

// One piece of guidance of a tutorial. The queue sets what runs when it is done, then calls
// Prepare; the step calls OnStarted when its own work begins and OnCompleted exactly once when it
// is done. Its Name is its analytics name: the step class's simple name.
class TutorialStep {
public:
    static inline Engine::Event<TutorialStep*> Started;

    TutorialStep() = default;
    TutorialStep(const TutorialStep&) = delete;
    TutorialStep& operator=(const TutorialStep&) = delete;
    virtual ~TutorialStep() = default;

    virtual const char* Name() const = 0;
    // Begins the step's work.
    virtual void Prepare() = 0;

    void SetCompleted(std::function<void()> completed) { _completed = std::move(completed); }

    void OnStarted();
    // A second call does nothing.
    void OnCompleted();

protected:
    virtual void OnStartedInternal() {}
    virtual void OnCompletedInternal() {}

private:
    std::function<void()> _completed;
    bool _isCompleted = false;
};

}  // namespace Geartide::Tutorials
