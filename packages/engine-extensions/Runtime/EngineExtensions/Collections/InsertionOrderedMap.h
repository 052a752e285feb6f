#pragma once

#include <cstddef>
#include <functional>
#include <list>
#include <unordered_map>
#include <utility>

namespace Brannock {

// A hash map that enumerates its entries in the order their keys were first added; replacing a
// value keeps its place, removing a key and adding it again puts it at the end.
template <class K, class V, class Hash = std::hash<K>>
class InsertionOrderedMap {
public:
    using key_type = K;
    using mapped_type = V;
    using value_type = std::pair<const K, V>;
    using const_iterator = typename std::list<value_type>::const_iterator;

    InsertionOrderedMap() = default;
    InsertionOrderedMap(const InsertionOrderedMap& other) { *this = other; }
    InsertionOrderedMap& operator=(const InsertionOrderedMap& other) {
        if (this == &other) return *this;
        Clear();
        for (const auto& [key, value] : other) TryAdd(key, value);
        return *this;
    }
    InsertionOrderedMap(InsertionOrderedMap&&) noexcept = default;
    InsertionOrderedMap& operator=(InsertionOrderedMap&&) noexcept = default;

    std::size_t Count() const { return _entries.size(); }
    bool Empty() const { return _entries.empty(); }
    bool Contains(const K& key) const { return _index.count(key) != 0; }

    V* Find(const K& key) {
        auto it = _index.find(key);
        return it == _index.end() ? nullptr : &it->second->second;
    }
    const V* Find(const K& key) const {
        auto it = _index.find(key);
        return it == _index.end() ? nullptr : &it->second->second;
    }

    // Adds at the end; false (and nothing changed) when the key is already there.
    bool TryAdd(const K& key, V value) {
        if (Contains(key)) return false;
        _entries.emplace_back(key, std::move(value));
        _index.emplace(key, std::prev(_entries.end()));
        return true;
    }
    // Replaces the value in place, or adds the key at the end.
    void Set(const K& key, V value) {
        if (V* existing = Find(key)) {
            *existing = std::move(value);
            return;
        }
        TryAdd(key, std::move(value));
    }
    bool Remove(const K& key) {
        auto it = _index.find(key);
        if (it == _index.end()) return false;
        _entries.erase(it->second);
        _index.erase(it);
        return true;
    }
    void Clear() {
        _index.clear();
        _entries.clear();
    }

    const_iterator begin() const { return _entries.begin(); }
    const_iterator end() const { return _entries.end(); }

private:
    std::list<value_type> _entries;
    std::unordered_map<K, typename std::list<value_type>::iterator, Hash> _index;
};

}  // namespace Brannock
