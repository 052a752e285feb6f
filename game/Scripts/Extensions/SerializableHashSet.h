/*
 * Keeps unique elements in insertion order by pairing a linked list, which holds the order, with a
 * hash index from each element to its list position. Add and Remove change both together, and the
 * constructors and copies go through Add, so the two stay in step and duplicates drop out. Lookups
 * use the index alone, enumeration the list alone.
 */
#pragma once

#include <cstddef>
#include <functional>
#include <initializer_list>
#include <list>
#include <type_traits>
#include <unordered_map>
#include <utility>

namespace Geartide {

// A hash set that saved records can hold: one repeated entry per element, in the set's order.
// Elements enumerate in the order they were added.
template <class T, class Hash = std::hash<T>>
class SerializableHashSet {
public:
    using value_type = T;
    using const_iterator = typename std::list<T>::const_iterator;

    SerializableHashSet() = default;
    // The constraint leaves an argument that is itself such a set to the copy and move
    // constructors.
    template <class Range>
        requires(!std::is_same_v<std::remove_cvref_t<Range>, SerializableHashSet>)
    explicit SerializableHashSet(const Range& collection) {
        for (const auto& element : collection) Add(element);
    }
    // The first of equal elements wins: {3, 1, 3} enumerates as 3, 1.
    SerializableHashSet(std::initializer_list<T> elements) {
        for (const auto& element : elements) Add(element);
    }
    // Rebuilt element by element, because a copied index would hold iterators into the other set's
    // list.
    SerializableHashSet(const SerializableHashSet& other) : SerializableHashSet(other._elements) {}
    SerializableHashSet& operator=(const SerializableHashSet& other) {
        // Without this test, self-assignment would clear the elements it is about to copy.
        if (this != &other) {
            Clear();
            for (const auto& element : other) Add(element);
        }
        return *this;
    }
    // Moving a std::list keeps iterators to its elements valid, so the moved index still fits and
    // the default will do.
    SerializableHashSet(SerializableHashSet&&) noexcept = default;
    SerializableHashSet& operator=(SerializableHashSet&&) noexcept = default;

    // False when the element was already there.
    bool Add(const T& element) {
        if (_index.count(element) != 0) return false;
        _elements.push_back(element);
        _index.emplace(element, std::prev(_elements.end()));
        return true;
    }
    bool Remove(const T& element) {
        auto it = _index.find(element);
        if (it == _index.end()) return false;
        // The stored iterator removes the element without a search and leaves the others'
        // iterators valid. `element` is not read after this, so it may refer to the very element
        // being removed. Adding it again puts it at the end.
        _elements.erase(it->second);
        _index.erase(it);
        return true;
    }
    bool Contains(const T& element) const { return _index.count(element) != 0; }
    int Count() const { return static_cast<int>(_elements.size()); }
    void Clear() {
        _index.clear();
        _elements.clear();
    }

    const_iterator begin() const { return _elements.begin(); }
    const_iterator end() const { return _elements.end(); }

    // The container form the save codec reads into.
    void insert(const T& element) { Add(element); }

private:
    std::list<T> _elements;
    // The element is also the key here, so T is held twice and must be copyable.
    std::unordered_map<T, typename std::list<T>::iterator, Hash> _index;
};

}  // namespace Geartide
