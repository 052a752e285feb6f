#pragma once

#include <algorithm>
#include <cstddef>
#include <functional>
#include <iterator>
#include <unordered_set>
#include <vector>

#include "Engine/Core/BlockPool.h"

namespace Brannock {

// A set of actors by identity that iterates in insertion order, so that what a system does with
// its actors does not depend on pointer values. The actors sit in one contiguous array without
// gaps, since systems walk their sets every frame; removal closes the gap at once (a search and a
// move over the array, cheap next to the walks).
//
// A walk may change the set: an actor removed during it is not reached if the walk has not got to
// it yet, and one added during it is reached at the end of the same walk. The set logs the places
// of its removals while walks are open, and each walk catches up with the log before it moves or
// reads, stepping back over each removal at or before its place, so that none skips or repeats
// an actor. (Walks keep no link to each other and the set no pointer to them.)
template <class T>
class ActorSet {
public:
    class const_iterator {
    public:
        using iterator_category = std::forward_iterator_tag;
        using value_type = T*;
        using difference_type = std::ptrdiff_t;
        using pointer = T* const*;
        using reference = T* const&;

        // The end of any walk.
        const_iterator() = default;
        const_iterator(const const_iterator& other) : _set(other._set), _index(other._index), _seen(other._seen) {
            Open();
        }
        const_iterator& operator=(const const_iterator& other) {
            if (this != &other) {
                Close();
                _set = other._set;
                _index = other._index;
                _seen = other._seen;
                Open();
            }
            return *this;
        }
        ~const_iterator() { Close(); }

        reference operator*() const {
            CatchUp();
            return _set->_slots[static_cast<std::size_t>(_index)];
        }
        const_iterator& operator++() {
            CatchUp();
            ++_index;
            return *this;
        }
        const_iterator operator++(int) {
            const_iterator before = *this;
            ++*this;
            return before;
        }
        friend bool operator==(const const_iterator& a, const const_iterator& b) {
            if (a._set && b._set) {
                a.CatchUp();
                b.CatchUp();
                return a._set == b._set && a._index == b._index;
            }
            return a.AtEnd() == b.AtEnd();
        }

    private:
        friend class ActorSet;
        const_iterator(const ActorSet* set, std::ptrdiff_t index) : _set(set), _index(index) {
            _seen = set->_removals;
            Open();
        }
        bool AtEnd() const {
            if (!_set) return true;
            CatchUp();
            return _index >= std::ssize(_set->_slots);
        }
        void Open() {
            if (_set) ++_set->_openWalks;
        }
        void Close() {
            if (_set) _set->WalkClosed();
        }
        // Moves back over each removal at or before this place since the walk last looked; one
        // removed at the current place leaves the walk on the actor before (or before the first),
        // so that the next step lands on the one that moved up.
        void CatchUp() const {
            for (; _seen < _set->_removals; ++_seen)
                if (_index >= _set->_removedAt[static_cast<std::size_t>(_seen - _set->_logStart)]) --_index;
        }

        const ActorSet* _set = nullptr;
        mutable std::ptrdiff_t _index = 0;
        // How many removals of the set this walk has caught up with.
        mutable std::ptrdiff_t _seen = 0;
    };

    ActorSet() = default;
    ActorSet(const ActorSet&) = delete;
    ActorSet& operator=(const ActorSet&) = delete;

    // False when the actor was already in the set.
    bool Add(T* actor) {
        if (!_members.insert(actor).second) return false;
        _slots.push_back(actor);
        return true;
    }
    // False when the actor was not in the set.
    bool Remove(T* actor) {
        if (_members.erase(actor) == 0) return false;
        const auto place = std::find(_slots.begin(), _slots.end(), actor);
        const std::ptrdiff_t at = place - _slots.begin();
        _slots.erase(place);
        if (_openWalks > 0) {
            _removedAt.push_back(at);
            ++_removals;
        }
        return true;
    }
    bool Contains(const T* actor) const { return _members.contains(const_cast<T*>(actor)); }
    std::size_t Count() const { return _slots.size(); }
    bool Empty() const { return _slots.empty(); }
    void Clear() {
        _members.clear();
        _slots.clear();
    }

    const_iterator begin() const { return const_iterator(this, 0); }
    const_iterator end() const { return {}; }

private:
    // With no walk open the log is of no use to anyone: it starts again, keeping its room.
    void WalkClosed() const {
        if (--_openWalks > 0) return;
        _logStart = _removals;
        _removedAt.clear();
    }

    std::vector<T*> _slots;
    // Its nodes from the block pool: actors come and go all the time (timers, effects), and each
    // add would otherwise cost a heap block.
    std::unordered_set<T*, std::hash<T*>, std::equal_to<T*>, Engine::PoolAllocator<T*>> _members;
    // The places of the removals made while walks were open, the first of them the set's
    // _logStart-th removal; _removals counts them all.
    mutable std::vector<std::ptrdiff_t> _removedAt;
    std::ptrdiff_t _removals = 0;
    mutable std::ptrdiff_t _logStart = 0;
    mutable int _openWalks = 0;
};

}  // namespace Brannock
