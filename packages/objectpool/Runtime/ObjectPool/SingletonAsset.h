#pragma once

#include <memory>
#include <string>
#include <typeindex>

#include "Engine/Core/Debug.h"
#include "Engine/Scene/Resources.h"
#include "Engine/Core/TypeRegistry.h"

namespace Brannock::ObjectPool {

// A config asset kept once per concrete type T, loaded on first use from the built-in resources at
// "ObjectPool/" + T's short name. T reads itself from JSON (a member FromJson) and is default
// constructible.
template <class T>
class SingletonAsset {
public:
    virtual ~SingletonAsset() = default;

    static T& Instance() {
        if (!s_instance) s_instance = Get();
        return *s_instance;
    }

    // Loads the asset; when there is none, a new blank T with the error
    // "[AssetKeeper] Created new: " + T's full name.
    static std::shared_ptr<T> Get() {
        auto asset = Engine::Resources::Load<T>("ObjectPool/" + Engine::TypeRegistry::NameOf<T>());
        if (asset) return asset;
        Engine::Debug::LogError("[AssetKeeper] Created new: " + Engine::TypeRegistry::FullNameOf(typeid(T)));
        return std::make_shared<T>();
    }

private:
    static inline std::shared_ptr<T> s_instance;
};

}  // namespace Brannock::ObjectPool
