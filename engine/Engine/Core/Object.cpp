/*
 * Gives each object its identity and passes destruction and cloning on to the installed
 * IObjectScenes. The constructors make a control block that Refs share, and the destructor clears
 * its pointer, which is how a Ref learns that the object is gone. SetScenes must have run before a
 * call that needs the scene layer.
 */
#include "Engine/Core/Object.h"

#include <stdexcept>

#include "Engine/Core/Ref.h"
#include "Engine/Core/TypeRegistry.h"

namespace Engine {
namespace {
// Main thread only, like everything that touches objects.
int g_nextInstanceId = 1;
IObjectScenes* g_scenes = nullptr;

IObjectScenes& Scenes() {
    // Objects live in a host's scenes; the scene layer installs itself with the host's scene manager.
    if (!g_scenes) throw std::logic_error("No engine host is running.");
    return *g_scenes;
}
}  // namespace

namespace detail {
// Reached from Ref's dereference operators when Get() gives null.
void ThrowMissingReference(const std::type_info& type) {
    throw MissingReferenceException("The object of type '" + TypeRegistry::NameOf(std::type_index(type)) +
                                    "' has been destroyed (or was never set) but you are still trying to access it.");
}
}  // namespace detail

Object::Object() : _control(std::make_shared<detail::ObjectControl>()) {
    _control->object = this;
    // Ids count up from 1, which leaves 0 to mean a Ref that was never set.
    _control->instanceId = g_nextInstanceId++;
}

Object::Object(std::string name) : Object() { _name = std::move(name); }

// Delegates to Object() for a control block of its own. Sharing other's block would give both one
// id, and destroying either would empty the Refs to both.
Object::Object(const Object& other) : Object() { _name = other._name; }

// The block outlives the object while a Ref holds it, so InstanceId() still answers.
Object::~Object() { _control->object = nullptr; }

void Object::SetScenes(IObjectScenes* scenes) { g_scenes = scenes; }

void Object::Destroy(Object* obj, float delaySeconds) {
    // Tested before Scenes(), so null is accepted even when no host runs.
    if (!obj) return;
    Scenes().Destroy(*obj, delaySeconds);
}

void Object::DestroyImmediate(Object* obj) {
    if (!obj) return;
    Scenes().DestroyImmediate(*obj);
}

void Object::DontDestroyOnLoad(Object* obj) {
    if (!obj) return;
    Scenes().DontDestroyOnLoad(*obj);
}

SceneObject* Object::Instantiate(const SceneObject& original) {
    return Scenes().Clone(original, nullptr, false, nullptr, nullptr);
}

SceneObject* Object::Instantiate(const SceneObject& original, Transform* parent, bool worldPositionStays) {
    return Scenes().Clone(original, parent, worldPositionStays, nullptr, nullptr);
}

SceneObject* Object::Instantiate(const SceneObject& original, const glm::vec3& position, const glm::quat& rotation,
                                 Transform* parent) {
    return Scenes().Clone(original, parent, false, &position, &rotation);
}

SceneObject* Object::Instantiate(const Template& original, Transform* parent, bool worldPositionStays) {
    return Scenes().Instantiate(original, parent, worldPositionStays);
}

SceneObject* Object::Instantiate(const Template& original, const glm::vec3& position, const glm::quat& rotation,
                                 Transform* parent) {
    return Scenes().Instantiate(original, position, rotation, parent);
}

// Answers a plain Object; the Instantiate template in the header casts it to the component's type.
Object* Object::CloneOwnerOf(const Object& component, Transform* parent, bool worldPositionStays) {
    return Scenes().CloneOwnerOf(component, parent, worldPositionStays);
}

}  // namespace Engine
