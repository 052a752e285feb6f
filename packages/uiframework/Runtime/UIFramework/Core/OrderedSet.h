#pragma once

#include <algorithm>
#include <cstddef>
#include <vector>

namespace Brannock::UI {

// A set that enumerates its items in the order they were added. Lookups are linear: it is meant
// for the handful of controls under one pointer, where a scan beats hashing and no node is
// allocated. Clearing keeps the capacity, so a pooled set stops allocating once warm.
template <class T>
class OrderedSet {
public:
    using const_iterator = typename std::vector<T>::const_iterator;

    // False when the item is already there.
    bool Add(const T& item) {
        if (Contains(item)) return false;
        _items.push_back(item);
        return true;
    }
    bool Remove(const T& item) {
        auto it = std::find(_items.begin(), _items.end(), item);
        if (it == _items.end()) return false;
        _items.erase(it);
        return true;
    }
    bool Contains(const T& item) const { return std::find(_items.begin(), _items.end(), item) != _items.end(); }
    void Clear() { _items.clear(); }
    // Removes the items for which remove answers true; the rest keep their order.
    template <class F>
    void RemoveWhere(F&& remove) {
        std::erase_if(_items, remove);
    }

    std::size_t Count() const { return _items.size(); }
    bool Empty() const { return _items.empty(); }
    const T& operator[](std::size_t index) const { return _items[index]; }

    const_iterator begin() const { return _items.begin(); }
    const_iterator end() const { return _items.end(); }

private:
    std::vector<T> _items;
};

}  // namespace Brannock::UI
