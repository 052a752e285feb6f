/*
 * Finds the objects that references in scene and template JSON point to, and reports the ones that
 * fail. SetCurrent records which component is being read, the Read templates record the field, and
 * LogError joins these into the message. Locate checks a reference's shape and finds its object
 * through FindObject; Resolve then picks the component.
 */
#include "Engine/Scene/TemplateReader.h"

#include "Engine/Core/Debug.h"

namespace Engine {

TemplateReader::TemplateReader(std::string source, std::vector<SceneObject*> roots, bool pathsFromRoot)
    : _source(std::move(source)), _roots(std::move(roots)), _pathsFromRoot(pathsFromRoot) {}

void TemplateReader::SetCurrent(Component* component, std::string objectPath) {
    _component = component;
    _object = component ? component->GetSceneObject() : nullptr;
    _objectPath = std::move(objectPath);
    _field.clear();
}

SceneObject* TemplateReader::FindObject(std::string_view path) const {
    if (_roots.empty()) return nullptr;
    if (_pathsFromRoot) {
        Transform* t = _roots.front()->GetTransform()->Find(path);
        return t ? t->GetSceneObject() : nullptr;
    }
    // In a scene the first segment picks the root: "Car/Body/Wheel" looks for "Body/Wheel" under a
    // root named "Car". Without a slash the rest is empty and Find returns the root itself.
    auto slash = path.find('/');
    std::string_view rootName = path.substr(0, slash);
    std::string_view rest = slash == std::string_view::npos ? std::string_view() : path.substr(slash + 1);
    for (auto* root : _roots) {
        if (root->Name() != rootName) continue;
        // Root names may repeat, so a root that lacks the rest of the path does not end the
        // search.
        if (Transform* t = root->GetTransform()->Find(rest)) return t->GetSceneObject();
    }
    return nullptr;
}

bool TemplateReader::Locate(const nlohmann::json& value, SceneObject*& object, std::string& componentType) {
    object = nullptr;
    componentType.clear();
    // Null counts as success with no object, which is why Resolve tests the object as well as the
    // result.
    if (value.is_null()) return true;
    if (!value.is_object() || !value.contains("ref") || !value["ref"].is_string()) {
        LogError("field '" + _field + "' must be a reference {\"ref\": \"path\"} or null, not " + value.dump());
        return false;
    }
    if (value.contains("component")) {
        if (!value["component"].is_string()) {
            LogError("field '" + _field + "': \"component\" must be a type name");
            return false;
        }
        componentType = value["component"].get<std::string>();
    }
    const std::string path = value["ref"].get<std::string>();
    object = FindObject(path);
    if (!object) {
        LogError("field '" + _field + "' refers to '" + path + "', which is not in the " +
                 (_pathsFromRoot ? "template" : "scene"));
        return false;
    }
    return true;
}

Component* TemplateReader::FindComponentNamed(SceneObject& object, std::string_view typeName) const {
    return object.GetComponent(typeName);
}

void TemplateReader::LogError(std::string_view message) const {
    std::string where = _source;
    if (!_objectPath.empty()) where += ", object '" + _objectPath + "'";
    // Between components there is no type to name, so that part is left out.
    if (_component) where += ", " + TypeRegistry::NameOf(*_component);
    Debug::LogError(where + ": " + std::string(message) + ".", _object);
}

}  // namespace Engine
