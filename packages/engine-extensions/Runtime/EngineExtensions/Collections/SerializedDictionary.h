#pragma once

#include <concepts>
#include <cstdint>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <unordered_map>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "Engine/Core/EnumRegistry.h"
#include "Engine/Core/JsonNumber.h"
#include "EngineExtensions/Collections/InsertionOrderedMap.h"
#include "EngineExtensions/Collections/KeyText.h"

namespace Brannock {

// Reading a key a dictionary does not hold.
class KeyNotFoundException : public std::out_of_range {
public:
    using std::out_of_range::out_of_range;
};

namespace detail {

// Keys that can be "nothing": a stored pair with such a key is never live, and no operation takes one.
template <class K>
bool IsEmptyKey(const K& key) {
    if constexpr (IsOptional<K>::value) {
        return !key.has_value();
    } else if constexpr (std::is_pointer_v<K> || IsSharedPtr<K>::value) {
        return key == nullptr;
    } else {
        (void)key;
        return false;
    }
}

// Stored values: enumerations by member name (or number), types with a member FromJson/ToJson
// through it, the rest through nlohmann-json.
template <class T>
void ReadStored(const nlohmann::json& j, T& out) {
    if constexpr (IsOptional<T>::value) {
        if (j.is_null()) {
            out.reset();
        } else {
            typename T::value_type inner{};
            ReadStored(j, inner);
            out = std::move(inner);
        }
    } else if constexpr (std::is_enum_v<T>) {
        if (j.is_string()) {
            const auto* type = Engine::EnumRegistry::Find<T>();
            const auto name = j.get<std::string>();
            auto value = type ? type->ValueOf(name) : std::nullopt;
            if (!value) throw std::invalid_argument("'" + name + "' is not a member of the enumeration.");
            out = static_cast<T>(*value);
        } else {
            out = static_cast<T>(Engine::JsonNumber::Read<std::underlying_type_t<T>>(j, "value"));
        }
    } else if constexpr (requires(T& t) { t.FromJson(j); }) {
        out.FromJson(j);
    } else if constexpr (std::is_arithmetic_v<T> && !std::is_same_v<T, bool>) {
        out = Engine::JsonNumber::Read<T>(j, "value");
    } else {
        j.get_to(out);
    }
}

template <class T>
nlohmann::json WriteStored(const T& value) {
    if constexpr (IsOptional<T>::value) {
        return value ? WriteStored(*value) : nlohmann::json(nullptr);
    } else if constexpr (std::is_enum_v<T>) {
        const auto number = static_cast<int64_t>(static_cast<std::underlying_type_t<T>>(value));
        if (const auto* type = Engine::EnumRegistry::Find<T>()) {
            if (const std::string* name = type->NameOf(number)) return *name;
        }
        return number;
    } else if constexpr (requires { value.ToJson(); }) {
        return value.ToJson();
    } else {
        return nlohmann::json(value);
    }
}

}  // namespace detail

// A dictionary that config assets, components and saved records can store. Its stored form is an
// ordered list of key-value pairs; the live entries are rebuilt from that list after every load,
// and every write updates both, so the list is always ready to be stored. Of repeated keys in a
// stored list the first pair is live; later repeats and empty keys stay in the list, not live, and
// raise the collision flag.
//
// Enumeration, Keys and Values follow the order in which the live keys were added, which is the
// order of their pairs in the stored list. Values are read-only through the dictionary's views:
// change one with SetItem so that the stored list follows.
template <class TKey, class TValue>
class SerializedDictionary {
public:
    struct KeyValuePair {
        TKey Key{};
        TValue Value{};

        KeyValuePair() = default;
        KeyValuePair(TKey key, TValue value) : Key(std::move(key)), Value(std::move(value)) {}
    };

    using key_type = TKey;
    using mapped_type = TValue;
    using value_type = std::pair<const TKey, TValue>;
    using const_iterator = typename InsertionOrderedMap<TKey, TValue>::const_iterator;

    SerializedDictionary() = default;

    // ---- reads ----

    // Throws KeyNotFoundException for a key that is not live.
    const TValue& Item(const TKey& key) const {
        CheckKey(key);
        if (const TValue* value = _dict.Find(key)) return *value;
        throw KeyNotFoundException("The given key '" + KeyText(key) + "' was not present in the dictionary.");
    }
    bool ContainsKey(const TKey& key) const {
        CheckKey(key);
        return _dict.Contains(key);
    }
    bool TryGetValue(const TKey& key, TValue& value) const {
        CheckKey(key);
        if (const TValue* found = _dict.Find(key)) {
            value = *found;
            return true;
        }
        value = TValue{};
        return false;
    }
    TValue GetValueOrDefault(const TKey& key, TValue defaultValue = TValue{}) const {
        CheckKey(key);
        const TValue* found = _dict.Find(key);
        return found ? *found : defaultValue;
    }
    // The key is live and its value equals the pair's.
    bool Contains(const KeyValuePair& pair) const {
        CheckKey(pair.Key);
        const TValue* found = _dict.Find(pair.Key);
        return found && *found == pair.Value;
    }

    int Count() const { return static_cast<int>(_dict.Count()); }
    std::vector<TKey> Keys() const {
        std::vector<TKey> keys;
        keys.reserve(_dict.Count());
        for (const auto& entry : _dict) keys.push_back(entry.first);
        return keys;
    }
    std::vector<TValue> Values() const {
        std::vector<TValue> values;
        values.reserve(_dict.Count());
        for (const auto& entry : _dict) values.push_back(entry.second);
        return values;
    }
    const_iterator begin() const { return _dict.begin(); }
    const_iterator end() const { return _dict.end(); }

    // Copies the live pairs into array from index on. Throws std::invalid_argument for a missing
    // array or one with too few places from index on, std::out_of_range for a negative index.
    void CopyTo(std::vector<std::pair<TKey, TValue>>* array, int index) const {
        if (!array) throw std::invalid_argument("The array cannot be null.");
        if (index < 0) throw std::out_of_range("Non-negative number required. (Parameter 'index')");
        if (array->size() < static_cast<std::size_t>(index) ||
            array->size() - static_cast<std::size_t>(index) < _dict.Count())
            throw std::invalid_argument("The destination array has fewer elements than the collection.");
        auto at = static_cast<std::size_t>(index);
        for (const auto& entry : _dict) (*array)[at++] = {entry.first, entry.second};
    }

    // ---- writes ----

    // Sets or adds: a live key's stored pair is rewritten in place, a new key's pair appended.
    void SetItem(const TKey& key, TValue value) {
        CheckKey(key);
        _dict.Set(key, value);
        if (auto it = _indexByKey.find(key); it != _indexByKey.end()) {
            _dictionary[static_cast<std::size_t>(it->second)] = KeyValuePair(key, std::move(value));
        } else {
            Append(key, std::move(value));
        }
    }
    // Throws std::invalid_argument, changing nothing, when the key is already live.
    void Add(const TKey& key, TValue value) {
        CheckKey(key);
        if (!_dict.TryAdd(key, value))
            throw std::invalid_argument("An item with the same key has already been added. Key: " + KeyText(key));
        Append(key, std::move(value));
    }
    void Add(const KeyValuePair& pair) { Add(pair.Key, pair.Value); }
    // Adds only when the key is not live.
    bool TryAdd(const TKey& key, TValue value) {
        CheckKey(key);
        if (!_dict.TryAdd(key, value)) return false;
        Append(key, std::move(value));
        return true;
    }
    // A repeat of the key left in the stored list stays there, live again only after a rebuild.
    bool Remove(const TKey& key) {
        CheckKey(key);
        if (!_dict.Remove(key)) return false;
        auto it = _indexByKey.find(key);
        const int32_t removed = it->second;
        _dictionary.erase(_dictionary.begin() + removed);
        _indexByKey.erase(it);
        for (auto& [other, position] : _indexByKey) {
            if (position > removed) --position;
        }
        return true;
    }
    // Removes only when the key is live with the pair's value.
    bool Remove(const KeyValuePair& pair) {
        if (!Contains(pair)) return false;
        return Remove(pair.Key);
    }
    void Clear() {
        _dict.Clear();
        _dictionary.clear();
        _indexByKey.clear();
    }

    // Reported to callers; no operation consults it.
    bool IsReadOnly() const { return _isReadOnly; }
    void SetIsReadOnly(bool readOnly) { _isReadOnly = readOnly; }

    // ---- stored form ----

    // The list as it is stored, with pairs that are not live.
    const std::vector<KeyValuePair>& StoredPairs() const { return _dictionary; }
    // True when the last rebuild met a repeated or empty key.
    bool KeyCollision() const { return _keyCollision; }

    // Before storing: nothing to do, the list is always current.
    void OnBeforeSerialize() {}
    // After loading: the live entries again from the stored list.
    void OnAfterDeserialize() {
        _dict.Clear();
        _indexByKey.clear();
        _keyCollision = false;
        for (std::size_t i = 0; i < _dictionary.size(); ++i) {
            const auto& pair = _dictionary[i];
            if (detail::IsEmptyKey(pair.Key) || !_dict.TryAdd(pair.Key, pair.Value)) {
                _keyCollision = true;
                continue;
            }
            _indexByKey.emplace(pair.Key, static_cast<int32_t>(i));
        }
    }

    // What the loader does: takes the stored list, then rebuilds (which also sets the flag anew).
    void Load(std::vector<KeyValuePair> stored) {
        _dictionary = std::move(stored);
        OnAfterDeserialize();
    }

    // The container form the save codec reads into: the write through SetItem.
    void insert_or_assign(const TKey& key, TValue value) { SetItem(key, std::move(value)); }

private:
    static void CheckKey(const TKey& key) {
        if (detail::IsEmptyKey(key)) throw std::invalid_argument("Value cannot be null. (Parameter 'key')");
    }
    void Append(const TKey& key, TValue value) {
        _dictionary.emplace_back(key, std::move(value));
        _indexByKey[key] = static_cast<int32_t>(_dictionary.size() - 1);
    }

    std::vector<KeyValuePair> _dictionary;
    bool _keyCollision = false;
    InsertionOrderedMap<TKey, TValue> _dict;
    std::unordered_map<TKey, int32_t> _indexByKey;
    bool _isReadOnly = false;
};

// Stored form: {"_dictionary": [{"Key": ..., "Value": ...}, ...], "_keyCollision": false}.
// Reading rebuilds the live entries (and the flag); a missing list is an empty one.
template <class TKey, class TValue>
void from_json(const nlohmann::json& j, SerializedDictionary<TKey, TValue>& dictionary) {
    using Pair = typename SerializedDictionary<TKey, TValue>::KeyValuePair;
    if (!j.is_object()) throw std::invalid_argument("a serialised dictionary is an object with a \"_dictionary\" list");
    std::vector<Pair> stored;
    if (auto list = j.find("_dictionary"); list != j.end() && !list->is_null()) {
        if (!list->is_array()) throw std::invalid_argument("\"_dictionary\" must be a list of key-value pairs");
        stored.reserve(list->size());
        for (const auto& entry : *list) {
            Pair pair;
            detail::ReadStored(entry.contains("Key") ? entry.at("Key") : nlohmann::json(nullptr), pair.Key);
            if (auto value = entry.find("Value"); value != entry.end()) detail::ReadStored(*value, pair.Value);
            stored.push_back(std::move(pair));
        }
    }
    dictionary.Load(std::move(stored));
}

template <class TKey, class TValue>
void to_json(nlohmann::json& j, const SerializedDictionary<TKey, TValue>& dictionary) {
    nlohmann::json list = nlohmann::json::array();
    for (const auto& pair : dictionary.StoredPairs()) {
        list.push_back({{"Key", detail::WriteStored(pair.Key)}, {"Value", detail::WriteStored(pair.Value)}});
    }
    j = {{"_dictionary", std::move(list)}, {"_keyCollision", dictionary.KeyCollision()}};
}

}  // namespace Brannock
