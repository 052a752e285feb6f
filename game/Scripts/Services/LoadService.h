#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <typeinfo>
#include <type_traits>
#include <unordered_map>
#include <vector>

#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

#include "Engine/Async/Task.h"
#include "Engine/RemoteContent/AssetReference.h"
#include "Engine/Scene/SceneObject.h"
#include "Engine/Scene/Template.h"
#include "Scripts/Services/Service.h"

namespace Geartide {

// Keeps scene templates (car views, room variants, skins, offer views, tutorial pointers) loaded
// through the asset facade, so that many parts of the game can copy them without loading them
// again. Callers preload a batch, copy or take the templates, and unload the batch; a use count
// decides when a template is really released. One preload runs at a time.
class LoadService : public Tools::Service {
public:
    using AssetReference = Engine::RemoteContent::AssetReference;

    // One cache entry.
    struct Model {
        std::shared_ptr<Engine::Template> Object;
        int32_t UsedAmount = 0;  // outstanding Get calls
        // The reference the template was loaded through: the one the facade can release it by.
        AssetReference Reference;
    };

    Engine::Task<void> OnRegistered(Brannock::Progresses& progresses) override;

    // Loads, one after another, every reference not cached yet. A failed load ends the preload
    // with its error; what loaded before it stays cached.
    Engine::Task<void> Preload(std::vector<AssetReference> references);

    // The cached template, counting one use; nothing when it is not cached.
    std::shared_ptr<Engine::Template> Get(const AssetReference& reference);
    // The same as a T; a template asked for as another class is a std::bad_cast.
    template <class T>
    std::shared_ptr<T> Get(const AssetReference& reference);
    // Get, preloading the reference first when it is not cached.
    Engine::Task<std::shared_ptr<Engine::Template>> GetAsync(AssetReference reference);
    template <class T>
    Engine::Task<std::shared_ptr<T>> GetAsync(AssetReference reference);

    // A copy of the cached template at the origin without rotation or parent; nothing when it is
    // not cached. Uses are not counted.
    Engine::SceneObject* Instantiate(const AssetReference& reference);
    // The copy's component T (the copy itself for SceneObject).
    template <class T>
    T* Instantiate(const AssetReference& reference) {
        return Instantiate<T>(reference, glm::vec3(0.0f), glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
    }
    template <class T>
    T* Instantiate(const AssetReference& reference, const glm::vec3& position, const glm::quat& rotation);

    // For each cached reference: releases it when no use is counted, else counts one use down.
    void Unload(const std::vector<AssetReference>& references);

    // The entry of a reference, or null.
    const Model* Find(const AssetReference& reference) const;

private:
    Engine::SceneObject* Copy(const AssetReference& reference, const glm::vec3& position, const glm::quat& rotation);

    std::unordered_map<std::string, Model> _loadedObjects;
    bool _isBusy = false;
};

template <class T>
std::shared_ptr<T> LoadService::Get(const AssetReference& reference) {
    auto object = Get(reference);
    if constexpr (std::is_same_v<T, Engine::Template>) {
        return object;
    } else {
        if (object) throw std::bad_cast();
        return nullptr;
    }
}

template <class T>
Engine::Task<std::shared_ptr<T>> LoadService::GetAsync(AssetReference reference) {
    auto object = co_await GetAsync(std::move(reference));
    if constexpr (std::is_same_v<T, Engine::Template>) {
        co_return object;
    } else {
        if (object) throw std::bad_cast();
        co_return nullptr;
    }
}

template <class T>
T* LoadService::Instantiate(const AssetReference& reference, const glm::vec3& position, const glm::quat& rotation) {
    Engine::SceneObject* copy = Copy(reference, position, rotation);
    if constexpr (std::is_same_v<T, Engine::SceneObject>) {
        return copy;
    } else {
        return copy ? copy->GetComponent<T>() : nullptr;
    }
}

}  // namespace Geartide
