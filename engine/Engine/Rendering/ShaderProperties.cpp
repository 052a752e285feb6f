/*
 * Holds named shader values in a list searched from the front, with one entry per name whatever
 * its type. Setters go through Set and getters through Find, then test which type is held. Floats
 * and ints convert into each other on reading; colours and textures are returned only as
 * themselves.
 */
#include "Engine/Rendering/ShaderProperties.h"

#include <cmath>

namespace Engine {

// The pointer leads into the entry list, so use it before the list changes.
const ShaderProperties::Value* ShaderProperties::Find(std::string_view name) const {
    for (const auto& e : _entries) {
        if (e.name == name) return &e.value;
    }
    return nullptr;
}

// Overwriting may change the type: a colour set over a float makes GetFloat return nothing for
// that name.
void ShaderProperties::Set(std::string_view name, Value value) {
    for (auto& e : _entries) {
        if (e.name == name) {
            e.value = std::move(value);
            return;
        }
    }
    _entries.push_back({std::string(name), std::move(value)});
}

std::optional<float> ShaderProperties::GetFloat(std::string_view name) const {
    const Value* v = Find(name);
    if (!v) return std::nullopt;
    if (const float* f = std::get_if<float>(v)) return *f;
    if (const int* i = std::get_if<int>(v)) return static_cast<float>(*i);
    return std::nullopt;
}

std::optional<int> ShaderProperties::GetInt(std::string_view name) const {
    const Value* v = Find(name);
    if (!v) return std::nullopt;
    if (const int* i = std::get_if<int>(v)) return *i;
    if (const float* f = std::get_if<float>(v)) {
        // Written as a negated "less than" because comparisons with NaN are false, so NaN is
        // refused too. Casting a float outside int's range would be undefined behaviour.
        if (!(std::abs(*f) < 2147483520.0f)) return std::nullopt;  // not a number, or past int
        // The cast drops the fraction toward zero: 2.9 gives 2 and -2.9 gives -2.
        return static_cast<int>(*f);
    }
    return std::nullopt;
}

std::optional<Color> ShaderProperties::GetColor(std::string_view name) const {
    const Value* v = Find(name);
    if (!v) return std::nullopt;
    if (const Color* c = std::get_if<Color>(v)) return *c;
    return std::nullopt;
}

std::shared_ptr<Texture> ShaderProperties::GetTexture(std::string_view name) const {
    const Value* v = Find(name);
    if (!v) return nullptr;
    if (const auto* t = std::get_if<std::shared_ptr<Texture>>(v)) return *t;
    // A missing name, another type and a stored null texture all read as null here.
    return nullptr;
}

}  // namespace Engine
