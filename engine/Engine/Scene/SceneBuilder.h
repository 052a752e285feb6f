#pragma once

#include <string>
#include <vector>

#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>
#include <nlohmann/json_fwd.hpp>

namespace Engine {

class Scene;
class SceneObject;
class Template;
class Transform;

// Builds objects from JSON trees, for scenes and templates:
//   { "name": "Car", "layer": 0 | "UI", "tag": "Player", "active": true,
//     "position": [x, y, z], "rotation": [euler x, y, z], "scale": [x, y, z],
//     "components": [ { "type": "ShortName", "enabled": true, "fields": { ... } } ],
//     "children": [ ... ] }
// A scene file is { "objects": [ tree, ... ] }. Keys starting with "_" are notes and ignored.
// Building goes in three steps: every object and component, then every component's fields (so
// references find their targets), then Awake/OnEnable of the active ones.
class SceneBuilder {
public:
    // Throw std::runtime_error naming the place that is wrong.
    static void ValidateTree(const nlohmann::json& tree, const std::string& where);
    static void ValidateScene(const nlohmann::json& doc, const std::string& where);

    // The scene's roots, built with their lifecycle still waiting (SceneManager finishes it).
    static std::vector<SceneObject*> BuildScene(const nlohmann::json& doc, Scene& scene, const std::string& source);
    // A validated tree; null when its objects were destroyed while they woke up.
    static SceneObject* Instantiate(const nlohmann::json& tree, const std::string& source, Transform* parent,
                                    bool worldPositionStays, const glm::vec3* position, const glm::quat* rotation);

private:
    struct Pending;
    static SceneObject* BuildNode(const nlohmann::json& node, Scene& scene, Transform* parent, const std::string& path,
                                  const std::string& source, std::vector<Pending>& pending);
    static void ReadFields(std::vector<Pending>& pending, const std::string& source,
                           const std::vector<SceneObject*>& roots, bool pathsFromRoot);
};

}  // namespace Engine
