#pragma once

#include <cstdint>
#include <string>

#include <nlohmann/json_fwd.hpp>

namespace Engine {
class Scene;
}

namespace Brannock {

// A reference to a scene by name, kept with its build index and asset path.
class SceneReference {
public:
    SceneReference() = default;

    // The loaded scene of that name; nothing when none is loaded under it.
    Engine::Scene* Scene() const;
    bool IsLoaded() const;

    int32_t BuildIndex() const { return _buildIndex; }
    void SetBuildIndex(int32_t buildIndex) { _buildIndex = buildIndex; }
    const std::string& AssetPath() const { return _assetPath; }
    void SetAssetPath(std::string assetPath) { _assetPath = std::move(assetPath); }

    // Its build index.
    explicit operator int32_t() const { return _buildIndex; }

private:
    friend void from_json(const nlohmann::json& json, SceneReference& reference);
    friend void to_json(nlohmann::json& json, const SceneReference& reference);

    std::string _sceneName;
    int32_t _buildIndex = 0;
    std::string _assetPath;
};

// Stored as {"_sceneName": ..., "_buildIndex": ..., "_assetPath": ...}.
void to_json(nlohmann::json& json, const SceneReference& reference);
void from_json(const nlohmann::json& json, SceneReference& reference);

}  // namespace Brannock
