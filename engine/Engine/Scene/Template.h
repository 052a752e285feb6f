#pragma once

#include <memory>
#include <string>

#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>
#include <nlohmann/json.hpp>

namespace Engine {

class SceneObject;
class Transform;

// A tree of objects kept as JSON (the SceneBuilder format) that can be instantiated any number of times.
class Template {
public:
    // Throws std::runtime_error when the tree is not a valid object tree.
    Template(nlohmann::json tree, std::string name);

    // From content/<path> (".json" is added when the path has no extension), cached by path.
    // Null when the file does not exist; a bad or too long file logs an error and gives null, then
    // null at once for the rest of the run.
    static std::shared_ptr<Template> Load(const std::string& path);
    // For Resources::Load<Template>: the asset file is the tree itself.
    static Template FromJson(const nlohmann::json& tree);
    static void UnloadAll();

    const std::string& Name() const { return _name; }
    const nlohmann::json& Json() const { return _tree; }

    // The root is named after the tree's root + "(Clone)". worldPositionStays=false places the tree's
    // root placement under the parent; true takes it as world placement.
    SceneObject* Instantiate(Transform* parent = nullptr, bool worldPositionStays = false) const;
    SceneObject* Instantiate(const glm::vec3& position, const glm::quat& rotation, Transform* parent = nullptr) const;

private:
    nlohmann::json _tree;
    std::string _name;
};

}  // namespace Engine
