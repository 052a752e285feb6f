#pragma once

#include <concepts>
#include <deque>
#include <optional>
#include <stdexcept>
#include <string>
#include <unordered_map>
#include <vector>

#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>
#include <nlohmann/json.hpp>

#include "Engine/Async/Routine.h"
#include "Engine/Core/Debug.h"
#include "Engine/Core/Object.h"
#include "Engine/Core/Ref.h"
#include "Engine/Core/TypeRegistry.h"
#include "Engine/Scene/Scene.h"
#include "Engine/Scene/SceneManager.h"
#include "Engine/Scene/SceneObject.h"
#include "Engine/Scene/Template.h"
#include "Engine/Scene/Transform.h"
#include "EngineExtensions/Collections/InsertionOrderedMap.h"
#include "EngineExtensions/Collections/KeyText.h"
#include "EngineExtensions/Collections/SerializedDictionary.h"
#include "ObjectPool/IPool.h"
#include "ObjectPool/PoolItem.h"
#include "ObjectPool/PoolableComponent.h"
#include "ObjectPool/RoutineRunner.h"
#include "ObjectPool/SingletonAsset.h"

namespace Brannock::ObjectPool {

// A keyed pool of scene objects, configured by its asset ("ObjectPool/" + the pool's short class
// name) with a template and a pre-pool count per key. Taken objects move to the active scene;
// returned ones are deactivated and parked, first in first out, under the pool's hidden root
// "[" + class name + "]" at (1000, 1000, 0), which survives scene loads. The pool never destroys
// anything.
//
// A concrete pool is a class T deriving Pool<T, TItem, TComponent, TKey>, with TItem an empty
// PoolItem subclass and TComponent an empty PoolableComponent<TKey> subclass (a component). The
// class-wide functions work on T::Instance(); InitPool must run once per run before any of them.
template <class T, class TItem, class TComponent, class TKey>
class Pool : public SingletonAsset<T>, public IPool<TKey> {
    static_assert(std::derived_from<TItem, PoolItem>, "a pool's item class derives from PoolItem");
    static_assert(std::derived_from<TComponent, PoolableComponent<TKey>>,
                  "a pool's component class derives from PoolableComponent of its key type");

public:
    using Item = TItem;
    using Component = TComponent;
    using Key = TKey;

    // The only stored field.
    SerializedDictionary<TKey, TItem> Items;

    // Stored as {"Items": {serialised dictionary}}.
    void FromJson(const nlohmann::json& j) {
        if (auto items = j.find("Items"); items != j.end()) {
            items->get_to(Items);
        } else {
            Items.Clear();
        }
    }

    // ---- class-wide ----

    template <class C>
    static C* Get(const TKey& key) {
        IPool<TKey>& pool = T::Instance();
        return pool.template Get<C>(key);
    }
    // Under parent, keeping the object's local placement.
    template <class C>
    static C* Get(const TKey& key, Engine::Transform* parent) {
        C* c = Get<C>(key);
        if (c) ObjectOf(*c).GetTransform()->SetParent(parent, false);
        return c;
    }
    template <class C>
    static C* Get(const TKey& key, const glm::vec3& position) {
        C* c = Get<C>(key);
        if (c) ObjectOf(*c).GetTransform()->SetPosition(position);
        return c;
    }
    template <class C>
    static C* Get(const TKey& key, const glm::vec3& position, const glm::quat& rotation) {
        C* c = Get<C>(key);
        if (c) {
            auto& t = *ObjectOf(*c).GetTransform();
            t.SetPosition(position);
            t.SetRotation(rotation);
        }
        return c;
    }
    template <class C>
    static C* Get(const TKey& key, const glm::vec3& position, Engine::Transform* parent) {
        C* c = Get<C>(key, parent);
        if (c) ObjectOf(*c).GetTransform()->SetPosition(position);
        return c;
    }
    template <class C>
    static C* Get(const TKey& key, const glm::vec3& position, const glm::quat& rotation, Engine::Transform* parent) {
        C* c = Get<C>(key, parent);
        if (c) {
            auto& t = *ObjectOf(*c).GetTransform();
            t.SetPosition(position);
            t.SetRotation(rotation);
        }
        return c;
    }
    // Into the pool's own scene for shared objects, named like the root object.
    template <class C>
    static C* GetShared(const TKey& key) {
        C* c = Get<C>(key);
        if (!c) return nullptr;
        auto& scenes = Engine::SceneManager::Current();
        Engine::Scene* shared = scenes.GetSceneByHandle(s_sharedObjects);
        if (!shared) throw std::logic_error(Tag() + " The shared-objects scene is gone.");
        scenes.MoveObjectToScene(ObjectOf(*c), *shared);
        return c;
    }

    static void Release(Engine::Component& component) {
        IPool<TKey>& pool = T::Instance();
        pool.Release(component);
    }
    // Releases the object's pool component (every object has a Transform to stand for it).
    static void Release(Engine::SceneObject& sceneObject) { Release(*sceneObject.GetTransform()); }

    // A timed routine (start it on any routine behaviour) that runs the instance's pre-pooling, on
    // the pool's own runner, to its end.
    static Engine::Routine PrePool() {
        T& pool = T::Instance();
        IPool<void>& routines = pool;
        if (RoutineRunner* runner = pool._routineRunner.Get()) {
            co_await runner->StartRoutine(routines.PrePool());
        } else {
            pool.NothingToPrePool();
        }
    }

    // ---- instance ----

    // Builds the runtime tables, the root object and the shared-objects scene. Once per run, before
    // anything else (Get and Release throw std::logic_error before it): a second call in the same
    // run logs an error and changes nothing; in a later run (a new host) it starts afresh.
    void InitPool() {
        if (_rootNode) {
            Engine::Debug::LogError(Tag() + " InitPool was already called.");
            return;
        }
        _pooledObjects.clear();
        _madeObjects.clear();
        _templatesToPool.emplace();
        for (const auto& [key, item] : Items) {
            if (!item.Template) continue;
            _templatesToPool->TryAdd(key, item);
            _pooledObjects[key];
            _madeObjects[key];
        }
        const std::string name = Tag();
        Engine::SceneObject* root = Engine::SceneObject::Create(name);
        root->GetTransform()->SetPosition(glm::vec3(1000, 1000, 0));
        _routineRunner = root->AddComponent<RoutineRunner>();
        Engine::Object::DontDestroyOnLoad(root);
        _rootNode = root->GetTransform();
        s_sharedObjects = Engine::SceneManager::Current().CreateScene(name).Handle();
    }

    // The parked objects of a key, oldest first; null for a key the pool does not know.
    const std::deque<Engine::Ref<TComponent>>* PooledObjects(const TKey& key) const {
        auto it = _pooledObjects.find(key);
        return it == _pooledObjects.end() ? nullptr : &it->second;
    }
    // Every copy made for a key, parked or handed out, in the order made (a copy destroyed since
    // reads as null); null for a key the pool does not know.
    const std::vector<Engine::Ref<TComponent>>* MadeObjects(const TKey& key) const {
        auto it = _madeObjects.find(key);
        return it == _madeObjects.end() ? nullptr : &it->second;
    }
    // The configured keys with a template, in the asset's order; null before InitPool.
    const InsertionOrderedMap<TKey, TItem>* TemplatesToPool() const {
        return _templatesToPool ? &*_templatesToPool : nullptr;
    }
    Engine::Transform* RootNode() const { return _rootNode.Get(); }
    static int SharedObjectsScene() { return s_sharedObjects; }

protected:
    Pool() = default;

    // Makes a parked copy of the template under the root; it is not queued.
    TComponent* CreateObject(const Engine::Template& original, const TKey& key) {
        Engine::SceneObject* copy = original.Instantiate(_rootNode.Get(), false);
        if (!copy)
            throw std::runtime_error(Tag() + " The copy for key " + KeyText(key) +
                                     " was destroyed while it was made.");
        TComponent* component = copy->AddComponent<TComponent>();
        component->Create(key, true);
        _madeObjects[key].push_back(component);
        return component;
    }

    // A routine that makes the key's Count copies, one per frame, queueing each.
    Engine::Routine CreateObjects(TKey key) {
        const TItem* item = _templatesToPool ? _templatesToPool->Find(key) : nullptr;
        if (!item || !item->Template) co_return;
        const auto original = item->Template;
        const uint32_t count = item->Count;
        for (uint32_t i = 0; i < count; ++i) {
            TComponent* made = CreateObject(*original, key);
            _pooledObjects[key].push_back(made);
            co_await Engine::WaitForNextFrame{};
        }
    }

    // Every key fills at the same time on the pool's runner; ends when the last key is full.
    Engine::Routine RunPrePool() override {
        if (!Initialised() || _templatesToPool->Empty() || !_routineRunner) {
            NothingToPrePool();
            co_return;
        }
        std::vector<Engine::RoutineHandle> routines;
        routines.reserve(static_cast<std::size_t>(Items.Count()));
        for (const auto& entry : *_templatesToPool) {
            routines.push_back(_routineRunner->StartRoutine(CreateObjects(entry.first)));
        }
        for (const auto& routine : routines) co_await routine;
    }

    Engine::SceneObject* Take(const TKey& key, const typename IPool<TKey>::Accepts& accepts,
                              const std::string& wanted) override {
        RequireInit();
        const TItem* item = _templatesToPool->Find(key);
        if (!item) {
            Engine::Debug::LogError(Tag() + " Key " + KeyText(key) + " not found.");
            return nullptr;
        }
        auto& queue = _pooledObjects[key];
        TComponent* component = nullptr;
        const bool parked = !queue.empty();
        if (parked) {
            component = &*queue.front();
            queue.pop_front();
        } else {
            component = CreateObject(*item->Template, key);
        }
        Engine::SceneObject& object = *component->GetSceneObject();
        if (!accepts(object)) {
            // Not handed out: the object stays parked, an old one at the head of its queue.
            if (parked) {
                queue.push_front(component);
            } else {
                queue.push_back(component);
            }
            Engine::Debug::LogError(Tag() + " Object with key " + KeyText(key) + " has no " + wanted +
                                        "; it stays in the pool.",
                                    &object);
            return nullptr;
        }
        object.GetTransform()->SetParent(nullptr, false);
        auto& scenes = Engine::SceneManager::Current();
        scenes.MoveObjectToScene(object, *scenes.GetActiveScene());
        component->Received();
        return &object;
    }

    void ReleaseObject(Engine::Component& given) override {
        RequireInit();
        Engine::SceneObject& object = *given.GetSceneObject();
        TComponent* component = object.template GetComponent<TComponent>();
        auto queue = component ? _pooledObjects.find(component->Key()) : _pooledObjects.end();
        if (queue == _pooledObjects.end()) {
            Engine::Debug::LogError(Tag() + " Object " + object.Name() + " was not made by this pool.",
                                    &object);
            return;
        }
        if (component->InPool()) {
            Engine::Debug::LogWarning(
                Tag() + " Object with key " + KeyText(component->Key()) + ", already released.", &object);
            return;
        }
        component->Released();
        Engine::Transform& t = *object.GetTransform();
        t.SetParent(_rootNode.Get(), false);
        t.SetLocalPosition(glm::vec3(0));
        queue->second.push_back(component);
    }

private:
    static std::string ClassName() { return Engine::TypeRegistry::NameOf<T>(); }
    // "[" + the class name + "]", the start of the pool's messages and its root's name. Built by
    // appends: a literal before a short temporary string, inlined, trips GCC's overlap warning.
    static std::string Tag() {
        std::string tag = "[";
        tag += ClassName();
        tag += ']';
        return tag;
    }
    void NothingToPrePool() const { Engine::Debug::LogWarning(Tag() + " Nothing to pre pool."); }

    template <class C>
    static Engine::SceneObject& ObjectOf(C& component) {
        const Engine::Object* object = Engine::detail::AsObject(&component);
        const auto* asComponent = dynamic_cast<const Engine::Component*>(object);
        if (!asComponent) throw std::invalid_argument(Tag() + " A pooled component is not a component.");
        return *asComponent->GetSceneObject();
    }

    // The runtime state belongs to the run (host) that built it: its root dies with that run.
    bool Initialised() const { return _templatesToPool.has_value() && _rootNode; }
    void RequireInit() const {
        if (!Initialised())
            throw std::logic_error(Tag() + " The pool is not initialised; call InitPool first.");
    }

    std::unordered_map<TKey, std::deque<Engine::Ref<TComponent>>> _pooledObjects;
    std::unordered_map<TKey, std::vector<Engine::Ref<TComponent>>> _madeObjects;
    std::optional<InsertionOrderedMap<TKey, TItem>> _templatesToPool;
    Engine::Ref<Engine::Transform> _rootNode;
    Engine::Ref<RoutineRunner> _routineRunner;
    static inline int s_sharedObjects = 0;
};

}  // namespace Brannock::ObjectPool
