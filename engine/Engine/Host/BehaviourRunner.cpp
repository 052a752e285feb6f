/*
 * Keeps the enabled behaviours in one list and calls their hooks in execution order. Add and
 * Remove only append or blank an entry and note that work is due; Compact does that work before
 * and after a pass, never while one is walking the list. A behaviour gets its frame hooks only
 * once RunStarts has started it.
 */
#include "Engine/Host/BehaviourRunner.h"

#include <algorithm>

#include "Engine/Scene/Behaviour.h"
#include "Engine/Core/Debug.h"

namespace Engine {

// Appends in constant time. With a highest order of 10, adding order 5 marks the list unsorted and
// the next Compact moves it forward. The mark may be stale after removals, which costs at most a
// needless sort.
void BehaviourRunner::Add(Behaviour& b) {
    if (b._runnerIndex >= 0) return;
    if (_live.empty() || b._executionOrder >= _highestOrder) {
        _highestOrder = b._executionOrder;
    } else {
        _unsorted = true;
    }
    b._runnerIndex = static_cast<int>(_live.size());
    _live.push_back(&b);
}

void BehaviourRunner::Remove(Behaviour& b) {
    if (b._runnerIndex < 0) return;
    // Blanked, not erased, so the indices stored in the other behaviours and the index of a
    // running pass stay valid.
    _live[static_cast<std::size_t>(b._runnerIndex)] = nullptr;
    b._runnerIndex = -1;
    ++_holes;
}

void BehaviourRunner::QueueStart(Behaviour& b) {
    if (b._startQueued || b._started) return;
    b._startQueued = true;
    _pendingStart.emplace_back(&b);
}

void BehaviourRunner::Compact() {
    // Holes go first because the comparison dereferences its entries; the stable sort keeps equal
    // orders in the order they were added.
    std::erase(_live, nullptr);
    if (_unsorted) {
        std::stable_sort(_live.begin(), _live.end(),
                         [](const Behaviour* a, const Behaviour* b) { return a->_executionOrder < b->_executionOrder; });
        _unsorted = false;
    }
    for (std::size_t i = 0; i < _live.size(); ++i) _live[i]->_runnerIndex = static_cast<int>(i);
    _holes = 0;
}

void BehaviourRunner::RunStarts() {
    // Starts queued by these Starts wait for the next pass.
    auto batch = std::move(_pendingStart);
    _pendingStart.clear();
    for (auto& ref : batch) {
        Behaviour* b = ref.Get();
        if (!b) continue;
        // Cleared before the checks, so a behaviour skipped here because it is disabled can be
        // queued again.
        b->_startQueued = false;
        if (b->_started || !b->_enableCalled) continue;
        b->_started = true;
        Guard(*b, [b] { b->Start(); });
    }
}

template <class F>
void BehaviourRunner::Pass(F&& call) {
    // A pass begun from inside a hook does nothing; its Compact would move entries under the outer
    // walk.
    if (_inPass) return;
    if (_holes || _unsorted) Compact();
    _inPass = true;
    // The count is fixed here and entries are read by index, since a hook may append and make the
    // vector reallocate.
    const std::size_t count = _live.size();
    for (std::size_t i = 0; i < count; ++i) {
        Behaviour* b = _live[i];
        if (b && b->_started) Guard(*b, [&] { call(*b); });
    }
    _inPass = false;
    if (_holes || _unsorted) Compact();
}

void BehaviourRunner::RunFixedUpdate() {
    Pass([](Behaviour& b) { b.FixedUpdate(); });
}

void BehaviourRunner::RunUpdate() {
    Pass([](Behaviour& b) { b.Update(); });
}

void BehaviourRunner::RunLateUpdate() {
    Pass([](Behaviour& b) { b.LateUpdate(); });
}

void BehaviourRunner::Clear() {
    for (auto* b : _live) {
        if (b) b->_runnerIndex = -1;
    }
    _live.clear();
    _holes = 0;
    _unsorted = false;
    for (auto& ref : _pendingStart) {
        if (auto* b = ref.Get()) b->_startQueued = false;
    }
    _pendingStart.clear();
}

void BehaviourRunner::LogUnknownException(Object& context) {
    Debug::Write(LogType::Exception, "Unknown exception", &context);
}

}  // namespace Engine
