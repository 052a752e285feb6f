#pragma once

#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include <nlohmann/json.hpp>

#include "Engine/Core/JsonNumber.h"
#include "Engine/Core/Ref.h"
#include "Engine/Core/TypeRegistry.h"
#include "Engine/Math/JsonMath.h"
#include "Engine/Scene/SceneObject.h"
#include "Engine/Scene/Transform.h"

namespace Engine {

// Handed to Component::ReadFields while a scene or template is built. Every object and component of
// the tree exists by then, so references resolve at once. A reference is
//   {"ref": "Body/Wheel"}                          the object at that path
//   {"ref": "Body/Wheel", "component": "Wheel"}    a component of it, by registered name
//   null                                           nothing
// Paths are relative to the template's root ("" is the root itself); in a scene they start with the
// name of a root object. Problems are logged with where they are and the field keeps its value.
class TemplateReader {
public:
    // roots: the template's root, or a scene's roots (then paths start with a root's name).
    TemplateReader(std::string source, std::vector<SceneObject*> roots, bool pathsFromRoot);

    // A plain value through nlohmann-json (numbers only when they fit the type); false (and the value
    // kept) when missing or mismatched.
    template <class T>
    bool Read(const nlohmann::json& fields, std::string_view key, T& out);
    // A SceneObject, Transform, component or interface by reference.
    template <class T>
    bool ReadRef(const nlohmann::json& fields, std::string_view key, Ref<T>& out);
    template <class T>
    bool ReadRefs(const nlohmann::json& fields, std::string_view key, std::vector<Ref<T>>& out);
    // Resolves one reference value; logs and answers empty when it does not resolve.
    template <class T>
    Ref<T> Resolve(const nlohmann::json& value);

    // An object of the tree by path; null when there is none.
    SceneObject* FindObject(std::string_view path) const;
    // Logs an error naming the source, the object and component being read.
    void LogError(std::string_view message) const;

    const std::string& Source() const { return _source; }
    SceneObject* CurrentObject() const { return _object; }
    Component* CurrentComponent() const { return _component; }

    // Used by the builder: what is being read now.
    void SetCurrent(Component* component, std::string objectPath);

private:
    // The object a reference value names; false after logging when it names none.
    bool Locate(const nlohmann::json& value, SceneObject*& object, std::string& componentType);
    Component* FindComponentNamed(SceneObject& object, std::string_view typeName) const;

    std::string _source;
    std::vector<SceneObject*> _roots;
    bool _pathsFromRoot;
    SceneObject* _object = nullptr;
    Component* _component = nullptr;
    std::string _objectPath;
    std::string _field;
};

template <class T>
bool TemplateReader::Read(const nlohmann::json& fields, std::string_view key, T& out) {
    if (!fields.is_object()) return false;
    auto it = fields.find(std::string(key));
    if (it == fields.end()) return false;
    _field = key;
    try {
        if constexpr (std::is_arithmetic_v<T> && !std::is_same_v<T, bool>) {
            out = JsonNumber::Read<T>(*it, key);
        } else if constexpr (std::is_enum_v<T>) {
            out = static_cast<T>(JsonNumber::Read<std::underlying_type_t<T>>(*it, key));
        } else {
            T value = out;
            it->get_to(value);
            out = std::move(value);
        }
        return true;
    } catch (const std::exception& e) {
        LogError(std::string("cannot read field '") + std::string(key) + "': " + e.what());
        return false;
    }
}

template <class T>
bool TemplateReader::ReadRef(const nlohmann::json& fields, std::string_view key, Ref<T>& out) {
    if (!fields.is_object()) return false;
    auto it = fields.find(std::string(key));
    if (it == fields.end()) return false;
    _field = key;
    if (it->is_null()) {
        out.Reset();
        return true;
    }
    Ref<T> r = Resolve<T>(*it);
    if (!r) return false;
    out = r;
    return true;
}

template <class T>
bool TemplateReader::ReadRefs(const nlohmann::json& fields, std::string_view key, std::vector<Ref<T>>& out) {
    if (!fields.is_object()) return false;
    auto it = fields.find(std::string(key));
    if (it == fields.end()) return false;
    _field = key;
    if (!it->is_array()) {
        LogError("field '" + std::string(key) + "' must be an array of references");
        return false;
    }
    std::vector<Ref<T>> list;
    bool ok = true;
    for (std::size_t i = 0; i < it->size(); ++i) {
        _field = std::string(key) + "[" + std::to_string(i) + "]";
        const auto& v = (*it)[i];
        if (v.is_null()) {
            list.emplace_back();
            continue;
        }
        Ref<T> r = Resolve<T>(v);
        ok = ok && static_cast<bool>(r);
        list.push_back(r);  // an unresolved entry stays as an empty slot, so indices keep their meaning
    }
    out = std::move(list);
    return ok;
}

template <class T>
Ref<T> TemplateReader::Resolve(const nlohmann::json& value) {
    SceneObject* object = nullptr;
    std::string componentType;
    if (!Locate(value, object, componentType) || !object) return {};
    if constexpr (std::is_same_v<T, SceneObject>) {
        if (!componentType.empty()) {
            LogError("field '" + _field + "' refers to an object; it cannot name a component");
            return {};
        }
        return Ref<T>(object);
    } else if constexpr (std::is_same_v<T, Transform>) {
        return Ref<T>(object->GetTransform());
    } else {
        T* found = nullptr;
        if (!componentType.empty()) {
            found = dynamic_cast<T*>(FindComponentNamed(*object, componentType));
        } else {
            found = object->GetComponent<T>();
        }
        if (!found) {
            LogError("field '" + _field + "': the object '" + value.value("ref", std::string()) + "' has no " +
                     (componentType.empty() ? "component" : "'" + componentType + "' component") + " that is a " +
                     TypeRegistry::NameOf<T>());
            return {};
        }
        return Ref<T>(found);
    }
}

}  // namespace Engine
