/*
 * Calls the frame hooks of the listed behaviours, in execution order. Add and Remove keep each
 * behaviour's index in every list, so removal needs no search. Compact closes holes and restores
 * the order before or after a pass, not while one walks the list. Starts are queued separately,
 * and a behaviour gets no frame hook until RunStarts has marked it started.
 */
#include "Engine/Scene/BehaviourRunner.h"

#include <algorithm>
#include <iterator>

#include "Engine/Core/GuardedCall.h"
#include "Engine/Scene/Behaviour.h"

namespace Engine {

namespace {
// Indexed by HookList, so both must keep the same order.
constexpr unsigned HookOfList[] = {FixedUpdateHook, UpdateHook, LateUpdateHook};
}  // namespace

void BehaviourRunner::Add(Behaviour& b) {
    if (b._runnerIndex[AllList] >= 0) return;
    b._runnerIndex[AllList] = static_cast<int>(_all.size());
    _all.push_back(&b);
    const unsigned hooks = b.FrameHooks();
    for (int k = 0; k < ListCount; ++k) {
        if (!(hooks & HookOfList[k])) continue;
        List& list = _lists[k];
        // Appending keeps the list sorted only if no higher order came before. Orders 0, 1000, 0
        // mark it unsorted at the third, and Compact makes that 0, 0, 1000.
        if (list.live.empty() || b._executionOrder >= list.highestOrder) {
            list.highestOrder = b._executionOrder;
        } else {
            list.unsorted = true;
        }
        b._runnerIndex[k] = static_cast<int>(list.live.size());
        list.live.push_back(&b);
    }
}

void BehaviourRunner::Remove(Behaviour& b) {
    if (b._runnerIndex[AllList] < 0) return;
    for (int k = 0; k < ListCount; ++k) {
        int& index = b._runnerIndex[k];
        if (index < 0) continue;
        // Nulling the entry instead of erasing it keeps the other indices, and a pass now walking
        // the list, valid.
        _lists[k].live[static_cast<std::size_t>(index)] = nullptr;
        ++_lists[k].holes;
        index = -1;
    }
    // No pass walks this list, so it can be closed up at once: the last entry takes the place.
    const auto at = static_cast<std::size_t>(b._runnerIndex[AllList]);
    _all[at] = _all.back();
    _all[at]->_runnerIndex[AllList] = static_cast<int>(at);
    _all.pop_back();
    // Must come last: when b is itself the last entry, the lines above write its old index back.
    b._runnerIndex[AllList] = -1;
}

void BehaviourRunner::QueueStart(Behaviour& b) {
    if (b._startQueued || b._started) return;
    b._startQueued = true;
    _pendingStart.emplace_back(&b);
}

void BehaviourRunner::Compact(HookList which) {
    List& list = _lists[which];
    // Nulls go first, since the sort and the renumbering dereference every entry.
    std::erase(list.live, nullptr);
    if (list.unsorted) {
        std::stable_sort(list.live.begin(), list.live.end(),
                         [](const Behaviour* a, const Behaviour* b) { return a->_executionOrder < b->_executionOrder; });
        list.unsorted = false;
    }
    for (std::size_t i = 0; i < list.live.size(); ++i) list.live[i]->_runnerIndex[which] = static_cast<int>(i);
    list.holes = 0;
}

void BehaviourRunner::RunStarts() {
    // Starts queued by these Starts wait for the next pass.
    auto batch = std::move(_pendingStart);
    _pendingStart.clear();
    for (auto& ref : batch) {
        Behaviour* b = ref.Get();
        if (!b) continue;
        // Cleared before the checks, so a behaviour disabled before its Start can be queued again
        // when next enabled.
        b->_startQueued = false;
        if (b->_started || !b->_enableCalled) continue;
        b->_started = true;
        GuardedCall([b] { b->Start(); }, b);
    }
}

template <class F>
void BehaviourRunner::Pass(HookList which, F&& call) {
    // A pass begun from inside a hook does nothing; compacting then could shift entries under the
    // outer loop.
    if (_inPass) return;
    List& list = _lists[which];
    if (list.holes || list.unsorted) Compact(which);
    _inPass = true;
    // The count is fixed here, and entries are reached by index because an Add from a hook may
    // reallocate the vector.
    const std::size_t count = list.live.size();
    for (std::size_t i = 0; i < count; ++i) {
        Behaviour* b = list.live[i];
        if (b && b->_started) GuardedCall([&] { call(*b); }, b);
    }
    _inPass = false;
    if (list.holes || list.unsorted) Compact(which);
}

void BehaviourRunner::RunFixedUpdate() {
    Pass(FixedList, [](Behaviour& b) { b.FixedUpdate(); });
}

void BehaviourRunner::RunUpdate() {
    Pass(UpdateList, [](Behaviour& b) { b.Update(); });
}

void BehaviourRunner::RunLateUpdate() {
    Pass(LateList, [](Behaviour& b) { b.LateUpdate(); });
}

void BehaviourRunner::Clear() {
    // With the indices back at -1, Add accepts these behaviours again.
    for (auto* b : _all) std::fill(std::begin(b->_runnerIndex), std::end(b->_runnerIndex), -1);
    _all.clear();
    for (auto& list : _lists) list = List{};
    for (auto& ref : _pendingStart) {
        if (auto* b = ref.Get()) b->_startQueued = false;
    }
    _pendingStart.clear();
}

}  // namespace Engine
