/*
 * Checks JSON trees and turns them into live objects. Validation comes first, because the building
 * code reads names, types and numbers without checking them again. For a scene, LoadTemplates then
 * maps each copying node to its template, and BuildNode creates objects and components recursively
 * while it queues their "fields" as Pending entries. ReadFields works through those queues once
 * the whole tree stands. The queues and the template map hold raw pointers into the JSON, so the
 * same document must stay alive and unchanged from loading to the last field read.
 */
#include "Engine/Scene/SceneBuilder.h"

#include <filesystem>
#include <stdexcept>

#include <nlohmann/json.hpp>

#include "Engine/Core/Debug.h"
#include "Engine/Core/JsonNumber.h"
#include "Engine/Core/TypeRegistry.h"
#include "Engine/Math/JsonMath.h"
#include "Engine/Math/LayerMask.h"
#include "Engine/Math/MathUtil.h"
#include "Engine/Scene/Behaviour.h"
#include "Engine/Scene/Scene.h"
#include "Engine/Scene/SceneManager.h"
#include "Engine/Scene/SceneObject.h"
#include "Engine/Scene/Template.h"
#include "Engine/Scene/TemplateReader.h"
#include "Engine/Scene/Transform.h"

namespace Engine {

using nlohmann::json;

// One component whose fields still have to be read. The Ref lets ReadFields notice a component
// destroyed in the meantime; fields points into the JSON tree, which must outlive the entry.
struct SceneBuilder::Pending {
    Ref<Component> component;
    const json* fields;
    std::string objectPath;
};

// The copies of templates a scene's build made: each reads its fields with paths from its root.
struct SceneBuilder::Copies {
    // The tree sits on the heap because the pending entries point into it: moving a Copy, or
    // growing the vector that holds it, leaves the JSON at the same address.
    struct Copy {
        SceneObject* root;
        std::vector<Pending> pending;
        std::string source;
        // The copied tree with the scene node's overrides; kept while the fields are read.
        std::unique_ptr<json> tree;
    };
    // Borrowed from the caller of BuildScene.
    const Templates* templates = nullptr;
    std::vector<Copy> made;
};

namespace {
constexpr const char* DefaultName = "New Game Object";

bool IsNote(const std::string& key) { return !key.empty() && key.front() == '_'; }

[[noreturn]] void Fail(const std::string& where, const std::string& what) {
    throw std::runtime_error(where + ": " + what + ".");
}

// A missing key passes, since the vector is optional. After the shape check a trial conversion
// runs, so that numbers the converter refuses are reported here with their place and not in the
// middle of building.
void RequireVector3(const json& node, const char* key, const std::string& where) {
    auto it = node.find(key);
    if (it == node.end()) return;
    bool ok = it->is_array() && it->size() == 3;
    if (ok) {
        for (auto& v : *it) ok = ok && v.is_number();
    }
    if (!ok) Fail(where, std::string("\"") + key + "\" must be an array of 3 numbers");
    try {
        it->get<glm::vec3>();
    } catch (const std::invalid_argument& e) {
        Fail(where, std::string("\"") + key + "\": " + e.what());
    }
}

// Expects a node that passed RequireVector3; only a missing key gives the fallback.
glm::vec3 Vector3(const json& node, const char* key, glm::vec3 fallback) {
    auto it = node.find(key);
    if (it == node.end()) return fallback;
    return it->get<glm::vec3>();
}

// Turns a validated layer into its number: a string is looked up by name, anything else is read as
// an int.
int LayerOf(const json& value) {
    if (value.is_string()) return LayerMask::NameToLayer(value.get<std::string>());
    return value.get<int>();
}

// A node without a name gets the default one. A name of another type would make value() throw, so
// the node must be validated or the name known to be a string.
std::string NodeName(const json& node) { return node.value("name", std::string(DefaultName)); }
}  // namespace

// Checks a node and then its children, stopping at the first mistake with an exception. The place
// grows with the depth: a child "Wheel" of a node reported as "Car" is reported as "Car/Wheel". A
// node with "template" leaves for ValidateInstance, which accepts a shorter list of keys.
void SceneBuilder::ValidateTree(const json& node, const std::string& where, bool allowCopies) {
    if (!node.is_object()) Fail(where, "an object must be a JSON object, not " + std::string(node.type_name()));
    if (node.contains("template")) {
        if (!allowCopies) Fail(where, "a copy of a template can stand only in a scene");
        ValidateInstance(node, where);
        return;
    }
    for (auto& [key, value] : node.items()) {
        if (IsNote(key)) continue;
        if (key == "name") {
            if (!value.is_string()) Fail(where, "\"name\" must be a string");
        } else if (key == "tag") {
            if (!value.is_string()) Fail(where, "\"tag\" must be a string");
        } else if (key == "active") {
            if (!value.is_boolean()) Fail(where, "\"active\" must be true or false");
        } else if (key == "layer") {
            if (value.is_string()) {
                if (LayerMask::NameToLayer(value.get<std::string>()) < 0)
                    Fail(where, "the layer '" + value.get<std::string>() + "' has no number");
            } else if (auto number = value.is_number_integer() ? JsonNumber::Fit<int>(value) : std::nullopt;
                       !number || *number < 0 || *number > 31) {
                // Only integers reach the Fit conversion, so 3.0 is refused as well as -1 and 32,
                // while 0 and 31 pass. An integer that doesn't fit an int gives no number and ends
                // here too.
                Fail(where, "\"layer\" must be a layer name or a number from 0 to 31");
            }
        } else if (key == "position" || key == "rotation" || key == "scale") {
            RequireVector3(node, key.c_str(), where);
        } else if (key == "components") {
            if (!value.is_array()) Fail(where, "\"components\" must be an array");
            for (std::size_t i = 0; i < value.size(); ++i) {
                const json& c = value[i];
                std::string at = where + ", components[" + std::to_string(i) + "]";
                if (!c.is_object()) Fail(at, "a component must be a JSON object");
                // The contains test must come first: operator[] on a const JSON object requires
                // the key to exist.
                if (!c.contains("type") || !c["type"].is_string()) Fail(at, "\"type\" must name a component type");
                for (auto& [ck, cv] : c.items()) {
                    if (IsNote(ck) || ck == "type") continue;
                    if (ck == "enabled") {
                        if (!cv.is_boolean()) Fail(at, "\"enabled\" must be true or false");
                    } else if (ck == "fields") {
                        if (!cv.is_object()) Fail(at, "\"fields\" must be a JSON object");
                    } else {
                        Fail(at, "unknown key '" + ck + "'");
                    }
                }
            }
        } else if (key == "children") {
            if (!value.is_array()) Fail(where, "\"children\" must be an array");
            for (std::size_t i = 0; i < value.size(); ++i) {
                const json& child = value[i];
                // The child has not been validated yet, so its type and its name's type are tested
                // before use. Otherwise the index stands in: a second child without a name is
                // reported as "children[1]".
                std::string name = child.is_object() && child.contains("name") && child["name"].is_string()
                                       ? child["name"].get<std::string>()
                                       : "children[" + std::to_string(i) + "]";
                ValidateTree(child, where + "/" + name, allowCopies);
            }
        } else {
            Fail(where, "unknown key '" + key + "'");
        }
    }
}

void SceneBuilder::ValidateScene(const json& doc, const std::string& where) {
    if (!doc.is_object()) Fail(where, "a scene file must be a JSON object with \"objects\"");
    // A document without "objects" passes and later builds an empty scene.
    for (auto& [key, value] : doc.items()) {
        if (IsNote(key)) continue;
        if (key != "objects") Fail(where, "unknown key '" + key + "'");
        if (!value.is_array()) Fail(where, "\"objects\" must be an array");
        for (std::size_t i = 0; i < value.size(); ++i) {
            const json& o = value[i];
            std::string name = o.is_object() && o.contains("name") && o["name"].is_string()
                                   ? o["name"].get<std::string>()
                                   : "objects[" + std::to_string(i) + "]";
            ValidateTree(o, where + ", " + name, true);
        }
    }
}

// Checks a node that copies a template; the caller has made sure that "template" exists. Tag,
// components and children are refused as unknown keys, because BuildNode takes over only the name,
// active flag, layer and placement.
void SceneBuilder::ValidateInstance(const json& node, const std::string& where) {
    const json& path = node["template"];
    if (!path.is_string() || path.get<std::string>().empty()) Fail(where, "\"template\" must name a template");
    // A path inside the content folder: no root, no way up.
    const std::filesystem::path relative(path.get<std::string>());
    // Both tests are needed: on Windows "C:x" counts as relative although it has a root name. One
    // ".." part is enough for refusal, so "UI/../Car" fails even though it would end up inside the
    // folder.
    bool inside = relative.is_relative() && !relative.has_root_name();
    for (const auto& part : relative) inside = inside && part != "..";
    if (!inside) Fail(where, "the template '" + path.get<std::string>() + "' is not a path inside the content folder");
    for (auto& [key, value] : node.items()) {
        if (IsNote(key) || key == "template") continue;
        if (key == "name") {
            if (!value.is_string()) Fail(where, "\"name\" must be a string");
        } else if (key == "active") {
            if (!value.is_boolean()) Fail(where, "\"active\" must be true or false");
        } else if (key == "layer") {
            // Layer names are not accepted here, unlike in ValidateTree. An unsigned value too
            // large for long long turns negative in the conversion and is refused by the first
            // comparison.
            if (!value.is_number_integer() || value.get<long long>() < 0 || value.get<long long>() > 31)
                Fail(where, "\"layer\" of a template's copy must be a number from 0 to 31");
        } else if (key == "position" || key == "rotation" || key == "scale") {
            RequireVector3(node, key.c_str(), where);
        } else {
            Fail(where, "unknown key '" + key + "' of a template's copy");
        }
    }
}

// Walks a validated node and its children and loads a template for each node that copies one. The
// place in errors uses the node's name, else its template path, else the default name.
void SceneBuilder::LoadTemplates(const json& node, const std::string& where, Templates& templates) {
    const std::string at = where + ", " + node.value("name", node.value("template", std::string(DefaultName)));
    if (node.contains("template")) {
        const std::string path = node["template"].get<std::string>();
        auto loaded = Template::Load(path);
        if (!loaded) Fail(at, "the template '" + path + "' couldn't be loaded");
        // The key is the node's address, not the template path: two nodes with the same path get
        // two entries, and BuildNode finds one only when given this very node, not a copy of the
        // document.
        templates.emplace(&node, std::move(loaded));
        return;
    }
    if (auto children = node.find("children"); children != node.end())
        for (const json& child : *children) LoadTemplates(child, at, templates);
}

SceneBuilder::Templates SceneBuilder::LoadTemplates(const json& doc, const std::string& where) {
    Templates templates;
    if (auto objects = doc.find("objects"); objects != doc.end())
        for (const json& node : *objects) LoadTemplates(node, where, templates);
    return templates;
}

// Creates one object with its components, then its children, and returns the object. Nothing reads
// component fields here; they are queued in pending, because a field may refer to an object that
// comes later in the tree. Without copies, a node that copies a template makes it throw.
SceneObject* SceneBuilder::BuildNode(const json& node, Scene& scene, Transform* parent, const std::string& path,
                                     const std::string& source, std::vector<Pending>& pending, Copies* copies) {
    if (node.contains("template")) {
        const Template* from = nullptr;
        if (copies && copies->templates)
            if (auto it = copies->templates->find(&node); it != copies->templates->end()) from = it->second.get();
        if (!from) Fail(source + ", object '" + path + "'", "its template was not loaded");
        // The overrides go into a private copy, so the loaded template stays as it is for other
        // users. Each key replaces the whole value: a template at [1, 2, 3] with a node position
        // of [0, 5, 0] is built at [0, 5, 0], and without that key stays at [1, 2, 3].
        auto tree = std::make_unique<json>(from->Json());
        for (const char* key : {"name", "active", "layer", "position", "rotation", "scale"})
            if (auto it = node.find(key); it != node.end()) (*tree)[key] = *it;
        Copies::Copy copy{nullptr, {}, source + ", template '" + from->Name() + "'", std::move(tree)};
        // The path starts again at the copy's own root, matching the lookup from that root in
        // ReadFields. Since copies is not passed on, a "template" node inside a template ends in
        // the exception above.
        copy.root = BuildNode(*copy.tree, scene, parent, NodeName(*copy.tree), copy.source, copy.pending);
        SceneObject* root = copy.root;
        copies->made.push_back(std::move(copy));
        return root;
    }
    SceneManager& m = SceneManager::Current();
    SceneObject* o = m.NewObject(scene, NodeName(node), parent);
    // Only a root carries the flag; the objects below it are covered by FinishDeferred on that
    // root. It is set before components are attached, as their lifecycle must wait until the
    // fields are read.
    if (!parent) o->_deferActivation = true;
    if (auto it = node.find("layer"); it != node.end()) o->_layer = LayerOf(*it);
    if (auto it = node.find("tag"); it != node.end()) o->_tag = it->get<std::string>();
    o->_activeSelf = node.value("active", true);
    Transform* t = o->GetTransform();
    // Missing keys mean the origin, no rotation and a scale of 1.
    t->AssignLocal(Vector3(node, "position", glm::vec3(0)), MathUtil::Euler(Vector3(node, "rotation", glm::vec3(0))),
                   Vector3(node, "scale", glm::vec3(1)));

    if (auto comps = node.find("components"); comps != node.end()) {
        for (const json& c : *comps) {
            const std::string type = c["type"].get<std::string>();
            if (type == "Transform") {
                // Component problems from here on are logged and skip just that component; the
                // object, its other components and its children are still built.
                Debug::LogError(source + ", object '" + path +
                                "': every object has a Transform already; give its placement as "
                                "\"position\", \"rotation\" and \"scale\".");
                continue;
            }
            const auto* info = TypeRegistry::Find<Component>(type);
            if (!info) {
                Debug::LogError(source + ", object '" + path + "': unknown component type '" + type + "'.");
                continue;
            }
            std::unique_ptr<Component> made;
            try {
                made = info->factory();
            } catch (const std::exception& e) {
                Debug::LogError(source + ", object '" + path + "': creating a " + type + " failed: " + e.what());
                continue;
            }
            Component* added = m.Attach(*o, std::move(made));
            // A component that was not attached gets neither its enabled flag nor its fields.
            if (!added) continue;
            if (auto en = c.find("enabled"); en != c.end()) {
                if (auto* b = dynamic_cast<Behaviour*>(added)) {
                    // The flag is written directly, before the object wakes up, so the first
                    // activation already sees it.
                    b->_enabled = en->get<bool>();
                } else {
                    Debug::LogWarning(source + ", object '" + path + "': " + type +
                                      " has no enabled flag; \"enabled\" is ignored.");
                }
            }
            // The entry keeps the address of the "fields" object inside the node, not a copy of
            // it.
            if (auto f = c.find("fields"); f != c.end()) pending.push_back({Ref<Component>(added), &*f, path});
        }
    }
    if (auto children = node.find("children"); children != node.end()) {
        for (const json& child : *children) {
            BuildNode(child, scene, t, path + "/" + NodeName(child), source, pending, copies);
        }
    }
    return o;
}

// Gives each queued component its fields, with roots as the starting points for references. An
// exception from one component is logged and the next one still gets its turn.
void SceneBuilder::ReadFields(std::vector<Pending>& pending, const std::string& source,
                              const std::vector<SceneObject*>& roots, bool pathsFromRoot) {
    TemplateReader reader(source, roots, pathsFromRoot);
    for (auto& p : pending) {
        Component* c = p.component.Get();
        // Reading the fields of an earlier entry may have destroyed this component.
        if (!c) continue;
        reader.SetCurrent(c, p.objectPath);
        try {
            c->ReadFields(*p.fields, reader);
        } catch (const std::exception& e) {
            reader.LogError(std::string("reading the fields failed: ") + e.what());
        }
    }
}

// Expects a validated document and the map that LoadTemplates made from that same document. Roots
// come back in file order, still asleep.
std::vector<SceneObject*> SceneBuilder::BuildScene(const json& doc, Scene& scene, const std::string& source,
                                                   const Templates& templates) {
    std::vector<Pending> pending;
    std::vector<SceneObject*> roots;
    Copies copies;
    copies.templates = &templates;
    if (auto objects = doc.find("objects"); objects != doc.end()) {
        for (const json& node : *objects)
            roots.push_back(BuildNode(node, scene, nullptr, node.value("name", NodeName(node)), source, pending, &copies));
    }
    // All objects exist by now, including those inside copies. The scene's own components are read
    // against all roots; each copy is read against its own root alone, so equal paths in two
    // copies of one template don't mix.
    ReadFields(pending, source, roots, false);
    for (auto& copy : copies.made) ReadFields(copy.pending, copy.source, {copy.root}, true);
    return roots;
}

// Builds a validated tree as a new clone, places it, reads its fields and only then wakes it. When
// position is given, rotation must be given too, as both are dereferenced together.
SceneObject* SceneBuilder::Instantiate(const json& tree, const std::string& source, Transform* parent,
                                       bool worldPositionStays, const glm::vec3* position, const glm::quat* rotation) {
    SceneManager& m = SceneManager::Current();
    Scene* scene = parent ? &parent->GetSceneObject()->Scene() : &m.TargetScene();
    SceneManager::Scope scope(m);
    std::vector<Pending> pending;
    const std::string rootName = NodeName(tree);
    // The root is built without a parent even if one was passed, because BuildNode defers
    // activation only for parentless objects. The link to the parent follows below.
    SceneObject* root = BuildNode(tree, *scene, nullptr, rootName, source, pending);
    root->SetName(rootName + "(Clone)");
    Transform* t = root->GetTransform();
    if (position) {
        // The parent is linked first, so that the given position and rotation are applied last and
        // the parent's placement can't shift them.
        if (parent) t->Relink(parent, false);
        t->SetPosition(*position);
        t->SetRotation(*rotation);
    } else if (parent) {
        t->Relink(parent, worldPositionStays);
    }
    ReadFields(pending, source, {root}, true);
    // Waking runs component code that may destroy the clone, so the result is held in a Ref and
    // not returned as the raw pointer.
    Ref<SceneObject> result(root);
    m.FinishDeferred({root});
    if (parent) m.NotifyChildrenChanged(parent);
    return result.Get();
}

}  // namespace Engine
