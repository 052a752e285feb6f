#pragma once

#include <cstddef>
#include <vector>

#include <exception>

#include "Engine/Core/Debug.h"
#include "Engine/Core/Ref.h"

namespace Engine {

class Behaviour;

// The behaviours that are enabled and active, in the order they were enabled, so that a frame
// touches only them. Entries removed during a pass leave a hole that is closed between passes;
// entries added during a pass are first visited by the next one.
class BehaviourRunner {
public:
    void Add(Behaviour& b);
    void Remove(Behaviour& b);
    // Start runs in the next update pass (unless the behaviour is disabled by then).
    void QueueStart(Behaviour& b);

    void RunStarts();
    void RunFixedUpdate();
    void RunUpdate();
    void RunLateUpdate();

    std::size_t LiveCount() const { return _live.size() - _holes; }
    void Clear();

    // Runs a hook; what it throws is logged with the object as context.
    template <class F>
    static void Guard(Object& context, F&& hook) {
        try {
            hook();
        } catch (const std::exception& e) {
            Debug::LogException(e, &context);
        } catch (...) {
            LogUnknownException(context);
        }
    }

private:
    template <class F>
    void Pass(F&& call);
    void Compact();
    static void LogUnknownException(Object& context);

    std::vector<Behaviour*> _live;
    std::size_t _holes = 0;
    // An entry enabled after one of a higher execution order is put in place between passes.
    bool _unsorted = false;
    int _highestOrder = 0;
    bool _inPass = false;
    std::vector<Ref<Behaviour>> _pendingStart;
};

}  // namespace Engine
