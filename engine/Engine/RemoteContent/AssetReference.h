#pragma once

#include <memory>
#include <string>

#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>
#include <nlohmann/json_fwd.hpp>

#include "Engine/RemoteContent/ContentSystem.h"

namespace Engine {
class Object;
class Transform;
}  // namespace Engine

namespace Engine::RemoteContent {

// A serialised reference to one asset of the catalog, by the asset's guid (its runtime key).
// A reference is an object: copies are the same reference, while two references made apart are
// two references even when they name the same asset. In JSON it is the guid text, or
// { "guid": "..." }, or null for none.
class AssetReference {
public:
    AssetReference();
    explicit AssetReference(std::string guid);
    virtual ~AssetReference() = default;
    AssetReference(const AssetReference&) = default;
    AssetReference& operator=(const AssetReference&) = default;

    const std::string& AssetGUID() const { return _guid; }
    const std::string& RuntimeKey() const { return _guid; }
    // A guid is 32 hexadecimal digits.
    bool RuntimeKeyIsValid() const;
    // Shared by copies; tells references apart.
    const void* Identity() const { return _identity.get(); }

    template <class T>
    AsyncOperationHandle<std::shared_ptr<T>> LoadAssetAsync() const {
        return ContentSystem::LoadAssetAsync<T>(_guid);
    }
    AsyncOperationHandle<Ref<SceneObject>> InstantiateAsync(const glm::vec3& position, const glm::quat& rotation,
                                                            Transform* parent = nullptr) const;
    AsyncOperationHandle<Ref<SceneObject>> InstantiateAsync(Transform* parent = nullptr,
                                                            bool instantiateInWorldSpace = false) const;

    // Whether an asset fits the reference; every asset fits a plain reference.
    virtual bool ValidateAsset(const Object* asset) const;
    virtual bool ValidateAsset(const std::string& path) const;

    std::string ToString() const { return "[" + _guid + "]"; }

private:
    std::string _guid;
    std::shared_ptr<const char> _identity;
};

void from_json(const nlohmann::json& j, AssetReference& reference);
void to_json(nlohmann::json& j, const AssetReference& reference);

// A serialised label of the catalog (a text in JSON).
class AssetLabelReference {
public:
    AssetLabelReference() = default;
    explicit AssetLabelReference(std::string label) : labelString(std::move(label)) {}

    const std::string& RuntimeKey() const { return labelString; }
    bool RuntimeKeyIsValid() const { return !labelString.empty(); }

    std::string labelString;
};

void from_json(const nlohmann::json& j, AssetLabelReference& label);
void to_json(nlohmann::json& j, const AssetLabelReference& label);

}  // namespace Engine::RemoteContent
