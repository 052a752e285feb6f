/*
 * Resolves a stored scene name to a live scene and converts the reference to and from JSON. The
 * build index and asset path are carried along but play no part in the lookup.
 */
#include "EngineExtensions/Scene/SceneReference.h"

#include <nlohmann/json.hpp>

#include "Engine/Core/JsonNumber.h"
#include "Engine/Scene/Scene.h"
#include "Engine/Scene/SceneManager.h"

namespace Brannock {

Engine::Scene* SceneReference::Scene() const {
    // Looked up afresh on each call, so the result follows scenes being loaded and unloaded.
    return Engine::SceneManager::Current().GetSceneByName(_sceneName);
}

bool SceneReference::IsLoaded() const {
    Engine::Scene* scene = Scene();
    return scene && scene->IsLoaded();
}

void to_json(nlohmann::json& json, const SceneReference& reference) {
    // These keys must match the ones from_json reads.
    json = nlohmann::json{{"_sceneName", reference._sceneName},
                          {"_buildIndex", reference._buildIndex},
                          {"_assetPath", reference._assetPath}};
}

void from_json(const nlohmann::json& json, SceneReference& reference) {
    // A missing key gives an empty string, replacing what the reference held; a value that is not
    // a string throws.
    reference._sceneName = json.value("_sceneName", std::string());
    reference._buildIndex = Engine::JsonNumber::Read(json, "_buildIndex", int32_t{0});
    reference._assetPath = json.value("_assetPath", std::string());
}

}  // namespace Brannock
