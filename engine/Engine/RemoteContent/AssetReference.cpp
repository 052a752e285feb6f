/*
 * Implements references to catalog assets: their identity, key check, instantiation through
 * ContentSystem and JSON forms. Reading JSON assigns a newly built reference, so the target gets a
 * new identity even when the guid is unchanged.
 */
#include "Engine/RemoteContent/AssetReference.h"

#include <cctype>
#include <stdexcept>

#include <nlohmann/json.hpp>

namespace Engine::RemoteContent {

// Only the address of this allocation matters: each construction makes its own, and copies share
// it through the pointer.
AssetReference::AssetReference() : _identity(std::make_shared<const char>('\0')) {}
AssetReference::AssetReference(std::string guid)
    : _guid(std::move(guid)), _identity(std::make_shared<const char>('\0')) {}

bool AssetReference::RuntimeKeyIsValid() const {
    // A guid written with dashes has 36 characters and fails here.
    if (_guid.size() != 32) return false;
    // The cast matters because isxdigit is undefined for negative char values.
    for (char c : _guid)
        if (!std::isxdigit(static_cast<unsigned char>(c))) return false;
    return true;
}

AsyncOperationHandle<Ref<SceneObject>> AssetReference::InstantiateAsync(const glm::vec3& position,
                                                                        const glm::quat& rotation,
                                                                        Transform* parent) const {
    // The guid goes on without a validity check; callers that need one call RuntimeKeyIsValid
    // first.
    return ContentSystem::InstantiateAsync(_guid, position, rotation, parent);
}

AsyncOperationHandle<Ref<SceneObject>> AssetReference::InstantiateAsync(Transform* parent,
                                                                        bool instantiateInWorldSpace) const {
    return ContentSystem::InstantiateAsync(_guid, parent, instantiateInWorldSpace);
}

bool AssetReference::ValidateAsset(const Object*) const { return true; }
bool AssetReference::ValidateAsset(const std::string&) const { return true; }

void from_json(const nlohmann::json& j, AssetReference& reference) {
    if (j.is_null()) {
        reference = AssetReference();
    } else if (j.is_string()) {
        reference = AssetReference(j.get<std::string>());
    } else if (j.is_object() && j.contains("guid") && j["guid"].is_string()) {
        reference = AssetReference(j["guid"].get<std::string>());
    } else {
        // Thrown before any assignment, so the target keeps its old value.
        throw std::runtime_error("an asset reference is a guid text or { \"guid\": \"...\" }");
    }
}

void to_json(nlohmann::json& j, const AssetReference& reference) {
    // Identity is not written, so a reference read back is distinct from the one saved.
    j = nlohmann::json{{"guid", reference.AssetGUID()}};
}

void from_json(const nlohmann::json& j, AssetLabelReference& label) {
    if (j.is_null()) {
        label = AssetLabelReference();
    } else if (j.is_string()) {
        label = AssetLabelReference(j.get<std::string>());
    } else {
        throw std::runtime_error("a label reference is a text");
    }
}

// Labels are written as bare text, since their reader accepts no object form.
void to_json(nlohmann::json& j, const AssetLabelReference& label) { j = label.labelString; }

}  // namespace Engine::RemoteContent
