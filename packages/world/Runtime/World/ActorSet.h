#pragma once

#include <algorithm>
#include <cstddef>
#include <iterator>
#include <unordered_set>
#include <vector>

namespace Brannock {

// A set of actors by identity that iterates in insertion order, so that what a system does with
// its actors does not depend on pointer values. The actors sit in one contiguous array without
// gaps, since systems walk their sets every frame; removal closes the gap at once (a search and a
// move over the array, cheap next to the walks).
//
// A walk may change the set: an actor removed during it is not reached if the walk has not got to
// it yet, and one added during it is reached at the end of the same walk. The set knows its walks
// and moves them back over a removed actor, so that none skips or repeats one.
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
        const_iterator(const const_iterator& other) : _set(other._set), _index(other._index) { Link(); }
        const_iterator& operator=(const const_iterator& other) {
            if (this != &other) {
                Unlink();
                _set = other._set;
                _index = other._index;
                Link();
            }
            return *this;
        }
        ~const_iterator() { Unlink(); }

        reference operator*() const { return _set->_slots[static_cast<std::size_t>(_index)]; }
        const_iterator& operator++() {
            ++_index;
            return *this;
        }
        const_iterator operator++(int) {
            const_iterator before = *this;
            ++_index;
            return before;
        }
        friend bool operator==(const const_iterator& a, const const_iterator& b) {
            if (a._set && b._set) return a._set == b._set && a._index == b._index;
            return a.AtEnd() == b.AtEnd();
        }

    private:
        friend class ActorSet;
        const_iterator(const ActorSet* set, std::ptrdiff_t index) : _set(set), _index(index) { Link(); }
        bool AtEnd() const { return !_set || _index >= std::ssize(_set->_slots); }
        void Link() {
            if (!_set) return;
            _next = _set->_walks;
            if (_next) _next->_previous = this;
            _set->_walks = this;
        }
        void Unlink() {
            if (!_set) return;
            if (_previous) {
                _previous->_next = _next;
            } else {
                _set->_walks = _next;
            }
            if (_next) _next->_previous = _previous;
            _previous = _next = nullptr;
        }

        const ActorSet* _set = nullptr;
        // Moved back by a removal at or before it; one removed at the current place leaves the
        // walk on the actor before (or before the first), so that the next step lands on the one
        // that moved up.
        std::ptrdiff_t _index = 0;
        const_iterator* _previous = nullptr;
        const_iterator* _next = nullptr;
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
        for (const_iterator* walk = _walks; walk; walk = walk->_next)
            if (walk->_index >= at) --walk->_index;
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
    std::vector<T*> _slots;
    std::unordered_set<T*> _members;
    mutable const_iterator* _walks = nullptr;
};

}  // namespace Brannock
