#pragma once

#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "AssetManager/Assets.h"
#include "AssetManager/ResourceLocations.h"
#include "Engine/Async/Routine.h"
#include "Engine/Async/Task.h"
#include "Engine/Core/Ref.h"
#include "Engine/RemoteContent/AssetReference.h"
#include "Engine/RemoteContent/ContentSystem.h"
#include "Engine/Scene/Behaviour.h"
#include "Engine/Scene/SceneObject.h"
#include "Engine/Scene/Template.h"
#include "UIFramework/Configs/BaseConfig.h"
#include "UIFramework/Element/Element.h"
#include "UIFramework/Recycler/ICreatable.h"
#include "UIFramework/Recycler/IReceivable.h"
#include "UIFramework/Recycler/IRecyclable.h"
#include "UIFramework/Recycler/IReleasable.h"

namespace Engine {
class Host;
class Transform;
}  // namespace Engine

namespace Brannock::UI {

// The pool of UI elements keyed by the exact type of their IRecyclable component, the config
// asset "UI/Recycler":
//   { "_recyclelables": [ { "Count": 2, "Template": "UI/Templates/Blocker" }, ... ] }
// (a template is a template resource path). Given-back elements are parked inactive under one
// hidden root and handed out again; a request for a base type goes to the first registered
// template deriving from it. Elements made from remote content are not pooled: they are destroyed
// on release. Main thread only.
class Recycler final : public BaseConfig<Recycler> {
public:
    enum class State { None = 0, Initialization = 1, Initialized = 2 };

    // One template with its pre-pool count. A template listed as a resource path is built once,
    // inactive, under the root's template holder the first time it is asked for.
    class Recyclable {
    public:
        int32_t Count = 1;

        // Null when missing (never set, unreadable or destroyed).
        Engine::SceneObject* Template();
        void SetTemplate(Engine::SceneObject* templateObject);
        const std::string& TemplatePath() const { return _templatePath; }

    private:
        friend class Recycler;
        std::string _templatePath;
        bool _built = false;
        Engine::Ref<Engine::SceneObject> _template;
    };

    // Put on elements made from remote content: remembers where they came from and forwards the
    // recycler's calls to their IRecyclable component.
    class RecyclableComponent final : public Engine::Behaviour {
        ENGINE_COMPONENT(RecyclableComponent)

    public:
        RecyclableComponent() = default;
        RecyclableComponent(const RecyclableComponent&) = default;

        const Engine::RemoteContent::ResourceLocationPtr& ResourceLocation() const { return _resourceLocation; }
        void SetResourceLocation(Engine::RemoteContent::ResourceLocationPtr location) {
            _resourceLocation = std::move(location);
        }

        void OnCreate(Engine::RemoteContent::ResourceLocationPtr location);
        void OnReceive();
        void OnRelease();

    private:
        Engine::RemoteContent::ResourceLocationPtr _resourceLocation;
        IReceivable* _receivable = nullptr;
        IReleasable* _releasable = nullptr;
    };

    Recycler() = default;
    ~Recycler() override;

    // Registers the start-up hook that adds the generated "Blocker" template once the first scene
    // has loaded (when the list has none). Call once per host, before it boots.
    static void Install(Engine::Host& host);

    static std::vector<Recyclable>& Recyclables();

    // The element's component of type T, or null (logged) when nothing serves T.
    template <class T>
    static T* Get();
    // An element made from source (a template component), pooled under T.
    template <class T>
    static T* Get(const T& source);
    // Gives a pooled element back; null is ignored.
    template <class T>
    static void Release(T* element);
    // The same, then empties the caller's reference.
    template <class T>
    static void Release(Engine::Ref<T>& element);

    // Creates every pre-pool copy, three templates per frame.
    static Engine::Task<void> PrePool();
    // Creates every pre-pool copy, one per frame, then calls complete; start it on a
    // RoutineBehaviour.
    static Engine::Routine PrePool(std::function<void()> complete);

    // Appends (count 1) unless a template of exactly that component type is listed.
    static void Add(Engine::SceneObject* templateObject, std::type_index type);
    // Drops the entries whose template is missing.
    static void Trim();

    static State CurrentState() { return Instance()._state; }

    // ---- remote content: made by the asset facade, destroyed on release ----

    template <class T>
    static Engine::Task<T*> Get(const std::string& address);
    template <class T>
    static Engine::Task<T*> Get(const Engine::RemoteContent::AssetReference& reference);
    template <class T>
    static Engine::Task<T*> Get(const Engine::RemoteContent::ResourceLocationPtr& location);
    template <class T>
    static Engine::Task<T*> GetAsync(const Engine::RemoteContent::ResourceLocationPtr& location) {
        return Get<T>(location);
    }
    // With the location already resolved (ResourceLocations::Get).
    template <class T>
    static Engine::Task<T*> GetAsync(const std::string& address);
    template <class T>
    static Engine::Task<T*> GetAsync(const Engine::RemoteContent::AssetReference& reference);
    // Tells the element it is released, then releases it as an instance of the content system
    // (which destroys it and lets go of its asset); a copy that the content system does not
    // track is just destroyed. unload has no effect. Always answers null.
    template <class T>
    static T* Release(T* element, bool unload);

    // The asset's reader: { "_recyclelables": [ { "Count": n, "Template": "path" } ] }.
    void FromJson(const nlohmann::json& json);
    static void DescribeType(TypeBuilder<Recycler>& type);
    void OnInit() override { _state = State::None; }
    void Reset() override;

    // The parking root "Recycler" (made again when it was destroyed).
    static Engine::Transform* Root();

private:
    using IsA = bool (*)(const Engine::Component&);
    struct Entry {
        std::type_index type;
        Engine::Ref<Engine::SceneObject> templateObject;
        Engine::Ref<Engine::Component> recyclable;
    };

    template <class T>
    static bool IsT(const Engine::Component& c) {
        return dynamic_cast<const T*>(&c) != nullptr;
    }

    Engine::Component* GetOf(std::type_index type, IsA isA);
    Engine::Component* GetFromSource(std::type_index type, const Engine::Component& source);
    void ReleaseElement(Element& element);
    std::type_index Resolve(std::type_index requested, IsA isA);
    void EnsureTable();
    void AddBlockerTemplate();
    Engine::SceneObject* BuildTemplate(const std::string& path);
    std::deque<Engine::Ref<Element>>& QueueOf(std::type_index type);
    // Makes one parked copy of the template; false when the template was gone.
    bool PrePoolCopy(Engine::SceneObject& templateObject);
    static Engine::Component* ComponentOfType(const Engine::SceneObject& object, std::type_index type);
    static void TellCreated(Engine::SceneObject& object);
    static void TellReceived(Engine::Component& component);

    std::vector<Recyclable> _recyclelables;
    std::unordered_map<std::type_index, std::deque<Engine::Ref<Element>>> _queues;
    std::unordered_map<std::type_index, std::optional<std::type_index>> _inheritedTypes;
    bool _tableBuilt = false;
    std::vector<Entry> _table;
    std::unordered_map<std::type_index, std::size_t> _tableIndex;
    Engine::Ref<Engine::SceneObject> _root;
    Engine::Ref<Engine::SceneObject> _templateHolder;
    State _state = State::None;
};

template <class T>
T* Recycler::Get() {
    return dynamic_cast<T*>(Instance().GetOf(std::type_index(typeid(T)), &IsT<T>));
}

template <class T>
T* Recycler::Get(const T& source) {
    return dynamic_cast<T*>(Instance().GetFromSource(std::type_index(typeid(T)), source));
}

template <class T>
void Recycler::Release(T* element) {
    if (!element) return;
    auto* asElement = dynamic_cast<Element*>(static_cast<Engine::Component*>(element));
    if (!asElement) throw std::invalid_argument("[Recycler] Only elements can be released: " + element->Name());
    Instance().ReleaseElement(*asElement);
}

template <class T>
void Recycler::Release(Engine::Ref<T>& element) {
    Release(element.Get());
    element = Engine::Ref<T>();
}

template <class T>
Engine::Task<T*> Recycler::Get(const std::string& address) {
    auto location = co_await AssetManagement::ResourceLocations::GetAsync(AssetManagement::LocationKey(address));
    co_return co_await Get<T>(location);
}

template <class T>
Engine::Task<T*> Recycler::Get(const Engine::RemoteContent::AssetReference& reference) {
    auto location = co_await AssetManagement::ResourceLocations::GetAsync(AssetManagement::LocationKey(reference));
    co_return co_await Get<T>(location);
}

template <class T>
Engine::Task<T*> Recycler::Get(const Engine::RemoteContent::ResourceLocationPtr& location) {
    Engine::RemoteContent::ResourceLocationPtr kept = location;
    T* made = co_await AssetManagement::Assets::InstantiateAsync<T>(kept);
    if (!made) co_return nullptr;
    auto* recyclable = made->GetSceneObject()->template AddComponent<RecyclableComponent>();
    recyclable->OnCreate(kept);
    recyclable->OnReceive();
    co_return made;
}

template <class T>
Engine::Task<T*> Recycler::GetAsync(const std::string& address) {
    return Get<T>(AssetManagement::ResourceLocations::Get(address));
}

template <class T>
Engine::Task<T*> Recycler::GetAsync(const Engine::RemoteContent::AssetReference& reference) {
    return Get<T>(AssetManagement::ResourceLocations::Get(reference));
}

template <class T>
T* Recycler::Release(T* element, bool /*unload*/) {
    if (!element) return nullptr;
    Engine::SceneObject* object = element->GetSceneObject();
    if (auto* recyclable = object->template GetComponent<RecyclableComponent>()) recyclable->OnRelease();
    if (!Engine::RemoteContent::ContentSystem::ReleaseInstance(object)) Engine::Object::Destroy(object);
    return nullptr;
}

}  // namespace Brannock::UI
