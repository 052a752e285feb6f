/*
 * Teaches the JSON library to convert glm vectors and quaternions by specialising its
 * adl_serializer, since the glm types bring no conversion functions of their own. The
 * specialisations must be visible wherever such a value is converted. Components are read through
 * one helper, and a wrong shape or length throws std::invalid_argument.
 */
#pragma once

#include <stdexcept>

#include <glm/gtc/quaternion.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>
#include <nlohmann/json.hpp>

#include "Engine/Core/JsonNumber.h"

// glm vectors as JSON: [x, y, z] (or {"x":..,"y":..,"z":..}); quaternions as [x, y, z, w]. Each
// component must fit its type.
namespace nlohmann {
namespace detail_glm {
template <class T>
T Component(const json& j, const char* name) {
    // Boolean vectors take JSON true and false directly; the other component types go through the
    // number reader.
    if constexpr (std::is_same_v<T, bool>)
        return j.get<bool>();
    else
        return Engine::JsonNumber::Read<T>(j, name);
}
}  // namespace detail_glm

template <glm::length_t L, class T, glm::qualifier Q>
struct adl_serializer<glm::vec<L, T, Q>> {
    static void to_json(json& j, const glm::vec<L, T, Q>& v) {
        j = json::array();
        for (glm::length_t i = 0; i < L; ++i) j.push_back(v[i]);
    }
    static void from_json(const json& j, glm::vec<L, T, Q>& v) {
        // Indexed by component, with four names because glm vectors have at most four components.
        static const char* const names[] = {"x", "y", "z", "w"};
        if (j.is_array()) {
            // The length must match exactly: [1, 2, 3] is refused for a vec2 instead of losing its
            // last number.
            if (j.size() != static_cast<std::size_t>(L))
                throw std::invalid_argument("expected an array of " + std::to_string(L) + " numbers, got " +
                                            std::to_string(j.size()));
            for (glm::length_t i = 0; i < L; ++i)
                v[i] = detail_glm::Component<T>(j.at(static_cast<std::size_t>(i)), names[i]);
        } else if (j.is_object()) {
            // A missing component throws from at(); members beyond the first L names are ignored.
            for (glm::length_t i = 0; i < L; ++i) v[i] = detail_glm::Component<T>(j.at(names[i]), names[i]);
        } else {
            throw std::invalid_argument("expected an array of " + std::to_string(L) + " numbers");
        }
    }
};

template <class T, glm::qualifier Q>
struct adl_serializer<glm::qua<T, Q>> {
    static void to_json(json& j, const glm::qua<T, Q>& q) { j = json::array({q.x, q.y, q.z, q.w}); }
    static void from_json(const json& j, glm::qua<T, Q>& q) {
        if (!j.is_array() || j.size() != 4)
            throw std::invalid_argument("expected a quaternion as an array [x, y, z, w]");
        using detail_glm::Component;
        // This constructor takes w first while the JSON has it last, so [0, 0, 0, 1] becomes the
        // identity (1, 0, 0, 0). The values are stored as read, without normalising.
        q = glm::qua<T, Q>(Component<T>(j.at(3), "w"), Component<T>(j.at(0), "x"), Component<T>(j.at(1), "y"),
                           Component<T>(j.at(2), "z"));
    }
};

}  // namespace nlohmann
