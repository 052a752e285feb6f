#pragma once

#include <memory>
#include <string>
#include <typeindex>

#include "Engine/Core/TypeRegistry.h"
#include "Engine/Scene/Resources.h"

namespace Brannock::ObjectPool {

// A config asset kept once per concrete type T and run, loaded on first use from the built-in
// resources at "ObjectPool/" + T's short name. T reads itself from JSON (a member FromJson) and is
// default constructible.
template <class T>
class SingletonAsset {
public:
    virtual ~SingletonAsset() = default;

    static T& Instance() { return Engine::Resources::Config<T>(Path(), MissingError()); }

    // Loads the asset; when there is none, a new blank T with the error
    // "[AssetKeeper] Created new: " + T's full name.
    static std::shared_ptr<T> Get() { return Engine::Resources::LoadJsonConfig<T>(Path(), MissingError()).asset; }

private:
    // Built once: the pools ask for their asset on every take and release.
    static const std::string& Path() {
        static const std::string path = "ObjectPool/" + Engine::TypeRegistry::NameOf<T>();
        return path;
    }
    static const std::string& MissingError() {
        static const std::string error = "[AssetKeeper] Created new: " + Engine::TypeRegistry::FullNameOf(typeid(T));
        return error;
    }
};

}  // namespace Brannock::ObjectPool
