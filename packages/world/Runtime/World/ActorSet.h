#pragma once

#include <cstddef>
#include <iterator>
#include <unordered_map>
#include <vector>

namespace Brannock {

// A set of actors by identity that iterates in insertion order, so that what a system does with
// its actors does not depend on pointer values. The actors sit in one contiguous array, since
// systems walk their sets every frame.
//
// A walk may change the set: an actor removed during it is not reached if the walk has not got to
// it yet, and one added during it is reached at the end of the same walk. Removal leaves a hole
// that is closed only while no walk is under way, so no walk ever skips or repeats an actor.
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
        const_iterator(const const_iterator& other) : _set(other._set), _index(other._index) { Enter(); }
        const_iterator& operator=(const const_iterator& other) {
            if (this != &other) {
                Leave();
                _set = other._set;
                _index = other._index;
                Enter();
            }
            return *this;
        }
        ~const_iterator() { Leave(); }

        reference operator*() const { return _set->_slots[_index]; }
        // One loop over index and holes, which compiles to a walk as tight as a plain array's.
        const_iterator& operator++() {
            const auto& slots = _set->_slots;
            while (++_index < slots.size() && !slots[_index]) {
            }
            return *this;
        }
        const_iterator operator++(int) {
            const_iterator before = *this;
            ++*this;
            return before;
        }
        friend bool operator==(const const_iterator& a, const const_iterator& b) {
            if (a._set && b._set) return a._set == b._set && a._index == b._index;
            return a.AtEnd() == b.AtEnd();
        }

    private:
        friend class ActorSet;
        const_iterator(const ActorSet* set, std::size_t index) : _set(set), _index(index) {
            Enter();
            const auto& slots = _set->_slots;
            while (_index < slots.size() && !slots[_index]) ++_index;
        }
        bool AtEnd() const { return !_set || _index >= _set->_slots.size(); }
        void Enter() {
            if (_set) ++_set->_walks;
        }
        void Leave() {
            if (_set) --_set->_walks;
        }

        const ActorSet* _set = nullptr;
        std::size_t _index = 0;
    };

    ActorSet() = default;
    ActorSet(const ActorSet&) = delete;
    ActorSet& operator=(const ActorSet&) = delete;

    // False when the actor was already in the set.
    bool Add(T* actor) {
        if (!_index.try_emplace(actor, _slots.size()).second) return false;
        _slots.push_back(actor);
        return true;
    }
    // False when the actor was not in the set.
    bool Remove(T* actor) {
        auto it = _index.find(actor);
        if (it == _index.end()) return false;
        _slots[it->second] = nullptr;
        _index.erase(it);
        ++_holes;
        // Closing holes once they outnumber the actors keeps removal constant on average.
        if (_walks == 0 && _holes * 2 > _slots.size()) CloseHoles();
        return true;
    }
    bool Contains(const T* actor) const { return _index.contains(const_cast<T*>(actor)); }
    std::size_t Count() const { return _index.size(); }
    bool Empty() const { return _index.empty(); }
    void Clear() {
        _index.clear();
        _slots.clear();
        _holes = 0;
    }

    const_iterator begin() const { return const_iterator(this, 0); }
    const_iterator end() const { return {}; }

private:
    void CloseHoles() {
        std::size_t kept = 0;
        for (T* actor : _slots) {
            if (!actor) continue;
            _index[actor] = kept;
            _slots[kept++] = actor;
        }
        _slots.resize(kept);
        _holes = 0;
    }

    std::vector<T*> _slots;
    std::unordered_map<T*, std::size_t> _index;
    std::size_t _holes = 0;
    mutable int _walks = 0;
};

}  // namespace Brannock
