#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "Engine/Async/Task.h"
#include "Engine/Core/Event.h"
#include "Engine/Core/Ref.h"
#include "Engine/Scene/BehaviourRunner.h"

namespace Engine {

class Behaviour;
class Component;
class IRun;
class Object;
class Scene;
class SceneObject;
class Transform;

namespace detail {
class SceneObjects;
}  // namespace detail

enum class LoadSceneMode { Single, Additive };

// The loaded scenes of a host and the object lifecycle: activation, the behaviour registry,
// end-of-frame destruction.
class SceneManager {
public:
    static constexpr const char* PersistentSceneName = "DontDestroyOnLoad";

    explicit SceneManager(IRun& host);
    ~SceneManager();
    SceneManager(const SceneManager&) = delete;
    SceneManager& operator=(const SceneManager&) = delete;

    // The scene manager of the running host; throws std::logic_error when none runs.
    static SceneManager& Current();

    // Loads content/Scenes/<name>.json. Single unloads every other scene but the persistent one and
    // makes the new scene active. A scene created at run time with that name and no file is
    // already loaded: single keeps only it and makes it active, additive is an error.
    // Throws std::runtime_error when the file is missing or bad; nothing is unloaded then.
    void LoadSceneImmediate(const std::string& name, bool additive);
    // Loads in a later frame; the task fails with the load's error.
    Task<void> LoadSceneAsync(std::string name, bool additive = false);
    // Destroys the scene's objects and removes it. The last loaded scene cannot be unloaded
    // (logged as an error, false).
    bool UnloadScene(Scene& scene);
    bool UnloadScene(const std::string& name);
    Task<void> UnloadSceneAsync(std::string name);

    // An empty loaded scene; throws std::invalid_argument when a loaded scene has that name.
    Scene& CreateScene(const std::string& name);
    Scene* GetActiveScene() const { return _active; }
    // Throws std::invalid_argument for a scene that is not loaded.
    void SetActiveScene(Scene& scene);
    // Loaded scenes other than the persistent one, in load order.
    int SceneCount() const { return static_cast<int>(_scenes.size()); }
    Scene* GetSceneAt(int index) const;
    Scene* GetSceneByName(std::string_view name) const;
    Scene* GetSceneByHandle(int handle) const;
    // The scene of DontDestroyOnLoad objects, created on first use.
    Scene& PersistentScene();
    // Moves a root object and its children; throws std::invalid_argument for a child object.
    void MoveObjectToScene(SceneObject& object, Scene& scene);
    std::filesystem::path ScenePath(const std::string& name) const;

    Event<Scene&, LoadSceneMode> sceneLoaded;
    // Raised after the scene's objects are gone, while the scene itself still exists.
    Event<Scene&> sceneUnloaded;
    Event<Scene*, Scene*> activeSceneChanged;

    // The frame, called by the host.
    // Starts of behaviours enabled since the last pass; the frame runs them before its fixed steps.
    void DispatchStarts();
    void DispatchFixedUpdate();
    void DispatchUpdate();  // pending Starts, then Update
    void DispatchLateUpdate();
    void ProcessDestroyQueue();
    // Destroys every object of every scene (OnDisable/OnDestroy run) and the scenes themselves.
    void DestroyAll();

    std::size_t LiveBehaviourCount() const { return _runner.LiveCount(); }

private:
    friend class Object;
    friend class SceneObject;
    friend class Behaviour;
    friend class Component;
    friend class Transform;
    friend class SceneBuilder;
    friend class SceneCloner;
    friend class detail::SceneObjects;

    // Keeps destroyed objects' memory until no hook is running, so code that destroys its own
    // object can return safely; during a frame the memory lasts until the end of the frame.
    class Scope {
    public:
        explicit Scope(SceneManager& m) : _m(m) { ++_m._depth; }
        ~Scope();
        Scope(const Scope&) = delete;

    private:
        SceneManager& _m;
    };

    struct PendingDestroy {
        Ref<Object> target;
        double due;
    };

    static SceneManager& Of(const SceneObject& o);

    SceneObject* NewObject(Scene& scene, std::string name, Transform* parent);
    Component* Attach(SceneObject& owner, std::unique_ptr<Component> component);
    void SetActive(SceneObject& o, bool active);
    void SetEnabled(Behaviour& b, bool enabled);
    void Reparent(Transform& t, Transform* parent, bool worldPositionStays);
    void MoveSubtree(SceneObject& root, Scene& to);
    void NotifyParentChanged(SceneObject& root);
    void NotifyChildrenChanged(Transform* parent);

    // Brings a behaviour's lifecycle in line with its object's state (Awake, OnEnable, OnDisable).
    void Sync(Behaviour& b);
    void SyncTree(SceneObject& root);
    // Ends the building of a template or clone: runs the lifecycle of its active objects.
    void FinishDeferred(const std::vector<SceneObject*>& roots);
    bool ActivationDeferred(const SceneObject& o) const;

    void RequestDestroy(Object& obj, float delay);
    void DestroyNow(Object& obj);
    void DestroyComponentNow(Component& c);
    void DestroyObjectNow(SceneObject& o);
    void DontDestroyOnLoad(Object& obj);
    void Bury(std::unique_ptr<Object> obj);
    void FlushGraveyard();

    Scene& NewScene(const std::string& name, const std::string& path);
    // Where new objects go: the active scene, or before the first load an implicit one.
    Scene& TargetScene();
    // A single load replaces every other scene: objects of the implicit scene move into the new one.
    void ReplaceScenes(Scene& keep);
    void Unload(Scene& scene);
    void SetActiveInternal(Scene* scene);
    Scene* FirstLoadedScene(const Scene* except) const;

    IRun& _host;
    std::vector<std::unique_ptr<Scene>> _scenes;
    std::unique_ptr<Scene> _persistent;
    std::vector<std::unique_ptr<Scene>> _deadScenes;
    Scene* _active = nullptr;
    int _nextHandle = 1;
    BehaviourRunner _runner;
    std::vector<PendingDestroy> _destroyQueue;
    std::vector<std::unique_ptr<Object>> _graveyard;
    int _depth = 0;
    bool _inFrame = false;
};

}  // namespace Engine
