#pragma once

#include <memory>
#include <string>
#include <unordered_map>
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
// An object of a scene (a root or a child) may instead be a copy of a template of the content folder:
//   { "template": "UI/WindowsHolders", "name": ..., "active": ..., "position": ..., "rotation": ...,
//     "scale": ... }
// (every key but "template" optional, each replacing the template root's own); the references
// inside the copy are paths from its root, as in the template.
// Building goes in three steps: every object and component, then every component's fields (so
// references find their targets), then Awake/OnEnable of the active ones.
class SceneBuilder {
public:
    // Throw std::runtime_error naming the place that is wrong.
    // Copies of templates are allowed only in scenes.
    static void ValidateTree(const nlohmann::json& tree, const std::string& where, bool allowCopies = false);
    static void ValidateScene(const nlohmann::json& doc, const std::string& where);

    // The templates that a validated scene's objects copy, by their node; throws
    // std::runtime_error naming the object whose template cannot be loaded.
    using Templates = std::unordered_map<const nlohmann::json*, std::shared_ptr<Template>>;
    static Templates LoadTemplates(const nlohmann::json& doc, const std::string& where);
    // The scene's roots, built with their lifecycle still waiting (SceneManager finishes it).
    static std::vector<SceneObject*> BuildScene(const nlohmann::json& doc, Scene& scene, const std::string& source,
                                                const Templates& templates = {});
    // A validated tree; null when its objects were destroyed while they woke up.
    static SceneObject* Instantiate(const nlohmann::json& tree, const std::string& source, Transform* parent,
                                    bool worldPositionStays, const glm::vec3* position, const glm::quat* rotation);

private:
    struct Pending;
    struct Copies;
    static void ValidateInstance(const nlohmann::json& node, const std::string& where);
    static void LoadTemplates(const nlohmann::json& node, const std::string& where, Templates& templates);
    static SceneObject* BuildNode(const nlohmann::json& node, Scene& scene, Transform* parent, const std::string& path,
                                  const std::string& source, std::vector<Pending>& pending, Copies* copies = nullptr);
    static void ReadFields(std::vector<Pending>& pending, const std::string& source,
                           const std::vector<SceneObject*>& roots, bool pathsFromRoot);
};

}  // namespace Engine
