#pragma once

#include <cstddef>
#include <vector>

#include "Engine/Core/Ref.h"

namespace Engine {

class Behaviour;

// The behaviours that are enabled and active, in the order they were enabled, so that a frame
// touches only them: one list per frame hook, holding only the behaviours whose type overrides it.
// Entries removed during a pass leave a hole that is closed between passes; entries added during
// a pass are first visited by the next one.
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

    std::size_t LiveCount() const { return _all.size(); }
    void Clear();

private:
    // A behaviour's place in each list (Behaviour::_runnerIndex) is indexed by these; AllList is
    // every listed behaviour, in no particular order.
    enum HookList { FixedList, UpdateList, LateList, ListCount, AllList = ListCount };
    struct List {
        std::vector<Behaviour*> live;
        std::size_t holes = 0;
        // An entry enabled after one of a higher execution order is put in place between passes.
        bool unsorted = false;
        int highestOrder = 0;
    };

    template <class F>
    void Pass(HookList which, F&& call);
    void Compact(HookList which);

    List _lists[ListCount];
    std::vector<Behaviour*> _all;
    bool _inPass = false;
    std::vector<Ref<Behaviour>> _pendingStart;
};

}  // namespace Engine
