#pragma once

#include <memory>
#include <string>

#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

namespace Engine {

class Object;
class SceneObject;
template <class T>
class Ref;
class Transform;
class Template;

namespace detail {
// Shared by an object and every Ref to it, so that a Ref can tell a destroyed object from a live one.
struct ObjectControl {
    Object* object = nullptr;  // null once the object is destroyed
    int instanceId = 0;
};
}  // namespace detail

// What Destroy and Instantiate do with objects: the scene layer implements it (end-of-frame
// destruction, copies of objects and templates) and installs it with its scene manager.
class IObjectScenes {
public:
    virtual void Destroy(Object& obj, float delaySeconds) = 0;
    virtual void DestroyImmediate(Object& obj) = 0;
    virtual void DontDestroyOnLoad(Object& obj) = 0;
    // position and rotation: null keeps the original's placement.
    virtual SceneObject* Clone(const SceneObject& original, Transform* parent, bool worldPositionStays,
                               const glm::vec3* position, const glm::quat* rotation) = 0;
    virtual Object* CloneOwnerOf(const Object& component, Transform* parent, bool worldPositionStays) = 0;
    virtual SceneObject* Instantiate(const Template& original, Transform* parent, bool worldPositionStays) = 0;
    virtual SceneObject* Instantiate(const Template& original, const glm::vec3& position, const glm::quat& rotation,
                                     Transform* parent) = 0;

protected:
    ~IObjectScenes() = default;
};

// Base of scene objects and components: identity, name, destruction.
class Object {
public:
    virtual ~Object();
    Object& operator=(const Object&) = delete;

    int GetInstanceID() const { return _control->instanceId; }

    virtual const std::string& Name() const { return _name; }
    virtual void SetName(std::string name) { _name = std::move(name); }

    // True from the moment its destruction runs (OnDisable/OnDestroy of the teardown) on.
    bool IsDestroyed() const { return _destroying || !_control->object; }
    // Destroy was called and takes effect at the end of the frame (or after its delay).
    bool IsDestroyScheduled() const { return _destroyScheduled; }

    const std::shared_ptr<detail::ObjectControl>& Control() const { return _control; }

    // Whether the object behind a Ref still exists (defined in Ref.h).
    template <class T>
    static bool IsAlive(const Ref<T>& ref);

    // Destroys a scene object (with its children) or a component at the end of the frame,
    // or once delaySeconds of scaled time have passed. Null does nothing.
    static void Destroy(Object* obj, float delaySeconds = 0);
    // Destroys at once, running OnDisable/OnDestroy now.
    static void DestroyImmediate(Object* obj);
    // Moves the root object (or the root owning the component) to the persistent scene.
    static void DontDestroyOnLoad(Object* obj);

    // Deep copy of a live object and its children; the copy is named after the original + "(Clone)".
    // Without a parent the clone keeps the original's world position and rotation.
    static SceneObject* Instantiate(const SceneObject& original);
    // worldPositionStays=false: the original's local placement is applied under the parent.
    static SceneObject* Instantiate(const SceneObject& original, Transform* parent, bool worldPositionStays = false);
    static SceneObject* Instantiate(const SceneObject& original, const glm::vec3& position, const glm::quat& rotation,
                                    Transform* parent = nullptr);
    // Clones the object owning the component; answers the matching component of the clone.
    template <class T>
        requires std::is_base_of_v<Object, T> && (!std::is_same_v<T, SceneObject>)
    static T* Instantiate(const T& component, Transform* parent = nullptr, bool worldPositionStays = false);

    // Builds a template's objects; the root is named after the template's root + "(Clone)".
    static SceneObject* Instantiate(const Template& original, Transform* parent = nullptr,
                                    bool worldPositionStays = false);
    static SceneObject* Instantiate(const Template& original, const glm::vec3& position, const glm::quat& rotation,
                                    Transform* parent = nullptr);

    // Installed by the scene layer; before it is, Destroy and Instantiate throw std::logic_error.
    static void SetScenes(IObjectScenes* scenes);

protected:
    Object();
    explicit Object(std::string name);
    // A copy is a new object: fresh identity, same name.
    Object(const Object& other);

private:
    friend class SceneManager;
    static Object* CloneOwnerOf(const Object& component, Transform* parent, bool worldPositionStays);

    std::shared_ptr<detail::ObjectControl> _control;
    std::string _name;
    bool _destroyScheduled = false;
    bool _destroying = false;
};

template <class T>
    requires std::is_base_of_v<Object, T> && (!std::is_same_v<T, SceneObject>)
T* Object::Instantiate(const T& component, Transform* parent, bool worldPositionStays) {
    return dynamic_cast<T*>(CloneOwnerOf(component, parent, worldPositionStays));
}

}  // namespace Engine
