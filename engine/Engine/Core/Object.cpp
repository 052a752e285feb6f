#include "Engine/Core/Object.h"

#include "Engine/Scene/Component.h"
#include "Engine/Scene/ReferenceMap.h"
#include "Engine/Scene/SceneCloner.h"
#include "Engine/Scene/SceneManager.h"
#include "Engine/Scene/SceneObject.h"
#include "Engine/Scene/Template.h"
#include "Engine/Core/TypeRegistry.h"

namespace Engine {
namespace {
// Main thread only, like everything that touches objects.
int g_nextInstanceId = 1;
}  // namespace

namespace detail {
void ThrowMissingReference(const std::type_info& type) {
    throw MissingReferenceException("The object of type '" + TypeRegistry::NameOf(std::type_index(type)) +
                                    "' has been destroyed (or was never set) but you are still trying to access it.");
}
}  // namespace detail

Object::Object() : _control(std::make_shared<detail::ObjectControl>()) {
    _control->object = this;
    _control->instanceId = g_nextInstanceId++;
}

Object::Object(std::string name) : Object() { _name = std::move(name); }

Object::Object(const Object& other) : Object() { _name = other._name; }

Object::~Object() { _control->object = nullptr; }

void Object::Destroy(Object* obj, float delaySeconds) {
    if (!obj) return;
    SceneManager::Current().RequestDestroy(*obj, delaySeconds);
}

void Object::DestroyImmediate(Object* obj) {
    if (!obj) return;
    SceneManager::Current().DestroyNow(*obj);
}

void Object::DontDestroyOnLoad(Object* obj) {
    if (!obj) return;
    SceneManager::Current().DontDestroyOnLoad(*obj);
}

SceneObject* Object::Instantiate(const SceneObject& original) {
    return SceneCloner::Clone(original, nullptr, false, nullptr, nullptr);
}

SceneObject* Object::Instantiate(const SceneObject& original, Transform* parent, bool worldPositionStays) {
    return SceneCloner::Clone(original, parent, worldPositionStays, nullptr, nullptr);
}

SceneObject* Object::Instantiate(const SceneObject& original, const glm::vec3& position, const glm::quat& rotation,
                                 Transform* parent) {
    return SceneCloner::Clone(original, parent, false, &position, &rotation);
}

SceneObject* Object::Instantiate(const Template& original, Transform* parent, bool worldPositionStays) {
    return original.Instantiate(parent, worldPositionStays);
}

SceneObject* Object::Instantiate(const Template& original, const glm::vec3& position, const glm::quat& rotation,
                                 Transform* parent) {
    return original.Instantiate(position, rotation, parent);
}

Object* Object::CloneOwnerOf(const Object& component, Transform* parent, bool worldPositionStays) {
    auto* c = dynamic_cast<const Component*>(&component);
    if (!c || !c->GetSceneObject()) throw std::invalid_argument("Instantiate needs a component attached to an object.");
    ReferenceMap map;
    SceneObject* clone = SceneCloner::Clone(*c->GetSceneObject(), parent, worldPositionStays, nullptr, nullptr, &map);
    if (!clone) return nullptr;
    return map.Find(c);
}

}  // namespace Engine
