/*
 * Hands out UI elements by type and parks them on release instead of destroying them. FromJson
 * fills the template list, EnsureTable turns it on first use into a table keyed by the exact
 * component type, and queues hold parked elements under the same kind of key. GetOf resolves the
 * requested type, then takes the oldest live parked element or copies the template; ReleaseElement
 * puts an element back under a root that outlives scenes. PrePool fills the queues ahead of
 * demand. OnCreate runs once per copy, OnReceived and OnReleased at each handover.
 */
#include "UIFramework/Recycler/Recycler.h"

#include <stdexcept>

#include <nlohmann/json.hpp>

#include "Engine/Async/Tasks.h"
#include "Engine/Core/Debug.h"
#include "Engine/Core/JsonNumber.h"
#include "Engine/Core/Object.h"
#include "Engine/Core/TypeRegistry.h"
#include "Engine/Host/Host.h"
#include "Engine/Physics/BoxCollider2D.h"
#include "Engine/Scene/Resources.h"
#include "Engine/Scene/Transform.h"
#include "UIFramework/Element/TouchableElement.h"
#include "UIFramework/Recycler/Blocker.h"

namespace Brannock::UI {

namespace {

std::string TypeName(std::type_index type) { return Engine::TypeRegistry::NameOf(type); }

}  // namespace

// ---- Recyclable ----

Engine::SceneObject* Recycler::Recyclable::Template() {
    // The flag goes up before the build, so a path that can't be loaded is tried and logged once;
    // later calls just return null.
    if (!_built && !_templatePath.empty()) {
        _built = true;
        _template = Engine::Ref<Engine::SceneObject>(Instance().BuildTemplate(_templatePath));
    }
    return _template.Get();
}

void Recycler::Recyclable::SetTemplate(Engine::SceneObject* templateObject) {
    // Counts as built and drops the path, so Template returns this object and loads nothing.
    _built = true;
    _templatePath.clear();
    _template = Engine::Ref<Engine::SceneObject>(templateObject);
}

// ---- RecyclableComponent ----

void Recycler::RecyclableComponent::OnCreate(Engine::RemoteContent::ResourceLocationPtr location) {
    _resourceLocation = std::move(location);
    auto* recyclable = GetSceneObject()->GetComponent<IRecyclable>();
    if (!recyclable) return;
    // The creation hook is called here and not kept. The other two interfaces are cached, so
    // receiving and releasing need no lookup or cast.
    if (auto* creatable = dynamic_cast<ICreatable*>(recyclable)) creatable->OnCreate();
    _receivable = dynamic_cast<IReceivable*>(recyclable);
    _releasable = dynamic_cast<IReleasable*>(recyclable);
}

void Recycler::RecyclableComponent::OnReceive() {
    if (_receivable) _receivable->OnReceived();
}

void Recycler::RecyclableComponent::OnRelease() {
    if (_releasable) _releasable->OnReleased();
}

// ---- the asset ----

Recycler::~Recycler() = default;

// Appends the listed entries. A missing list is accepted as empty, while a wrong shape throws. An
// entry with an absent or null Template is kept with an empty path; it yields no template, so the
// table and the pre-pool skip it.
void Recycler::FromJson(const nlohmann::json& json) {
    if (!json.is_object()) throw std::invalid_argument("expected an object with _recyclelables");
    auto it = json.find("_recyclelables");
    if (it == json.end()) return;
    if (!it->is_array()) throw std::invalid_argument("_recyclelables must be a list");
    for (const auto& item : *it) {
        if (!item.is_object()) throw std::invalid_argument("each recyclable must be an object");
        Recyclable entry;
        entry.Count = Engine::JsonNumber::Read(item, "Count", entry.Count);
        if (auto t = item.find("Template"); t != item.end() && !t->is_null()) {
            if (!t->is_string()) throw std::invalid_argument("a recyclable's Template must be a resource path");
            entry._templatePath = t->get<std::string>();
        }
        _recyclelables.push_back(std::move(entry));
    }
}

void Recycler::DescribeType(TypeBuilder<Recycler>& type) {
    type.Base<BaseConfig<Recycler>>().Attribute<ConfigAttribute>("UI");
}

void Recycler::Reset() {
    // Lets PrePool run again after a reset; in any other state it refuses.
    _state = State::None;
    BaseConfig<Recycler>::Reset();
}

void Recycler::Install(Engine::Host& host) {
    // Adding the blocker also builds the table, so the listed templates are loaded at this phase
    // unless an earlier request did it.
    host.AddStartupHook(Engine::StartupPhase::AfterFirstScene, [] { Instance().AddBlockerTemplate(); });
}

std::vector<Recycler::Recyclable>& Recycler::Recyclables() { return Instance()._recyclelables; }

// ---- root and templates ----

Engine::Transform* Recycler::Root() {
    Recycler& self = Instance();
    // Made on first use, and again if the ref has gone empty.
    if (!self._root) {
        auto* root = Engine::SceneObject::Create("Recycler");
        root->GetTransform()->SetPosition({1000, 1000, 0});
        // Parked elements are children of this object, so they outlive a scene change with it.
        Engine::Object::DontDestroyOnLoad(root);
        self._root = Engine::Ref<Engine::SceneObject>(root);
    }
    return self._root->GetTransform();
}

// Templates read from resources live as inactive objects under an inactive holder, so that
// building them wakes nothing and their own active flag is what copies get.
Engine::SceneObject* Recycler::BuildTemplate(const std::string& path) {
    auto asset = Engine::Resources::Load<Engine::Template>(path);
    if (!asset) {
        Engine::Debug::LogError("[Recycler] The template '" + path + "' couldn't be loaded");
        return nullptr;
    }
    if (!_templateHolder) {
        auto* holder = Engine::SceneObject::Create("Templates", Root());
        holder->SetActive(false);
        _templateHolder = Engine::Ref<Engine::SceneObject>(holder);
    }
    Engine::SceneObject* made = asset->Instantiate(_templateHolder->GetTransform(), false);
    if (!made) return nullptr;
    std::string name = made->Name();
    // Strips the suffix, so "Panel(Clone)" becomes "Panel" and copies are later named "Panel
    // [Recyclable]".
    if (const std::string clone = "(Clone)"; name.size() >= clone.size() && name.ends_with(clone))
        name.erase(name.size() - clone.size());
    made->SetName(name);
    return made;
}

// Takes a snapshot of the list on the first call. Entries that Add or Trim change afterwards do
// not alter the table.
void Recycler::EnsureTable() {
    if (_tableBuilt) return;
    _tableBuilt = true;
    _table.reserve(_recyclelables.size());
    for (Recyclable& entry : _recyclelables) {
        Engine::SceneObject* templateObject = entry.Template();
        if (!templateObject) continue;
        auto* recyclable = templateObject->GetComponent<IRecyclable>();
        if (!recyclable) {
            Engine::Debug::LogError("Missing IRecyclable component on " + templateObject->Name());
            continue;
        }
        auto* component = dynamic_cast<Engine::Component*>(recyclable);
        // The key is the most derived type, so templates of a base class and of its subclass get
        // separate entries.
        const std::type_index type(typeid(*component));
        // Two templates of one exact type would share a key and a queue, so the second is refused
        // with an exception.
        if (_tableIndex.contains(type))
            throw std::invalid_argument("An item with the same key has already been added. Key: " + TypeName(type));
        // The index is the place the next push_back fills, so these two statements must stay
        // together and in this order.
        _tableIndex.emplace(type, _table.size());
        _table.push_back(Entry{type, Engine::Ref<Engine::SceneObject>(templateObject),
                               Engine::Ref<Engine::Component>(component)});
    }
}

void Recycler::AddBlockerTemplate() {
    // The table has to exist before the check below, so that a Blocker template from the list
    // takes precedence over the built-in one.
    EnsureTable();
    const std::type_index type(typeid(Blocker));
    if (_tableIndex.contains(type)) return;
    // Built inactive: the blocker activates itself when shown.
    auto* templateObject = Engine::SceneObject::Create("Blocker", Root());
    templateObject->SetActive(false);
    templateObject->GetTransform()->SetLocalPosition({0, 0, 0});
    // The collider is what stops the pointer; the touchable element keeps it on the rect.
    templateObject->AddComponent<Engine::BoxCollider2D>();
    templateObject->AddComponent<TouchableElement>();
    auto* blocker = templateObject->AddComponent<Blocker>();
    _tableIndex.emplace(type, _table.size());
    _table.push_back(Entry{type, Engine::Ref<Engine::SceneObject>(templateObject),
                           Engine::Ref<Engine::Component>(static_cast<Engine::Component*>(blocker))});
}

std::deque<Engine::Ref<Element>>& Recycler::QueueOf(std::type_index type) { return _queues[type]; }

// Matches the exact type, unlike a GetComponent lookup by base or interface; null when the object
// has no such component.
Engine::Component* Recycler::ComponentOfType(const Engine::SceneObject& object, std::type_index type) {
    for (auto* c : object.GetComponents<Engine::Component>()) {
        if (std::type_index(typeid(*c)) == type) return c;
    }
    return nullptr;
}

void Recycler::TellCreated(Engine::SceneObject& object) {
    // An object without an IRecyclable gives null, which the cast passes on, so nothing is told.
    if (auto* creatable = dynamic_cast<ICreatable*>(object.GetComponent<IRecyclable>())) creatable->OnCreate();
}

void Recycler::TellReceived(Engine::Component& component) {
    if (auto* receivable = dynamic_cast<IReceivable*>(&component)) receivable->OnReceived();
}

// ---- Get and Release ----

std::type_index Recycler::Resolve(std::type_index requested, IsA isA) {
    // An exact entry wins. Otherwise the first entry in table order whose component passes isA is
    // used, so with two templates derived from the requested base, the one listed earlier is
    // picked.
    if (_tableIndex.contains(requested)) return requested;
    auto cached = _inheritedTypes.find(requested);
    if (cached == _inheritedTypes.end()) {
        std::optional<std::type_index> found;
        for (const Entry& entry : _table) {
            // An entry whose template component is gone can't be tested and is passed over.
            if (entry.type == requested || !entry.recyclable) continue;
            if (isA(*entry.recyclable)) {
                found = entry.type;
                break;
            }
        }
        // A miss is stored too, as an empty optional, which saves scanning the table again for the
        // same request.
        cached = _inheritedTypes.emplace(requested, found).first;
    }
    // On a miss the requested type itself comes back: GetOf can still serve elements parked under
    // it, and otherwise logs that there is no template.
    return cached->second.value_or(requested);
}

Engine::Component* Recycler::GetOf(std::type_index requested, IsA isA) {
    EnsureTable();
    // Resolved before the queue is chosen, because elements are parked under their concrete type
    // and not under the base a caller may ask for.
    const std::type_index type = Resolve(requested, isA);
    auto& queue = QueueOf(type);
    while (!queue.empty()) {
        Engine::Ref<Element> parked = queue.front();
        queue.pop_front();
        if (!parked) continue;  // destroyed while parked
        Engine::SceneObject* object = parked->GetSceneObject();
        // A reused element leaves the recycler's root and has no parent until the caller gives it
        // one.
        object->GetTransform()->SetParent(nullptr, true);
        object->GetTransform()->SetLocalScale({1, 1, 1});
        Engine::Component* component = ComponentOfType(*object, type);
        // Activated before the hook, so OnReceived runs on an active object.
        object->SetActive(true);
        if (component) TellReceived(*component);
        return component;
    }
    auto index = _tableIndex.find(type);
    Engine::SceneObject* templateObject = index == _tableIndex.end() ? nullptr : _table[index->second].templateObject.Get();
    if (!templateObject) {
        Engine::Debug::LogError("[Recycler] Hasn't blueprint with type of " + TypeName(type));
        return nullptr;
    }
    // Unlike a reused element, a new copy stays under the root and keeps the template's own active
    // flag; a copy of an inactive template is for the caller to activate.
    Engine::SceneObject* copy = Engine::Object::Instantiate(*templateObject, Root(), true);
    if (!copy) return nullptr;
    copy->SetName(templateObject->Name() + " [Recyclable]");
    // Creation is told before receipt, so OnReceived can rely on what OnCreate set up.
    TellCreated(*copy);
    Engine::Component* component = ComponentOfType(*copy, type);
    if (component) TellReceived(*component);
    return component;
}

// Works as GetOf does, but copies the object of the given component and never looks at the table.
// Parked elements are matched by type alone, so the one returned may have been copied from a
// different source.
Engine::Component* Recycler::GetFromSource(std::type_index type, const Engine::Component& source) {
    auto& queue = QueueOf(type);
    while (!queue.empty()) {
        Engine::Ref<Element> parked = queue.front();
        queue.pop_front();
        if (!parked) continue;
        Engine::SceneObject* object = parked->GetSceneObject();
        object->GetTransform()->SetParent(nullptr, true);
        object->GetTransform()->SetLocalScale({1, 1, 1});
        Engine::Component* component = ComponentOfType(*object, type);
        object->SetActive(true);
        if (component) TellReceived(*component);
        return component;
    }
    Engine::SceneObject* copy = Engine::Object::Instantiate(*source.GetSceneObject(), Root(), true);
    if (!copy) return nullptr;
    // Switched on explicitly, so an inactive source still gives an active element, and before
    // OnCreate is called.
    copy->SetActive(true);
    copy->SetName(source.GetSceneObject()->Name() + " [Recyclable]");
    TellCreated(*copy);
    Engine::Component* component = ComponentOfType(*copy, type);
    if (component) TellReceived(*component);
    return component;
}

void Recycler::ReleaseElement(Element& element) {
    // The runtime type is the key, so releasing through a base reference still finds the concrete
    // type's queue.
    auto& queue = QueueOf(std::type_index(typeid(element)));
    Engine::SceneObject* object = element.GetSceneObject();
    object->GetTransform()->SetParent(Root(), true);
    object->GetTransform()->SetLocalPosition({0, 0, 0});
    // Told while the object is not yet deactivated here, and before it can be handed out again.
    if (auto* releasable = dynamic_cast<IReleasable*>(&element)) releasable->OnReleased();
    // Callers must release an element once per handout: the queue is not searched for an element
    // that is already parked.
    queue.push_back(Engine::Ref<Element>(&element));
    object->SetActive(false);
}

// ---- pre-pooling ----

bool Recycler::PrePoolCopy(Engine::SceneObject& templateObject) {
    // The result matters to the routine overload, which waits a frame on true. False means the
    // recyclable was no Element and its copy was destroyed.
    Engine::SceneObject* copy = Engine::Object::Instantiate(templateObject);
    if (!copy) return true;
    auto* recyclable = copy->GetComponent<IRecyclable>();
    // The queues hold Element refs, so a recyclable of another kind can't be parked.
    auto* element = dynamic_cast<Element*>(recyclable);
    if (!element) {
        Engine::Debug::LogError("[Recycler] SceneNode is not Element: " + copy->Name());
        Engine::Object::Destroy(copy);
        return false;
    }
    Engine::Transform* node = copy->GetTransform();
    const glm::vec3 p = node->Position();
    node->SetPosition({1000, 1000, p.z});
    // Told now, so taking this copy from the queue later brings OnReceived alone.
    TellCreated(*copy);
    node->SetParent(Root(), true);
    copy->SetName(templateObject.Name() + " [Recyclable]");
    copy->SetActive(false);
    // Same key as in ReleaseElement, so pre-pooled and released elements share one queue.
    QueueOf(std::type_index(typeid(*element))).push_back(Engine::Ref<Element>(element));
    return true;
}

namespace {

const char* StateName(Recycler::State state) {
    switch (state) {
        case Recycler::State::None: return "None";
        case Recycler::State::Initialization: return "Initialization";
        case Recycler::State::Initialized: return "Initialized";
    }
    return "None";
}

}  // namespace

Engine::Task<void> Recycler::PrePool() {
    Recycler& self = Instance();
    if (self._state != State::None) {
        Engine::Debug::LogWarning(std::string("[Recycler] Not necessary many call, current state is ") +
                                  StateName(self._state));
        co_return;
    }
    // Set before the first suspension, so a second call made while this one waits is refused.
    self._state = State::Initialization;
    int processed = 0;
    // The list is fetched and indexed anew on each pass because it can change while the coroutine
    // is suspended; a reference held across the wait could dangle.
    for (std::size_t i = 0; i < Instance()._recyclelables.size(); ++i) {
        Recyclable& entry = Instance()._recyclelables[i];
        if (!entry.Template()) continue;
        const int32_t count = entry.Count;
        for (int32_t n = 0; n < count; ++n) {
            Engine::SceneObject* templateObject = Instance()._recyclelables[i].Template();
            if (!templateObject) {
                Engine::Debug::LogError("[Recycler] Some game object is missing");
                break;
            }
            Instance().PrePoolCopy(*templateObject);
        }
        // Waits after every third entry that has a template, whatever its Count: seven such
        // entries wait after the third and the sixth.
        if (++processed % 3 == 0) co_await Engine::Tasks::NextFrame();
    }
    Instance()._state = State::Initialized;
}

// The slower variant: it waits a frame after each copy, so an entry with Count 5 is spread over
// five frames. Both variants share the state, so whichever starts first shuts out the other.
Engine::Routine Recycler::PrePool(std::function<void()> complete) {
    Recycler& self = Instance();
    if (self._state != State::None) {
        Engine::Debug::LogWarning(std::string("[Recycler] Not necessary many call, current state is ") +
                                  StateName(self._state));
        // A refused call ends here and does not call complete.
        co_return;
    }
    self._state = State::Initialization;
    for (std::size_t i = 0; i < Instance()._recyclelables.size(); ++i) {
        if (!Instance()._recyclelables[i].Template()) continue;
        const int32_t count = Instance()._recyclelables[i].Count;
        for (int32_t n = 0; n < count; ++n) {
            Engine::SceneObject* templateObject = Instance()._recyclelables[i].Template();
            if (!templateObject) {
                Engine::Debug::LogError("[Recycler] Some game object is missing");
                break;
            }
            if (Instance().PrePoolCopy(*templateObject)) co_await Engine::WaitForNextFrame{};
        }
    }
    // Set before the callback, which therefore sees the finished state.
    Instance()._state = State::Initialized;
    if (complete) complete();
}

// ---- list edits ----

void Recycler::Add(Engine::SceneObject* templateObject, std::type_index type) {
    auto& list = Recyclables();
    // Leaves the list alone if an entry already has this exact type. Asking each entry for its
    // template builds those still known just by path.
    for (Recyclable& entry : list) {
        Engine::SceneObject* t = entry.Template();
        if (!t) continue;
        auto* recyclable = dynamic_cast<Engine::Component*>(t->GetComponent<IRecyclable>());
        if (recyclable && std::type_index(typeid(*recyclable)) == type) return;
    }
    Recyclable entry;
    entry.SetTemplate(templateObject);
    list.push_back(std::move(entry));
}

void Recycler::Trim() {
    auto& list = Recyclables();
    // Drops entries with no template, whether the path was empty, the load failed or the object is
    // gone. Entries not built yet are built by this test and kept if that works.
    std::erase_if(list, [](Recyclable& entry) { return entry.Template() == nullptr; });
}

}  // namespace Brannock::UI
