#pragma once

#include "Engine/Scene/Component.h"

namespace Engine {

// A component with an enabled flag and the frame lifecycle. Hooks run on the main thread; an
// exception thrown from one is logged and the loop goes on.
//  Awake        once, when the object is first active in the hierarchy (even if disabled)
//  OnEnable     after Awake, each time it becomes enabled and active
//  Start        once, in the first update pass after it was first enabled
//  Update, LateUpdate, FixedUpdate   every frame / fixed step while enabled and active, after Start
//  OnDisable    when disabled, deactivated or destroyed after OnEnable
//  OnDestroy    when destroyed, if Awake ran
class Behaviour : public Component {
public:
    bool Enabled() const { return _enabled; }
    void SetEnabled(bool enabled);
    // True between OnEnable and OnDisable.
    bool IsActiveAndEnabled() const { return _enableCalled; }
    // Lower orders get their fixed, frame and late callbacks first; equal orders keep the order
    // they were enabled in.
    int ExecutionOrder() const { return _executionOrder; }

protected:
    Behaviour() = default;
    // A copy keeps the enabled flag; its lifecycle starts afresh.
    Behaviour(const Behaviour& other)
        : Component(other), _enabled(other._enabled), _executionOrder(other._executionOrder) {}

    // Set it in the constructor; a later change takes effect when the behaviour is next enabled.
    void SetExecutionOrder(int order) { _executionOrder = order; }

    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void Update() {}
    virtual void LateUpdate() {}
    virtual void FixedUpdate() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}

private:
    friend class SceneManager;
    friend class BehaviourRunner;
    friend class SceneBuilder;
    friend class SceneCloner;

    bool _enabled = true;
    bool _awoken = false;
    bool _enableCalled = false;
    bool _started = false;
    bool _startQueued = false;
    // The place in each of the runner's lists; -1 where it is not listed.
    int _runnerIndex[4] = {-1, -1, -1, -1};
    int _executionOrder = 0;
};

}  // namespace Engine
