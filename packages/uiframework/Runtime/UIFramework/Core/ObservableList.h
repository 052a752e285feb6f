#pragma once

#include <algorithm>
#include <cstddef>
#include <stdexcept>
#include <vector>

#include "Engine/Core/Event.h"

namespace Brannock::UI {

// A list that raises Changed after every write (also one that changed nothing, such as removing
// a missing item or clearing an empty list). Reading never raises it.
template <class T>
class ObservableList {
public:
    using const_iterator = typename std::vector<T>::const_iterator;

    Engine::Event<> Changed;

    std::size_t Count() const { return _items.size(); }
    // Throws std::out_of_range.
    const T& operator[](std::size_t index) const { return _items.at(index); }
    bool Contains(const T& item) const { return std::find(_items.begin(), _items.end(), item) != _items.end(); }
    // -1 when missing.
    int IndexOf(const T& item) const {
        auto it = std::find(_items.begin(), _items.end(), item);
        return it == _items.end() ? -1 : static_cast<int>(it - _items.begin());
    }

    // Writes by index; throws std::out_of_range.
    void Set(std::size_t index, T item) {
        _items.at(index) = std::move(item);
        Changed.Raise();
    }
    void Add(T item) {
        _items.push_back(std::move(item));
        Changed.Raise();
    }
    // True when the item was there.
    bool Remove(const T& item) {
        auto it = std::find(_items.begin(), _items.end(), item);
        const bool found = it != _items.end();
        if (found) _items.erase(it);
        Changed.Raise();
        return found;
    }
    // Throws std::out_of_range.
    void RemoveAt(std::size_t index) {
        if (index >= _items.size()) throw std::out_of_range("Index was out of range.");
        _items.erase(_items.begin() + static_cast<std::ptrdiff_t>(index));
        Changed.Raise();
    }
    void Clear() {
        _items.clear();
        Changed.Raise();
    }

    const_iterator begin() const { return _items.begin(); }
    const_iterator end() const { return _items.end(); }

private:
    std::vector<T> _items;
};

}  // namespace Brannock::UI
