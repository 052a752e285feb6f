#pragma once

#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "EngineExtensions/Collections/KeyText.h"

namespace Geartide {

class DictionaryExtensions {
public:
    DictionaryExtensions() = delete;

    // Adds each pair in order; a key already there throws std::invalid_argument (the pairs before it
    // stay added). A missing list does nothing.
    template <class Map, class Value>
    static void AddRange(Map& dictionary, const std::vector<std::pair<std::string, Value>>* pairs) {
        if (!pairs) return;
        for (const auto& [key, value] : *pairs) {
            if (!dictionary.try_emplace(key, value).second)
                throw std::invalid_argument("An item with the same key has already been added. Key: " + key);
        }
    }
};

}  // namespace Geartide
