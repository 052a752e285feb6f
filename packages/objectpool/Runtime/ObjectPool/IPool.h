#pragma once

#include <functional>
#include <string>

#include "Engine/Async/Routine.h"
#include "Engine/Core/TypeRegistry.h"
#include "Engine/Scene/SceneObject.h"

namespace Brannock::ObjectPool {

// A pool: IPool<> can pre-pool, IPool<TKey> also hands out and takes back objects by key.
// The operations are non-virtual here so that a concrete pool class can offer class-wide
// functions of the same names; pools implement the protected virtuals.
template <class TKey = void>
class IPool;

template <>
class IPool<void> {
public:
    virtual ~IPool() = default;

    // A timed routine that makes the configured copies in advance, over several frames.
    Engine::Routine PrePool() { return RunPrePool(); }

protected:
    virtual Engine::Routine RunPrePool() = 0;
};

template <class TKey>
class IPool : public IPool<void> {
public:
    // An object for the key, as its first C; null for an unknown key, or when the object has no C
    // (the object then stays in the pool).
    template <class C>
    C* Get(const TKey& key) {
        auto has = [](const Engine::SceneObject& o) { return o.GetComponent<C>() != nullptr; };
        Engine::SceneObject* taken = Take(key, has, Engine::TypeRegistry::NameOf<C>());
        return taken ? taken->GetComponent<C>() : nullptr;
    }
    // Gives a taken object back to the pool.
    void Release(Engine::Component& component) { ReleaseObject(component); }

protected:
    using Accepts = std::function<bool(const Engine::SceneObject&)>;
    // Hands out an object for the key that accepts says is fit (it names what is looked for).
    virtual Engine::SceneObject* Take(const TKey& key, const Accepts& accepts, const std::string& wanted) = 0;
    virtual void ReleaseObject(Engine::Component& component) = 0;
};

}  // namespace Brannock::ObjectPool
