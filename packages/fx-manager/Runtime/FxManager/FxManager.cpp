/*
 * Hands out named effects and keeps the list of those in use. Init builds two maps over Effects
 * and gives the pool its own copy of the entries. Get then takes a copy from FxPool, places it and
 * records it, and Release takes it off the list before the pool resets it. The static calls share
 * one registry per host, reached through Instance. The maps hold addresses of elements of Effects,
 * so Init has to run again after Effects is changed.
 */
#include "FxManager/FxManager.h"

#include <algorithm>
#include <memory>

#include <nlohmann/json.hpp>

#include "Engine/Core/Debug.h"
#include "Engine/Core/HostLocal.h"
#include "Engine/Host/Host.h"
#include "Engine/Scene/Resources.h"
#include "Engine/Scene/Transform.h"
#include "FxManager/FxPool.h"

namespace {
Engine::HostLocal<std::shared_ptr<FxManager>>& Held() {
    static Engine::HostLocal<std::shared_ptr<FxManager>> held;
    return held;
}
}  // namespace

void FxManager::FromJson(const nlohmann::json& json) {
    Groups = json.value("Groups", std::vector<EffectGroup>{});
    Effects = json.value("Effects", std::vector<Fx>{});
}

FxManager* FxManager::Instance() {
    // A reference to the host's slot, so that what is assigned below is found by later calls.
    std::shared_ptr<FxManager>& held = Held().Get();
    if (held) return held.get();
    held = Engine::Resources::Read<FxManager>(ResourceName);
    if (!held) {
        held = std::make_shared<FxManager>();
        Engine::Debug::Log("Created new FXs");
    }
    return held.get();
}

void FxManager::Install(Engine::Host& host) { host.AddStartupHook(Engine::StartupPhase::AfterFirstScene, Init); }

void FxManager::Init() {
    FxManager* registry = Instance();
    if (!registry) {
        Engine::Debug::LogError("Ошибка загрузки FXManager");
        return;
    }
    // Emptied first, so that a repeated Init neither doubles the group lists nor reports every
    // name as already present.
    registry->_usedEffects.clear();
    registry->_effectsByGroup.clear();
    registry->_effectsByType.clear();
    for (const Fx& entry : registry->Effects) {
        registry->_effectsByGroup[entry.Group.Name].push_back(&entry);
        const std::string name = entry.Name();
        // The first entry with a name wins here, though a later one has still joined its group
        // above. Entries without a template share the empty name, so the second of them is
        // reported too.
        if (registry->_effectsByType.contains(name)) {
            Engine::Debug::LogError("[FX] Эффект " + name + "уже присутствует.");
        } else {
            registry->_effectsByType.emplace(name, &entry);
        }
    }
    FxPool::Init(registry->Effects, nullptr);
}

PoolableFx* FxManager::Get(std::string_view name, Engine::Transform* parent) {
    return Get(name, parent, glm::vec3(0), true);
}

PoolableFx* FxManager::Get(std::string_view name, Engine::Transform* parent, const glm::vec3& localPosition,
                           bool autoRelease) {
    PoolableFx* effect = FxPool::Get(name, parent, localPosition);
    if (!effect) return nullptr;
    effect->GetTransform()->SetParent(parent, true);
    // FxPool gives a reused copy a world position but a new copy a local one; writing the local
    // position here makes both end up alike.
    effect->GetTransform()->SetLocalPosition(localPosition);
    effect->AutoRelease = autoRelease;
    Instance()->_usedEffects.emplace_back(effect);
    return effect;
}

PoolableFx* FxManager::GetAndPlay(std::string_view name, Engine::Transform* parent) {
    return GetAndPlay(name, parent, glm::vec3(0), true);
}

PoolableFx* FxManager::GetAndPlay(std::string_view name, Engine::Transform* parent, const glm::vec3& localPosition,
                                  bool autoRelease) {
    PoolableFx* effect = Get(name, parent, localPosition, autoRelease);
    if (effect) effect->Play();
    return effect;
}

void FxManager::Release(PoolableFx& effect) {
    auto& used = Instance()->_usedEffects;
    // Matched by address, since many copies can share one name. No match means the effect is not
    // out, and returning then keeps it from being queued twice.
    auto it = std::find_if(used.begin(), used.end(), [&](const Engine::Ref<PoolableFx>& e) { return e.Get() == &effect; });
    if (it == used.end()) return;
    // Off the list before the reset, so that a ResetFx subscriber releasing the same effect again
    // finds nothing to do.
    used.erase(it);
    FxPool::Release(effect);
}

void FxManager::Release(const EffectGroup& group) {
    FxManager* registry = Instance();
    // Looked up with find, so that asking for an unknown group adds no empty list to the map.
    auto entries = registry->_effectsByGroup.find(group.Name);
    if (entries == registry->_effectsByGroup.end()) return;
    for (const Fx* entry : entries->second) {
        const std::string name = entry->Name();
        // A copy of the list: releasing edits it.
        const std::vector<Engine::Ref<PoolableFx>> used = registry->_usedEffects;
        for (const Engine::Ref<PoolableFx>& ref : used) {
            // Null when the object was destroyed after it was handed out.
            PoolableFx* effect = ref.Get();
            if (!effect || effect->Name != name) continue;
            effect->ClearTrails();
            std::erase_if(registry->_usedEffects, [&](const Engine::Ref<PoolableFx>& e) { return e.Get() == effect; });
            FxPool::Release(*effect);
        }
    }
}

const Fx* FxManager::Find(const std::string& name) {
    const auto& byType = Instance()->_effectsByType;
    auto it = byType.find(name);
    return it == byType.end() ? nullptr : it->second;
}

// Counts list entries, so an effect destroyed while in use is still included.
int FxManager::UsedCount() { return static_cast<int>(Instance()->_usedEffects.size()); }
