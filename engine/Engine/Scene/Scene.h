#pragma once

#include <memory>
#include <string>
#include <vector>

namespace Engine {

class SceneObject;

// A loaded scene: owns its objects and keeps its root objects in order.
class Scene {
    struct Key {
        explicit Key() = default;
    };

public:
    Scene(Key, std::string name, std::string path, int handle);
    ~Scene();
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;

    const std::string& Name() const { return _name; }
    // The scene file it was loaded from; empty for scenes created at run time.
    const std::string& Path() const { return _path; }
    int Handle() const { return _handle; }
    bool IsLoaded() const { return _loaded; }
    bool IsValid() const { return _loaded; }

    int RootCount() const { return static_cast<int>(_roots.size()); }
    std::vector<SceneObject*> GetRootSceneObjects() const { return _roots; }
    // Every object of the scene, in no particular order.
    int ObjectCount() const { return static_cast<int>(_objects.size()); }

private:
    friend class SceneManager;
    friend class Transform;

    void Adopt(std::unique_ptr<SceneObject> object);
    std::unique_ptr<SceneObject> Release(SceneObject& object);

    std::string _name;
    std::string _path;
    int _handle;
    bool _loaded = true;
    // Made when objects are created before any scene is loaded; the first single load takes them in.
    bool _implicit = false;
    std::vector<std::unique_ptr<SceneObject>> _objects;
    std::vector<SceneObject*> _roots;
};

}  // namespace Engine
