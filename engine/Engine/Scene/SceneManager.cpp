/*
 * Owns the loaded scenes and drives their objects from creation through activation to deferred
 * destruction. Each change to an object's state ends in Sync, which compares flags with the
 * hierarchy and calls the hooks that are due. Hooks may re-enter any of this, so walks run over
 * snapshots held by Ref, and destroyed objects go to a graveyard that is freed only when no Scope
 * is open and no frame is running. The Dispatch methods open a frame, and ProcessDestroyQueue must
 * follow them to close it and release that memory.
 */
#include "Engine/Scene/SceneManager.h"

#include <algorithm>
#include <fstream>
#include <memory>
#include <stdexcept>

#include <nlohmann/json.hpp>

#include "Engine/Async/Tasks.h"
#include "Engine/Core/Debug.h"
#include "Engine/Core/GuardedCall.h"
#include "Engine/Core/JsonText.h"
#include "Engine/Core/Run.h"
#include "Engine/Scene/Behaviour.h"
#include "Engine/Scene/ObjectScenes.h"
#include "Engine/Scene/Scene.h"
#include "Engine/Scene/SceneBuilder.h"
#include "Engine/Scene/SceneObject.h"
#include "Engine/Scene/Transform.h"
#include "Engine/Time/Time.h"

namespace Engine {
namespace {
// Pre-order: an object before its children, children in order.
void CollectTree(SceneObject& root, std::vector<SceneObject*>& out) {
    // The result holds raw pointers, so it is good only until a hook runs; callers that run hooks
    // turn it into Refs first.
    out.push_back(&root);
    for (int i = 0, n = root.ChildCount(); i < n; ++i) CollectTree(*root.ChildAt(i), out);
}

// A vector borrowed for the length of a call and handed back with its capacity, so that walks the
// station makes every frame (reparenting pooled objects, activating and destroying them) do not
// allocate. Calls nest (hooks reparent and destroy), so each borrows its own. Per thread, since
// hosts may run on several.
template <class T>
class Scratch {
public:
    // Takes the most recently returned vector, or allocates when all are in use. Two nested walks
    // leave two vectors in the pool, and later walks of that depth allocate no new ones.
    Scratch() {
        auto& pool = Pool();
        if (pool.empty()) {
            _vector = std::make_unique<std::vector<T>>();
        } else {
            _vector = std::move(pool.back());
            pool.pop_back();
        }
    }
    ~Scratch() {
        // Clearing before the return drops the Refs or objects held, so the pool keeps only empty
        // vectors with their capacity.
        _vector->clear();
        Pool().push_back(std::move(_vector));
    }
    Scratch(const Scratch&) = delete;
    Scratch& operator=(const Scratch&) = delete;

    std::vector<T>& operator*() { return *_vector; }
    std::vector<T>* operator->() { return _vector.get(); }

private:
    // One pool exists per element type and thread, so a vector of Refs never mixes with a vector
    // of raw pointers.
    static std::vector<std::unique_ptr<std::vector<T>>>& Pool() {
        thread_local std::vector<std::unique_ptr<std::vector<T>>> pool;
        return pool;
    }
    std::unique_ptr<std::vector<T>> _vector;
};

// Appends to out without clearing it. Callers snapshot this way because a hook can add or remove
// components, which would shift the indices of a direct walk.
void BehavioursOf(const SceneObject& o, std::vector<Ref<Behaviour>>& out) {
    for (int i = 0, n = o.ComponentCount(); i < n; ++i) {
        if (auto* b = dynamic_cast<Behaviour*>(o.GetComponentAt(i))) out.emplace_back(b);
    }
}

void ComponentsOf(const SceneObject& o, std::vector<Ref<Component>>& out) {
    for (int i = 0, n = o.ComponentCount(); i < n; ++i) out.emplace_back(o.GetComponentAt(i));
}

// The objects of a tree, pre-order, held by Ref so that hooks destroying some do not leave them dangling.
void CollectTreeRefs(SceneObject& root, std::vector<SceneObject*>& tree, std::vector<Ref<SceneObject>>& out) {
    CollectTree(root, tree);
    out.assign(tree.begin(), tree.end());
}

// Logs what a handler throws, so that a failing listener cannot leave a load or unload half done.
// Exceptions not derived from std::exception still pass through.
template <class E, class... A>
void RaiseGuarded(const E& event, A&... args) {
    try {
        event.Raise(args...);
    } catch (const std::exception& e) {
        Debug::LogException(e);
    }
}
}  // namespace

// Only the outermost Scope frees memory, and only outside a frame. With a destroy call nested in
// another, _depth goes 2, 1, 0 and the flush happens at 0.
SceneManager::Scope::~Scope() {
    if (--_m._depth == 0 && !_m._inFrame) _m.FlushGraveyard();
}

namespace {
// The scene manager of the running host, which owns it.
SceneManager* g_currentScenes = nullptr;
}  // namespace

// The manager constructed last becomes the current one, which the static functions of SceneObject
// reach through Current.
SceneManager::SceneManager(IRun& host) : _host(host) {
    g_currentScenes = this;
    Object::SetScenes(&detail::ObjectScenes());
}

SceneManager::~SceneManager() {
    // g_currentScenes is still set here, because OnDisable and OnDestroy hooks may call Current
    // during the teardown.
    DestroyAll();
    // DestroyAll flushes only at depth zero; this flush does not depend on _depth.
    FlushGraveyard();
    // A manager constructed later may have taken the pointer over, and then it must stay.
    if (g_currentScenes == this) g_currentScenes = nullptr;
}

SceneManager& SceneManager::Current() {
    if (!g_currentScenes) throw std::logic_error("No engine host is running.");
    return *g_currentScenes;
}

// The argument is not used: objects carry no link to a manager, so they belong to the current one.
SceneManager& SceneManager::Of(const SceneObject&) { return Current(); }

std::filesystem::path SceneManager::ScenePath(const std::string& name) const {
    return _host.ContentPath() / "Scenes" / (name + ".json");
}

// ---- scenes ----

Scene& SceneManager::NewScene(const std::string& name, const std::string& path) {
    // Scenes are held by unique_ptr, so references to them survive growth of the vector. Handles
    // count up from 1, are shared with the persistent scene and are not reused.
    _scenes.push_back(std::make_unique<Scene>(Scene::Key(), name, path, _nextHandle++));
    return *_scenes.back();
}

Scene& SceneManager::TargetScene() {
    if (_active) return *_active;
    Scene& scene = NewScene("Untitled", "");
    // The flag makes a later single load move this scene's objects over rather than destroy them.
    scene._implicit = true;
    SetActiveInternal(&scene);
    return scene;
}

// Callers make keep the active scene first. Otherwise Unload would find the old active scene going
// away and raise activeSceneChanged for a stand-by scene about to be unloaded as well.
void SceneManager::ReplaceScenes(Scene& keep) {
    // Collected up front, since both branches below erase from _scenes.
    std::vector<Scene*> others;
    for (auto& s : _scenes) {
        if (s.get() != &keep) others.push_back(s.get());
    }
    for (auto* s : others) {
        if (!s->_implicit) {
            Unload(*s);
            continue;
        }
        // A copy, because MoveObjectToScene erases each root from s->_roots.
        auto roots = s->_roots;
        for (auto* root : roots) MoveObjectToScene(*root, keep);
        s->_loaded = false;
        auto it = std::find_if(_scenes.begin(), _scenes.end(), [&](auto& p) { return p.get() == s; });
        // The emptied scene is kept until the next flush, as callers up the stack may still refer
        // to it. No sceneUnloaded is raised for an implicit scene.
        _deadScenes.push_back(std::move(*it));
        _scenes.erase(it);
    }
}

Scene& SceneManager::CreateScene(const std::string& name) {
    if (name.empty()) throw std::invalid_argument("A scene needs a name.");
    // GetSceneByName does not look at the persistent scene, so its reserved name is compared
    // separately.
    if (GetSceneByName(name) || name == PersistentSceneName)
        throw std::invalid_argument("A scene named '" + name + "' is already loaded.");
    Scene& scene = NewScene(name, "");
    // An active scene stays active, even the implicit one; the new scene takes over only when
    // there is none.
    if (!_active) SetActiveInternal(&scene);
    return scene;
}

Scene* SceneManager::GetSceneAt(int index) const {
    if (index < 0 || index >= SceneCount()) return nullptr;
    return _scenes[static_cast<std::size_t>(index)].get();
}

// Additive loads do not check for duplicate names, so several scenes can share one; the earliest
// in load order wins.
Scene* SceneManager::GetSceneByName(std::string_view name) const {
    for (auto& s : _scenes) {
        if (s->Name() == name) return s.get();
    }
    return nullptr;
}

Scene* SceneManager::GetSceneByHandle(int handle) const {
    for (auto& s : _scenes) {
        if (s->Handle() == handle) return s.get();
    }
    // Unlike the lookups by name and index, this one also finds the persistent scene.
    if (_persistent && _persistent->Handle() == handle) return _persistent.get();
    return nullptr;
}

Scene& SceneManager::PersistentScene() {
    if (!_persistent) _persistent = std::make_unique<Scene>(Scene::Key(), PersistentSceneName, "", _nextHandle++);
    return *_persistent;
}

void SceneManager::SetActiveScene(Scene& scene) {
    // The handle lookup rejects a scene this manager does not hold. It would accept the persistent
    // scene, hence the separate test for that.
    if (!scene.IsLoaded() || &scene == _persistent.get() || !GetSceneByHandle(scene.Handle()))
        throw std::invalid_argument("The scene '" + scene.Name() + "' cannot be made active: it is not a loaded scene.");
    SetActiveInternal(&scene);
}

void SceneManager::SetActiveInternal(Scene* scene) {
    if (_active == scene) return;
    Scene* previous = _active;
    // Stored before the event, so that handlers calling GetActiveScene already see the new scene.
    // Either pointer passed to them may be null.
    _active = scene;
    RaiseGuarded(activeSceneChanged, previous, scene);
}

Scene* SceneManager::FirstLoadedScene(const Scene* except) const {
    for (auto& s : _scenes) {
        if (s.get() != except && s->IsLoaded()) return s.get();
    }
    return nullptr;
}

void SceneManager::LoadSceneImmediate(const std::string& name, bool additive) {
    const LoadSceneMode mode = additive ? LoadSceneMode::Additive : LoadSceneMode::Single;
    const std::filesystem::path path = ScenePath(name);
    const std::string where = "Scene '" + name + "'";
    std::error_code ec;
    // With the error code overload, a path that cannot be examined counts as missing instead of
    // throwing a filesystem error.
    if (!std::filesystem::is_regular_file(path, ec)) {
        Scene* created = GetSceneByName(name);
        // An empty path marks a scene that was made at run time, not loaded from a file.
        if (created && created->Path().empty()) {
            if (additive) throw std::runtime_error(where + " is already loaded (it was created at run time).");
            // Keeps the replaced scenes and their objects in memory until sceneLoaded has been
            // raised.
            Scope scope(*this);
            SetActiveInternal(created);
            ReplaceScenes(*created);
            RaiseGuarded(sceneLoaded, *created, mode);
            return;
        }
        throw std::runtime_error(where + " couldn't be loaded: " + path.string() + " does not exist.");
    }

    nlohmann::json doc;
    try {
        doc = ReadJsonFile(path);
    } catch (const std::exception& e) {
        throw std::runtime_error(where + " couldn't be loaded: " + e.what());
    }
    // Reading, validation and template loading all come before the first change to the scenes, so
    // a failure in them leaves the loaded scenes as they were.
    SceneBuilder::ValidateScene(doc, where);
    const auto templates = SceneBuilder::LoadTemplates(doc, where);

    Scope scope(*this);
    Scene& scene = NewScene(name, path.string());
    if (!additive) {
        // Activation comes before the replacement, as ReplaceScenes requires. The old objects are
        // torn down before the new ones are built.
        SetActiveInternal(&scene);
        ReplaceScenes(scene);
    } else if (!_active || _active->_implicit) {
        SetActiveInternal(&scene);
    }
    std::vector<SceneObject*> roots = SceneBuilder::BuildScene(doc, scene, where, templates);
    // Hooks run only after the whole scene is built. Awake and OnEnable have then run when
    // sceneLoaded is raised, while Start is merely queued.
    FinishDeferred(roots);
    RaiseGuarded(sceneLoaded, scene, mode);
}

// The name is taken by value because the coroutine resumes in a later frame, when a caller's
// string may be gone.
Task<void> SceneManager::LoadSceneAsync(std::string name, bool additive) {
    co_await Tasks::NextFrame();
    LoadSceneImmediate(name, additive);
}

bool SceneManager::UnloadScene(Scene& scene) {
    auto it = std::find_if(_scenes.begin(), _scenes.end(), [&](auto& s) { return s.get() == &scene; });
    if (it == _scenes.end()) {
        Debug::LogError("The scene '" + scene.Name() + "' cannot be unloaded: it is not loaded.");
        return false;
    }
    // The persistent scene is not in _scenes, so it does not count as a remaining scene.
    if (_scenes.size() == 1) {
        Debug::LogError("The scene '" + scene.Name() + "' cannot be unloaded: it is the last loaded scene.");
        return false;
    }
    Scope scope(*this);
    Unload(scene);
    return true;
}

bool SceneManager::UnloadScene(const std::string& name) {
    Scene* scene = GetSceneByName(name);
    if (!scene) {
        Debug::LogError("The scene '" + name + "' cannot be unloaded: it is not loaded.");
        return false;
    }
    return UnloadScene(*scene);
}

Task<void> SceneManager::UnloadSceneAsync(std::string name) {
    co_await Tasks::NextFrame();
    if (!UnloadScene(name)) throw std::runtime_error("The scene '" + name + "' couldn't be unloaded.");
}

void SceneManager::Unload(Scene& scene) {
    Scope scope(*this);
    // Objects made by the teardown's own hooks in this scene go too.
    for (int round = 0; round < 16 && !scene._roots.empty(); ++round) {
        std::vector<Ref<SceneObject>> roots(scene._roots.begin(), scene._roots.end());
        for (auto& r : roots) {
            // Destroying one root may run a hook that destroys another, whose Ref is then null and
            // is skipped.
            if (auto* o = r.Get()) DestroyObjectNow(*o);
        }
    }
    scene._loaded = false;
    auto it = std::find_if(_scenes.begin(), _scenes.end(), [&](auto& s) { return s.get() == &scene; });
    if (it == _scenes.end()) return;
    // Moving the scene to _deadScenes keeps the reference valid for the events below; the open
    // Scope delays the flush.
    _deadScenes.push_back(std::move(*it));
    _scenes.erase(it);
    // The scene has already left _scenes, so it cannot be chosen as its own successor. With no
    // loaded scene left, the active one becomes null.
    if (_active == &scene) SetActiveInternal(FirstLoadedScene(nullptr));
    RaiseGuarded(sceneUnloaded, scene);
}

void SceneManager::MoveObjectToScene(SceneObject& object, Scene& scene) {
    if (object.GetTransform()->Parent())
        throw std::invalid_argument("Only root objects can be moved to another scene; '" + object.Name() +
                                    "' has a parent.");
    if (!scene.IsLoaded()) throw std::invalid_argument("The scene '" + scene.Name() + "' is not loaded.");
    if (&object.Scene() == &scene) return;
    auto& roots = object.Scene()._roots;
    // The root list only holds parentless objects, so the parent check above guarantees that find
    // succeeds.
    roots.erase(std::find(roots.begin(), roots.end(), &object));
    MoveSubtree(object, scene);
    scene._roots.push_back(&object);
}

// Passes ownership of each object from its scene to the target while parent and child links stay
// as they are. Root lists are left to the caller.
void SceneManager::MoveSubtree(SceneObject& root, Scene& to) {
    Scratch<SceneObject*> tree;
    CollectTree(root, *tree);
    for (auto* o : *tree) {
        if (&o->Scene() != &to) to.Adopt(o->Scene().Release(*o));
    }
}

void SceneManager::DontDestroyOnLoad(Object& obj) {
    SceneObject* o = dynamic_cast<SceneObject*>(&obj);
    if (!o) {
        if (auto* c = dynamic_cast<Component*>(&obj)) o = c->GetSceneObject();
    }
    if (!o) return;
    if (o->GetTransform()->Parent()) {
        Debug::LogWarning("DontDestroyOnLoad only works for root objects or components on root objects.", o);
        return;
    }
    // A repeated call is harmless: MoveObjectToScene returns early when the object is already in
    // that scene.
    MoveObjectToScene(*o, PersistentScene());
}

// ---- objects and the lifecycle ----

SceneObject* SceneManager::NewObject(Scene& scene, std::string name, Transform* parent) {
    auto object = std::make_unique<SceneObject>(SceneObject::Key(), std::move(name));
    auto transform = std::make_unique<Transform>();
    transform->_owner = object.get();
    object->_transform = transform.get();
    object->_components.push_back(std::move(transform));
    SceneObject* raw = object.get();
    Scene& target = parent ? parent->GetSceneObject()->Scene() : scene;
    target.Adopt(std::move(object));
    if (parent) {
        raw->_transform->_parent = parent;
        parent->_children.push_back(raw->_transform);
    } else {
        target._roots.push_back(raw);
    }
    return raw;
}

Component* SceneManager::Attach(SceneObject& owner, std::unique_ptr<Component> component) {
    if (!component) return nullptr;
    if (owner.IsDestroyed()) {
        Debug::LogError("Cannot add a component to '" + owner.Name() + "' while it is being destroyed.", &owner);
        return nullptr;
    }
    if (component->_owner) throw std::logic_error("The component is already attached to an object.");
    Scope scope(*this);
    Component* raw = component.get();
    raw->_owner = &owner;
    owner._components.push_back(std::move(component));
    // The version changes with every addition or removal, here and in DestroyComponentNow.
    ++owner._componentsVersion;
    // Sync may run Awake, and Awake may destroy the component; the caller then gets null instead
    // of a pointer to a dead one.
    Ref<Component> ref(raw);
    if (auto* b = dynamic_cast<Behaviour*>(raw)) Sync(*b);
    return ref.Get();
}

// A flag on any ancestor defers the whole branch, so marking the root of a tree under construction
// is enough.
bool SceneManager::ActivationDeferred(const SceneObject& o) const {
    for (const Transform* t = o.GetTransform(); t; t = t->Parent()) {
        if (t->GetSceneObject()->_deferActivation) return true;
    }
    return false;
}

void SceneManager::Sync(Behaviour& b) {
    SceneObject* owner = b.GetSceneObject();
    if (!owner) return;
    Ref<Behaviour> self(&b);
    // Evaluated again after Awake, because that hook can deactivate, destroy or reparent the
    // object.
    auto active = [&] {
        return !b._destroying && !owner->_destroying && owner->ActiveInHierarchy() && !ActivationDeferred(*owner);
    };
    if (!b._awoken && active()) {
        // Set before the call, so that a nested Sync started from Awake does not run it twice.
        // _enableCalled below follows the same rule.
        b._awoken = true;
        GuardedCall([&] { b.Awake(); }, &b);
        if (!self) return;
    }
    // _enabled matters here but not for Awake: a disabled behaviour on an active object gets
    // Awake, and OnEnable waits until it is enabled.
    bool should = b._awoken && b._enabled && active();
    if (should && !b._enableCalled) {
        b._enableCalled = true;
        // Registered before OnEnable runs, so a hook that disables the behaviour again reaches the
        // other branch and takes it out of the runner.
        _runner.Add(b);
        _runner.QueueStart(b);
        GuardedCall([&] { b.OnEnable(); }, &b);
    } else if (!should && b._enableCalled) {
        b._enableCalled = false;
        _runner.Remove(b);
        GuardedCall([&] { b.OnDisable(); }, &b);
    }
}

// Parents are synced before their children. Each object's behaviours are listed only when its turn
// comes, so components added by earlier hooks are included.
void SceneManager::SyncTree(SceneObject& root) {
    Scratch<SceneObject*> tree;
    Scratch<Ref<SceneObject>> objects;
    CollectTreeRefs(root, *tree, *objects);
    for (auto& ref : *objects) {
        SceneObject* o = ref.Get();
        if (!o) continue;
        Scratch<Ref<Behaviour>> behaviours;
        BehavioursOf(*o, *behaviours);
        for (auto& b : *behaviours) {
            if (auto* live = b.Get()) Sync(*live);
        }
    }
}

void SceneManager::FinishDeferred(const std::vector<SceneObject*>& roots) {
    Scope scope(*this);
    std::vector<Ref<SceneObject>> refs(roots.begin(), roots.end());
    // All flags are cleared before the first hook, so a hook in one root never meets another root
    // that is still deferred. The Refs are taken earlier, as hooks may destroy later roots.
    for (auto* r : roots) r->_deferActivation = false;
    for (auto& r : refs) {
        if (auto* o = r.Get()) SyncTree(*o);
    }
}

void SceneManager::SetActive(SceneObject& o, bool active) {
    if (o._activeSelf == active) return;
    o._activeSelf = active;
    // The new flag is kept even when nothing runs now; for a deferred object, FinishDeferred acts
    // on it later.
    if (o._destroying || ActivationDeferred(o)) return;
    Scope scope(*this);
    SyncTree(o);
}

void SceneManager::SetEnabled(Behaviour& b, bool enabled) {
    if (b._enabled == enabled) return;
    b._enabled = enabled;
    Scope scope(*this);
    Sync(b);
}

// The whole subtree is told, not just the moved object. Reparent holds the Scope that keeps
// objects destroyed by these hooks in memory.
void SceneManager::NotifyParentChanged(SceneObject& root) {
    Scratch<SceneObject*> tree;
    Scratch<Ref<SceneObject>> objects;
    CollectTreeRefs(root, *tree, *objects);
    for (auto& ref : *objects) {
        SceneObject* o = ref.Get();
        if (!o) continue;
        Scratch<Ref<Component>> components;
        ComponentsOf(*o, *components);
        for (auto& c : *components) {
            if (auto* live = c.Get()) GuardedCall([live] { live->OnTransformParentChanged(); }, live);
        }
    }
}

void SceneManager::NotifyChildrenChanged(Transform* parent) {
    if (!parent) return;
    SceneObject* o = parent->GetSceneObject();
    if (o->IsDestroyed()) return;
    Scope scope(*this);
    Scratch<Ref<Component>> components;
    ComponentsOf(*o, *components);
    for (auto& c : *components) {
        if (auto* live = c.Get()) GuardedCall([live] { live->OnTransformChildrenChanged(); }, live);
    }
}

void SceneManager::Reparent(Transform& t, Transform* parent, bool worldPositionStays) {
    if (parent == t._parent) return;
    SceneObject& o = *t.GetSceneObject();
    if (parent && parent->IsChildOf(&t))
        throw std::invalid_argument("Cannot make '" + o.Name() + "' a child of itself or of one of its descendants.");
    if (o.IsDestroyed() || (parent && parent->GetSceneObject()->IsDestroyed())) {
        Debug::LogError("Cannot change the parent of '" + o.Name() + "' while it or its new parent is being destroyed.",
                        &o);
        return;
    }
    Scope scope(*this);
    // The hooks below may destroy the object or either parent, so each is looked up again before
    // use.
    Ref<SceneObject> self(&o);
    Ref<Transform> oldParent(t._parent);
    Ref<Transform> newParent(parent);
    t.Relink(parent, worldPositionStays);
    NotifyParentChanged(o);
    if (auto* p = oldParent.Get()) NotifyChildrenChanged(p);
    if (auto* p = newParent.Get()) NotifyChildrenChanged(p);
    if (auto* live = self.Get()) {
        // Activity depends on the ancestors, so a move under an inactive parent runs OnDisable,
        // and a move out of it may run Awake and OnEnable.
        if (!ActivationDeferred(*live)) SyncTree(*live);
    }
}

// ---- destruction ----

void SceneManager::RequestDestroy(Object& obj, float delay) {
    if (obj.IsDestroyed()) return;
    if (dynamic_cast<Transform*>(&obj)) {
        Debug::LogError("Destroying the Transform of '" + obj.Name() + "' is not allowed; destroy its object instead.",
                        &obj);
        return;
    }
    obj._destroyScheduled = true;
    // A negative delay counts as zero. At scaled time 10, a delay of 2.5 is due at 12.5 and a
    // delay of -1 at 10.
    _destroyQueue.push_back({Ref<Object>(&obj), Time::ScaledTimeAsDouble() + std::max(0.0f, delay)});
}

void SceneManager::DestroyNow(Object& obj) {
    if (auto* o = dynamic_cast<SceneObject*>(&obj)) {
        DestroyObjectNow(*o);
    } else if (auto* c = dynamic_cast<Component*>(&obj)) {
        DestroyComponentNow(*c);
    }
}

void SceneManager::DestroyComponentNow(Component& c) {
    if (c.IsDestroyed()) return;
    if (dynamic_cast<Transform*>(&c)) {
        Debug::LogError("Destroying the Transform of '" + c.Name() + "' is not allowed; destroy its object instead.", &c);
        return;
    }
    Scope scope(*this);
    // Marked first, so that Sync sees the behaviour as inactive: it calls OnDisable if OnEnable
    // had run and cannot start Awake.
    c._destroying = true;
    if (auto* b = dynamic_cast<Behaviour*>(&c)) {
        Sync(*b);
        // A behaviour that never had Awake gets no OnDestroy either.
        if (b->_awoken) GuardedCall([b] { b->OnDestroy(); }, b);
    }
    if (c._destroyToken) c._destroyToken->Cancel();
    SceneObject* owner = c._owner;
    if (!owner) return;
    auto& list = owner->_components;
    auto it = std::find_if(list.begin(), list.end(), [&](auto& p) { return p.get() == &c; });
    if (it == list.end()) return;
    std::unique_ptr<Component> dead = std::move(*it);
    list.erase(it);
    ++owner->_componentsVersion;
    // Refs turn null at once, while the memory stays valid until the graveyard is flushed.
    dead->_control->object = nullptr;
    Bury(std::move(dead));
}

void SceneManager::DestroyObjectNow(SceneObject& root) {
    if (root.IsDestroyed()) return;
    Scope scope(*this);
    // Hooks may add children to the dying tree; they are torn down in a further round.
    for (;;) {
        Scratch<SceneObject*> tree;
        CollectTree(root, *tree);
        Scratch<Ref<SceneObject>> fresh;
        for (auto* o : *tree) {
            // Objects marked in an earlier round have had their hooks; a round that finds nothing
            // new ends the loop.
            if (o->_destroying) continue;
            o->_destroying = true;
            // The whole tree is marked before any hook runs, so a hook that destroys a member
            // again returns at once.
            for (auto& c : o->_components) c->_destroying = true;
            fresh->emplace_back(o);
        }
        if (fresh->empty()) break;
        // OnDisable runs for all the objects of the round before the first OnDestroy in the next
        // loop.
        for (auto& ref : *fresh) {
            if (auto* o = ref.Get()) {
                Scratch<Ref<Behaviour>> behaviours;
                BehavioursOf(*o, *behaviours);
                for (auto& b : *behaviours) {
                    if (auto* live = b.Get()) Sync(*live);
                }
            }
        }
        for (auto& ref : *fresh) {
            if (auto* o = ref.Get()) {
                Scratch<Ref<Behaviour>> behaviours;
                BehavioursOf(*o, *behaviours);
                for (auto& b : *behaviours) {
                    Behaviour* live = b.Get();
                    if (live && live->_awoken) GuardedCall([live] { live->OnDestroy(); }, live);
                }
            }
        }
    }

    Scratch<SceneObject*> tree;
    CollectTree(root, *tree);
    for (auto* o : *tree) {
        for (auto& c : o->_components) {
            if (c->_destroyToken) c->_destroyToken->Cancel();
        }
    }
    // Cancelling can run code that changes the tree, so it is collected again before it is
    // unlinked.
    tree->clear();
    CollectTree(root, *tree);

    Transform* t = root._transform;
    // Held by Ref and told last, when the tree is gone from its child list.
    Ref<Transform> parent(t->_parent);
    if (t->_parent) {
        auto& siblings = t->_parent->_children;
        siblings.erase(std::find(siblings.begin(), siblings.end(), t));
        t->_parent = nullptr;
        t->InvalidateWorld();
    } else {
        auto& roots = root.Scene()._roots;
        roots.erase(std::find(roots.begin(), roots.end(), &root));
    }
    for (auto* o : *tree) {
        // All Refs into the tree are cleared before the first object is buried, so none can reach
        // a partly removed tree.
        for (auto& c : o->_components) c->_control->object = nullptr;
        o->_control->object = nullptr;
    }
    for (auto* o : *tree) Bury(o->Scene().Release(*o));
    if (auto* p = parent.Get()) NotifyChildrenChanged(p);
}

void SceneManager::Bury(std::unique_ptr<Object> obj) { _graveyard.push_back(std::move(obj)); }

void SceneManager::FlushGraveyard() {
    // Freeing runs destructors, which may bury more.
    while (!_graveyard.empty()) {
        // Swapped, not moved, so that the graveyard keeps a capacity between frames.
        Scratch<std::unique_ptr<Object>> batch;
        batch->swap(_graveyard);
        // Objects buried by these destructors land in _graveyard, not in the batch being cleared,
        // and the loop picks them up.
        batch->clear();
    }
    // Scenes go after the buried objects, so a destructor can still reach the scene its object was
    // in.
    _deadScenes.clear();
}

void SceneManager::ProcessDestroyQueue() {
    {
        Scope scope(*this);
        const double now = Time::ScaledTimeAsDouble();
        // OnDestroy may destroy more; those go in this frame too, within reason.
        for (int round = 0; round < 64; ++round) {
            std::vector<PendingDestroy> due;
            std::vector<PendingDestroy> later;
            // With now at 12, entries due at 10 and 12 are taken and one due at 15 stays. Hooks
            // append to _destroyQueue, so the list walked below does not change.
            for (auto& d : _destroyQueue) (d.due <= now ? due : later).push_back(std::move(d));
            _destroyQueue = std::move(later);
            if (due.empty()) break;
            for (auto& d : due) {
                if (auto* o = d.target.Get()) DestroyNow(*o);
            }
        }
    }
    // Closes the frame after the inner Scope has ended. That Scope could not flush while _inFrame
    // was set, so the flush is done here.
    _inFrame = false;
    if (_depth == 0) FlushGraveyard();
}

void SceneManager::DestroyAll() {
    {
        Scope scope(*this);
        // A snapshot, because hooks can create scenes while this runs.
        std::vector<Scene*> scenes;
        for (auto& s : _scenes) scenes.push_back(s.get());
        if (_persistent) scenes.push_back(_persistent.get());
        for (auto* s : scenes) {
            for (int round = 0; round < 16 && !s->_roots.empty(); ++round) {
                std::vector<Ref<SceneObject>> roots(s->_roots.begin(), s->_roots.end());
                for (auto& r : roots) {
                    if (auto* o = r.Get()) DestroyObjectNow(*o);
                }
            }
        }
        // Cleared after the hooks, which may have queued further requests.
        _destroyQueue.clear();
        _runner.Clear();
        for (auto& s : _scenes) {
            s->_loaded = false;
            _deadScenes.push_back(std::move(s));
        }
        _scenes.clear();
        if (_persistent) {
            _persistent->_loaded = false;
            _deadScenes.push_back(std::move(_persistent));
        }
        // Set directly, so no activeSceneChanged is raised; sceneUnloaded is not raised here
        // either.
        _active = nullptr;
    }
    _inFrame = false;
    if (_depth == 0) FlushGraveyard();
}

// ---- the frame ----

void SceneManager::DispatchStarts() {
    // Stays set after the Scope ends, which is what keeps destroyed objects in memory until
    // ProcessDestroyQueue.
    _inFrame = true;
    Scope scope(*this);
    _runner.RunStarts();
}

void SceneManager::DispatchFixedUpdate() {
    _inFrame = true;
    Scope scope(*this);
    _runner.RunFixedUpdate();
}

void SceneManager::DispatchUpdate() {
    _inFrame = true;
    Scope scope(*this);
    // Runs again here, so behaviours enabled since DispatchStarts, for example in a fixed step,
    // get Start before this frame's Update.
    _runner.RunStarts();
    _runner.RunUpdate();
}

void SceneManager::DispatchLateUpdate() {
    _inFrame = true;
    Scope scope(*this);
    _runner.RunLateUpdate();
}

}  // namespace Engine
