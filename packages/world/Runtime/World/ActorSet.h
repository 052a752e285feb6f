#pragma once

#include <cstddef>
#include <list>
#include <unordered_map>

namespace Brannock {

// A set of actors by identity that iterates in insertion order, so that what a system does with
// its actors does not depend on pointer values.
template <class T>
class ActorSet {
    using List = std::list<T*>;

public:
    using const_iterator = typename List::const_iterator;

    // False when the actor was already in the set.
    bool Add(T* actor) {
        if (_index.contains(actor)) return false;
        _index.emplace(actor, _order.insert(_order.end(), actor));
        return true;
    }
    // False when the actor was not in the set.
    bool Remove(T* actor) {
        auto it = _index.find(actor);
        if (it == _index.end()) return false;
        _order.erase(it->second);
        _index.erase(it);
        return true;
    }
    bool Contains(const T* actor) const { return _index.contains(const_cast<T*>(actor)); }
    std::size_t Count() const { return _order.size(); }
    bool Empty() const { return _order.empty(); }
    void Clear() {
        _index.clear();
        _order.clear();
    }

    const_iterator begin() const { return _order.begin(); }
    const_iterator end() const { return _order.end(); }

private:
    List _order;
    std::unordered_map<T*, typename List::iterator> _index;
};

}  // namespace Brannock
