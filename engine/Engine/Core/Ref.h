#pragma once

#include <cstddef>
#include <memory>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <typeinfo>

#include "Engine/Core/Object.h"

namespace Engine {

// Thrown when a destroyed (or never set) object is used through a Ref.
class MissingReferenceException : public std::runtime_error {
public:
    explicit MissingReferenceException(const std::string& message) : std::runtime_error(message) {}
};

namespace detail {
// The Object behind a pointer to an object, a component or an interface a component implements.
template <class T>
const Object* AsObject(T* p) {
    if (!p) return nullptr;
    if constexpr (std::is_base_of_v<Object, std::remove_cv_t<T>>) {
        return p;
    } else {
        return dynamic_cast<const Object*>(p);
    }
}
[[noreturn]] void ThrowMissingReference(const std::type_info& type);
}  // namespace detail

// Weak handle to a scene object or component (or an interface one implements). It reads empty
// once the object is destroyed and never dangles.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}  // NOLINT: implicit by design
    Ref(T* p) {             // NOLINT: implicit by design
        if (const Object* o = detail::AsObject(p)) {
            _control = o->Control();
            _ptr = p;
        }
    }
    template <class U>
        requires std::is_convertible_v<U*, T*>
    Ref(const Ref<U>& other) : Ref(other.Get()) {  // NOLINT: implicit by design
        if (!_control) _control = other.ControlBlock();  // keep the identity of a destroyed object
    }

    T* Get() const { return _control && _control->object ? _ptr : nullptr; }
    bool IsAlive() const { return Get() != nullptr; }
    explicit operator bool() const { return IsAlive(); }

    // Throws MissingReferenceException when empty.
    T* operator->() const { return &operator*(); }
    T& operator*() const {
        T* p = Get();
        if (!p) detail::ThrowMissingReference(typeid(T));
        return *p;
    }

    void Reset() {
        _control.reset();
        _ptr = nullptr;
    }

    // The instance id of the referenced object; stays after destruction, 0 when never set.
    int InstanceId() const { return _control ? _control->instanceId : 0; }

    template <class U>
    Ref<U> As() const {
        return Ref<U>(dynamic_cast<U*>(Get()));
    }

    const std::shared_ptr<detail::ObjectControl>& ControlBlock() const { return _control; }

    // Like the engine the game came from: a destroyed object equals null and other destroyed ones.
    template <class U>
    bool operator==(const Ref<U>& o) const {
        return detail::AsObject(Get()) == detail::AsObject(o.Get());
    }
    bool operator==(std::nullptr_t) const { return Get() == nullptr; }
    template <class U>
    bool operator==(U* p) const {
        return detail::AsObject(Get()) == detail::AsObject(p);
    }

private:
    std::shared_ptr<detail::ObjectControl> _control;
    T* _ptr = nullptr;
};

template <class T>
Ref(T*) -> Ref<T>;

template <class T>
bool Object::IsAlive(const Ref<T>& ref) {
    return ref.IsAlive();
}

}  // namespace Engine
