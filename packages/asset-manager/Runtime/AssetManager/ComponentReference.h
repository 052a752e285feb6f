/*
 * Narrows an asset reference to templates whose copies carry a component T. Both instantiate
 * overloads chain the base class's operation into TemplateReady, which looks the component up on
 * the finished copy, while loading chains into a check of the template's JSON. Validation splits
 * the same way: live objects are asked for the component, templates are read as data. Callers get
 * a handle to the component, so ReleaseInstance has to go back from it to the scene object.
 */
#pragma once

#include <memory>
#include <string>

#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>
#include <nlohmann/json.hpp>

#include "Engine/Core/Ref.h"
#include "Engine/Core/TypeRegistry.h"
#include "Engine/RemoteContent/AssetReference.h"
#include "Engine/RemoteContent/ContentSystem.h"
#include "Engine/Scene/Component.h"
#include "Engine/Scene/SceneObject.h"
#include "Engine/Scene/Template.h"

namespace Brannock::AssetManagement {

// An asset reference to a template that carries a component T, answering that component of the
// copies it makes. A loaded template is data rather than a scene object here, so a load answers
// the template itself when its root carries a T (and nothing otherwise).
template <class T>
class ComponentReference : public Engine::RemoteContent::AssetReference {
public:
    using InstanceHandle = Engine::RemoteContent::AsyncOperationHandle<Engine::Ref<T>>;
    using TemplateHandle = Engine::RemoteContent::AsyncOperationHandle<std::shared_ptr<Engine::Template>>;

    ComponentReference() = default;
    explicit ComponentReference(std::string guid) : AssetReference(std::move(guid)) {}

    InstanceHandle InstantiateAsync(const glm::vec3& position, const glm::quat& rotation,
                                    Engine::Transform* parent = nullptr) const {
        // The base call makes the scene object; the chained step runs on its handle and turns it
        // into a handle for the component. The caller therefore holds the chained handle, not the
        // base one.
        return Engine::RemoteContent::ContentSystem::CreateChainOperation<Engine::Ref<T>,
                                                                          Engine::Ref<Engine::SceneObject>>(
            AssetReference::InstantiateAsync(position, rotation, parent), &ComponentReference::TemplateReady);
    }
    // A call without arguments lands here, since the other overload needs a position and a
    // rotation.
    InstanceHandle InstantiateAsync(Engine::Transform* parent = nullptr, bool instantiateInWorldSpace = false) const {
        return Engine::RemoteContent::ContentSystem::CreateChainOperation<Engine::Ref<T>,
                                                                          Engine::Ref<Engine::SceneObject>>(
            AssetReference::InstantiateAsync(parent, instantiateInWorldSpace), &ComponentReference::TemplateReady);
    }
    TemplateHandle LoadAssetAsync() const {
        using Loaded = std::shared_ptr<Engine::Template>;
        return Engine::RemoteContent::ContentSystem::CreateChainOperation<Loaded, Loaded>(
            AssetReference::LoadAssetAsync<Engine::Template>(), [](const TemplateHandle& handle) {
                // A template that failed to load and one without a T end alike: the operation
                // completes with a null result, so callers must test the result and not only the
                // status.
                const Loaded& loaded = handle.Result();
                return Engine::RemoteContent::ContentSystem::CreateCompletedOperation<Loaded>(
                    loaded && Carries(*loaded) ? loaded : nullptr, std::string());
            });
    }

    // An already completed operation answering the instance's T (nothing when it has none).
    static InstanceHandle TemplateReady(
        const Engine::RemoteContent::AsyncOperationHandle<Engine::Ref<Engine::SceneObject>>& handle) {
        // The handle carries the copy that was made, not the template. The reference may be empty,
        // which is why the pointer is tested before the component is asked for.
        Engine::SceneObject* instance = handle.Result().Get();
        return Engine::RemoteContent::ContentSystem::CreateCompletedOperation<Engine::Ref<T>>(
            Engine::Ref<T>(instance ? instance->GetComponent<T>() : nullptr), std::string());
    }

    bool ValidateAsset(const Engine::Object* asset) const override {
        // A null asset or an object of another kind fails the cast and is rejected before any
        // component lookup.
        auto* object = dynamic_cast<const Engine::SceneObject*>(asset);
        return object && object->GetComponent<T>() != nullptr;
    }
    // The text is not looked at: a string cannot show whether a T is present, so the answer is no
    // for every one.
    bool ValidateAsset(const std::string&) const override { return false; }
    bool ValidateAsset(const Engine::Template& original) const { return Carries(original); }

    // Releases the component's object as an instance, then the handle.
    static void ReleaseInstance(const InstanceHandle& handle) {
        if (!handle.IsValid()) return;
        if (T* component = handle.Result().Get()) {
            Engine::RemoteContent::ContentSystem::ReleaseInstance(component->GetSceneObject());
        }
        // Tested a second time because releasing the instance above may have left this handle
        // invalid.
        if (handle.IsValid()) Engine::RemoteContent::ContentSystem::Release(handle);
    }

private:
    // Whether a component named on the template's root is a T.
    static bool Carries(const Engine::Template& original) {
        const auto& root = original.Json();
        auto components = root.find("components");
        // A root without a component list, or with one that is not an array, counts as carrying no
        // T and raises no error.
        if (components == root.end() || !components->is_array()) return false;
        for (const auto& entry : *components) {
            // Malformed entries are passed over, so one bad entry does not hide a T that follows
            // it. The checks run in this order because the type can only be read from an object
            // that has it as a string.
            if (!entry.is_object() || !entry.contains("type") || !entry["type"].is_string()) continue;
            const auto* info = Engine::TypeRegistry::Find<Engine::Component>(entry["type"].template get<std::string>());
            if (!info) continue;
            // The registry entry is tested by building a throwaway component and casting it, so a
            // type derived from T matches too. Component constructors therefore run during
            // validation and loading, once for each known type up to the first match.
            auto probe = info->Create();
            if (dynamic_cast<T*>(probe.get())) return true;
        }
        return false;
    }
};

}  // namespace Brannock::AssetManagement
