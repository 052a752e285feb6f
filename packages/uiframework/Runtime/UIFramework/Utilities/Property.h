#pragma once

#include <cmath>
#include <functional>
#include <memory>
#include <type_traits>

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

#include "Engine/Core/Ref.h"

namespace Brannock::UI {

namespace detail {
template <class T>
struct IsReferenceLike : std::is_pointer<T> {};
template <class U>
struct IsReferenceLike<std::shared_ptr<U>> : std::true_type {};
template <class U>
struct IsReferenceLike<Engine::Ref<U>> : std::true_type {};

// Value equality as the framework means it: a not-a-number equals a not-a-number, 0 equals −0.
template <class T>
bool ValueEquals(const T& a, const T& b) {
    if constexpr (std::is_floating_point_v<T>) {
        return a == b || (std::isnan(a) && std::isnan(b));
    } else if constexpr (requires {
                             typename T::value_type;
                             T::length();
                         }) {
        for (typename T::length_type i = 0; i < T::length(); ++i) {
            if (!ValueEquals(a[i], b[i])) return false;
        }
        return true;
    } else {
        return a == b;
    }
}

// Reference equality: both empty, or the same object.
template <class T>
bool ReferenceEquals(const T& a, const T& b) {
    return a == b;
}
}  // namespace detail

// Objects held by pointer, shared pointer or Ref.
template <class T>
concept ReferenceLike = detail::IsReferenceLike<std::remove_cvref_t<T>>::value;
template <class T>
concept ValueLike = !ReferenceLike<T>;

// Stores a new value only when it differs from the stored one and tells whether it did; setters
// use it to skip work on a repeated write. Held objects compare by identity (both empty counts as
// equal); values with ==, where a not-a-number equals a not-a-number.
class Property {
public:
    // Receives the field and the new value; it may change the new value before it is stored.
    template <class T>
    using PropertyChanged = std::function<void(T& currentValue, T& newValue)>;

    template <ReferenceLike T>
    static bool Set(T& currentValue, T newValue) {
        if (detail::ReferenceEquals(currentValue, newValue)) return false;
        currentValue = std::move(newValue);
        return true;
    }
    template <ValueLike T>
    static bool Set(T& currentValue, T newValue) {
        if (detail::ValueEquals(currentValue, newValue)) return false;
        currentValue = std::move(newValue);
        return true;
    }

    // On a change the callback sees the field still holding the old value.
    template <ReferenceLike T>
    static void Set(T& currentValue, T newValue, const std::type_identity_t<PropertyChanged<T>>& propertyChanged) {
        if (detail::ReferenceEquals(currentValue, newValue)) return;
        if (propertyChanged) propertyChanged(currentValue, newValue);
        currentValue = std::move(newValue);
    }
    // On a change the action runs while the field still holds the old value.
    template <ReferenceLike T>
    static void Set(T& currentValue, T newValue, const std::function<void()>& action) {
        if (detail::ReferenceEquals(currentValue, newValue)) return;
        if (action) action();
        currentValue = std::move(newValue);
    }
    // On a change the callback sees the field already holding the new value.
    template <ValueLike T>
    static void Set(T& currentValue, T newValue, const std::type_identity_t<PropertyChanged<T>>& propertyChanged) {
        if (!Set(currentValue, newValue)) return;
        if (propertyChanged) propertyChanged(currentValue, newValue);
        currentValue = std::move(newValue);
    }
    // On a change the action runs with the field already holding the new value.
    template <ValueLike T>
    static void Set(T& currentValue, T newValue, const std::function<void()>& action) {
        if (!Set(currentValue, newValue)) return;
        if (action) action();
        currentValue = std::move(newValue);
    }
};

// The two basic forms of Property under their older names.
class PropertySetter {
public:
    template <ReferenceLike T>
    static bool SetClass(T& currentValue, T newValue) {
        return Property::Set(currentValue, std::move(newValue));
    }
    template <ValueLike T>
    static bool SetStruct(T& currentValue, T newValue) {
        return Property::Set(currentValue, std::move(newValue));
    }
};

}  // namespace Brannock::UI
