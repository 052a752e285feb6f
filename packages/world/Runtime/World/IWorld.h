#pragma once

#include <concepts>
#include <functional>
#include <memory>
#include <stdexcept>
#include <type_traits>
#include <typeindex>
#include <utility>

#include "Engine/Async/Task.h"
#include "World/BaseSystem.h"
#include "World/IActor.h"

namespace Brannock {

template <class T>
concept SystemType = std::is_base_of_v<BaseSystem<>, T>;

// The world as actors and systems see it. The typed operations are templates over a few virtual
// operations on BaseSystem<>.
class IWorld {
public:
    virtual ~IWorld() = default;

    // Initialises the actor, lists it and offers it to every system; completes after the last one.
    virtual Engine::Task<void> AddActor(IActor* actor) = 0;
    // Takes the actor out of every system, then off the actor list.
    virtual void RemoveActor(IActor* actor) = 0;

    // Sets the system up, offers it the listed actors and lists it. Returns the system, which the
    // world now owns.
    template <SystemType T>
    T* AddSystem(std::unique_ptr<T> system) {
        if (!system) throw std::invalid_argument("AddSystem: system is null.");
        T* raw = system.get();
        AddSystemCore(std::unique_ptr<BaseSystem<>>(std::move(system)));
        return raw;
    }
    template <SystemType T, class... Args>
        requires std::constructible_from<T, Args...>
    T* AddSystem(Args&&... args) {
        return AddSystem(std::make_unique<T>(std::forward<Args>(args)...));
    }

    // The first system in system order that is a T, or null.
    template <class T>
    T* GetSystem() const {
        return dynamic_cast<T*>(FindSystem([](BaseSystem<>* s) { return dynamic_cast<T*>(s) != nullptr; }));
    }

    // Disposes and drops the system when the world holds it.
    virtual void RemoveSystem(BaseSystem<>* system) = 0;
    // Disposes and drops the first system that is a T.
    template <class T>
    void RemoveSystem() {
        RemoveFirstSystem([](BaseSystem<>* s) { return dynamic_cast<T*>(s) != nullptr; });
    }

    // One callback for the next system of exactly the type T to be added; replaces an earlier one.
    template <SystemType T>
    void Subscribe(std::function<void(T*)> callback) {
        if (!callback) throw std::invalid_argument("Subscribe: callback is null.");
        SubscribeCore(std::type_index(typeid(T)),
                      [cb = std::move(callback)](BaseSystem<>* s) { cb(dynamic_cast<T*>(s)); });
    }

    virtual void Dispose() = 0;

    // Expires when the world is destroyed: work that outlives a frame (delayed calls, tasks) tells
    // by it whether the world it was given is still there.
    virtual std::weak_ptr<const void> Lifetime() const = 0;

protected:
    using SystemPredicate = bool (*)(BaseSystem<>*);

    virtual void AddSystemCore(std::unique_ptr<BaseSystem<>> system) = 0;
    virtual BaseSystem<>* FindSystem(SystemPredicate predicate) const = 0;
    virtual void RemoveFirstSystem(SystemPredicate predicate) = 0;
    virtual void SubscribeCore(std::type_index type, std::function<void(BaseSystem<>*)> callback) = 0;
};

}  // namespace Brannock
