#pragma once

#include <type_traits>

#include "World/ActorSet.h"
#include "World/IActor.h"

namespace Brannock {

class World;

// The system base in its forms: BaseSystem<> is the plain base that the world drives;
// BaseSystem<T1> ... BaseSystem<T1, T2, T3, T4, T5> route each offered actor by its types to a pair
// of hooks per type, and keep sets of the actors of the first two types. Each form derives from the
// one with one type fewer.
template <class... Ts>
class BaseSystem {
    static_assert(sizeof...(Ts) <= 5, "A system routes at most five actor types.");
};

template <>
class BaseSystem<> {
public:
    BaseSystem() = default;
    BaseSystem(const BaseSystem&) = delete;
    BaseSystem& operator=(const BaseSystem&) = delete;
    virtual ~BaseSystem() = default;

    // The world that set the system up; null before.
    Brannock::World* World() const { return _world; }

    // Overrides call this first, then look up the systems they need.
    virtual void Setup(Brannock::World& world) { _world = &world; }
    virtual void AddActor(IActor* actor) = 0;
    virtual void RemoveActor(IActor* actor) = 0;
    virtual void Dispose() = 0;
    virtual void ManualFixedUpdate(float fixedDeltaTime) { (void)fixedDeltaTime; }
    virtual void ManualUpdate(float deltaTime) { (void)deltaTime; }
    virtual void ManualLateUpdate(float deltaTime) { (void)deltaTime; }

private:
    Brannock::World* _world = nullptr;
};

namespace detail {
template <class T>
inline constexpr bool IsActorType = std::is_class_v<T> && std::is_base_of_v<IActor, T>;

template <class T, class... Others>
inline constexpr bool DistinctFrom = (!std::is_same_v<T, Others> && ...);
}  // namespace detail

template <class T1>
class BaseSystem<T1> : public BaseSystem<> {
    static_assert(detail::IsActorType<T1>, "Actor types of a system derive from IActor.");

public:
    void AddActor(IActor* actor) override {
        if (auto* a = dynamic_cast<T1*>(actor)) {
            Actors1.Add(a);
            OnActorAdded(a);
        }
    }
    void RemoveActor(IActor* actor) override {
        if (auto* a = dynamic_cast<T1*>(actor)) {
            Actors1.Remove(a);
            OnActorRemoved(a);
        }
    }
    // Empties Actors1; systems with more state override it and call it.
    void Dispose() override { Actors1.Clear(); }

    virtual void OnActorAdded(T1* actor) { (void)actor; }
    virtual void OnActorRemoved(T1* actor) { (void)actor; }

protected:
    ActorSet<T1> Actors1;
};

template <class T1, class T2>
class BaseSystem<T1, T2> : public BaseSystem<T1> {
    static_assert(detail::IsActorType<T2>, "Actor types of a system derive from IActor.");
    static_assert(detail::DistinctFrom<T2, T1>, "The actor types of a system must differ.");
    using Base = BaseSystem<T1>;

public:
    using Base::OnActorAdded;
    using Base::OnActorRemoved;

    void AddActor(IActor* actor) override {
        Base::AddActor(actor);
        if (auto* a = dynamic_cast<T2*>(actor)) {
            Actors2.Add(a);
            OnActorAdded(a);
        }
    }
    void RemoveActor(IActor* actor) override {
        Base::RemoveActor(actor);
        if (auto* a = dynamic_cast<T2*>(actor)) {
            Actors2.Remove(a);
            OnActorRemoved(a);
        }
    }

    virtual void OnActorAdded(T2* actor) { (void)actor; }
    virtual void OnActorRemoved(T2* actor) { (void)actor; }

protected:
    ActorSet<T2> Actors2;
};

// The third to fifth types have no set; they reach the system through their hooks alone.
template <class T1, class T2, class T3>
class BaseSystem<T1, T2, T3> : public BaseSystem<T1, T2> {
    static_assert(detail::IsActorType<T3>, "Actor types of a system derive from IActor.");
    static_assert(detail::DistinctFrom<T3, T1, T2>, "The actor types of a system must differ.");
    using Base = BaseSystem<T1, T2>;

public:
    using Base::OnActorAdded;
    using Base::OnActorRemoved;

    void AddActor(IActor* actor) override {
        Base::AddActor(actor);
        if (auto* a = dynamic_cast<T3*>(actor)) OnActorAdded(a);
    }
    void RemoveActor(IActor* actor) override {
        Base::RemoveActor(actor);
        if (auto* a = dynamic_cast<T3*>(actor)) OnActorRemoved(a);
    }

    virtual void OnActorAdded(T3* actor) { (void)actor; }
    virtual void OnActorRemoved(T3* actor) { (void)actor; }
};

template <class T1, class T2, class T3, class T4>
class BaseSystem<T1, T2, T3, T4> : public BaseSystem<T1, T2, T3> {
    static_assert(detail::IsActorType<T4>, "Actor types of a system derive from IActor.");
    static_assert(detail::DistinctFrom<T4, T1, T2, T3>, "The actor types of a system must differ.");
    using Base = BaseSystem<T1, T2, T3>;

public:
    using Base::OnActorAdded;
    using Base::OnActorRemoved;

    void AddActor(IActor* actor) override {
        Base::AddActor(actor);
        if (auto* a = dynamic_cast<T4*>(actor)) OnActorAdded(a);
    }
    void RemoveActor(IActor* actor) override {
        Base::RemoveActor(actor);
        if (auto* a = dynamic_cast<T4*>(actor)) OnActorRemoved(a);
    }

    virtual void OnActorAdded(T4* actor) { (void)actor; }
    virtual void OnActorRemoved(T4* actor) { (void)actor; }
};

template <class T1, class T2, class T3, class T4, class T5>
class BaseSystem<T1, T2, T3, T4, T5> : public BaseSystem<T1, T2, T3, T4> {
    static_assert(detail::IsActorType<T5>, "Actor types of a system derive from IActor.");
    static_assert(detail::DistinctFrom<T5, T1, T2, T3, T4>, "The actor types of a system must differ.");
    using Base = BaseSystem<T1, T2, T3, T4>;

public:
    using Base::OnActorAdded;
    using Base::OnActorRemoved;

    void AddActor(IActor* actor) override {
        Base::AddActor(actor);
        if (auto* a = dynamic_cast<T5*>(actor)) OnActorAdded(a);
    }
    void RemoveActor(IActor* actor) override {
        Base::RemoveActor(actor);
        if (auto* a = dynamic_cast<T5*>(actor)) OnActorRemoved(a);
    }

    virtual void OnActorAdded(T5* actor) { (void)actor; }
    virtual void OnActorRemoved(T5* actor) { (void)actor; }
};

}  // namespace Brannock
