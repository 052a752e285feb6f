#pragma once

#include <string>
#include <string_view>
#include <utility>

#include "Engine/Core/Ref.h"
#include "Engine/Core/TypeRegistry.h"
#include "Engine/Scene/Behaviour.h"
#include "Engine/Scene/SceneObject.h"
#include "EngineExtensions/Collections/KeyText.h"
#include "ObjectPool/IPoolable.h"

namespace Brannock::ObjectPool {

// Put on every object a pool makes: remembers its key and whether it is parked, and tells the
// object's components when it is made, taken and returned. Each pool derives its own class.
template <class TKey>
class PoolableComponent : public Engine::Behaviour {
public:
    const TKey& Key() const { return _key; }
    void SetKey(TKey key) { _key = std::move(key); }
    bool InPool() const { return _inPool; }
    void SetInPool(bool inPool) { _inPool = inPool; }

    // Called by the pool once, on the new copy.
    void Create(const TKey& key, bool inPool) {
        _inPool = inPool;
        _key = key;
        Engine::SceneObject& object = *GetSceneObject();
        object.SetActive(!inPool);
        if (auto* creatable = object.GetComponent<ICreatable>()) creatable->OnCreated();
        _receivable = object.GetComponent<IReceivable>();
        _releasable = object.GetComponent<IReleasable>();
        object.SetName(WithoutCloneSuffix(object.Name()) + "[" + Engine::TypeRegistry::NameOf(*this) + "] [" +
                       KeyText(key) + "]");
        OnCreate();
    }

    // The object is taken: active before its components are told.
    void Received() {
        _inPool = false;
        GetSceneObject()->SetActive(true);
        if (auto* receivable = _receivable.Get()) receivable->OnReceived();
        OnReceived();
    }

    // The object is returned: its components are told while it is still active.
    void Released() {
        _inPool = true;
        if (auto* releasable = _releasable.Get()) releasable->OnReleased();
        GetSceneObject()->SetActive(false);
        OnReleased();
    }

protected:
    PoolableComponent() = default;
    PoolableComponent(const PoolableComponent&) = default;

    virtual void OnCreate() {}
    virtual void OnReceived() {}
    virtual void OnReleased() {}

private:
    static std::string WithoutCloneSuffix(std::string name) {
        static constexpr std::string_view suffix = "(Clone)";
        for (auto at = name.find(suffix); at != std::string::npos; at = name.find(suffix, at)) {
            name.erase(at, suffix.size());
        }
        return name;
    }

    TKey _key{};
    bool _inPool = false;
    Engine::Ref<IReceivable> _receivable;
    Engine::Ref<IReleasable> _releasable;
};

}  // namespace Brannock::ObjectPool
