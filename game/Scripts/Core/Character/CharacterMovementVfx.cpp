/*
 * Switches the particles under the character between the walking dust and a vehicle's trail.
 * ChangeState drops the former trail first, then plays a pooled burst and loads the new trail
 * asynchronously. The asset reference and the instance made from it are held separately, so a
 * trail can be given back while it is still loading. After an await the component may be gone, so
 * the code tests its own reference before it touches a member, and ChangeState also compares its
 * call number.
 */
#include "Scripts/Core/Character/CharacterMovementVfx.h"

#include "Engine/Scene/ReferenceMap.h"
#include "Engine/Scene/SceneObject.h"
#include "Engine/Scene/TemplateReader.h"
#include "FxManager/FxManager.h"
#include "FxManager/PoolableFx.h"
#include "Scripts/Configs/ConfigsService.h"
#include "Scripts/Configs/VFX/CoreVfxConfig.h"
#include "Scripts/Extensions/SceneObjectExtension.h"
#include "Scripts/Services/LoadService.h"
#include "Scripts/Services/Services.h"

namespace Geartide {

CharacterMovementVfx::~CharacterMovementVfx() = default;

Engine::Task<void> CharacterMovementVfx::OnInit(Brannock::IWorld& world) {
    (void)world;
    Engine::Ref<CharacterMovementVfx> self(this);
    auto* configs = Tools::Services::Get<ConfigsService>();
    if (!configs) co_return;
    auto config = co_await configs->GetAsync<Configs::CoreVfxConfig>();
    if (self) _config = std::move(config);
}

// The instance goes before the asset it was made from is unloaded. Works in any stage: with
// nothing held, with a reference still loading, or with a finished trail.
void CharacterMovementVfx::ReleaseCurrentVfx() {
    if (Engine::ParticleSystem* trail = _currentMoveVfx.Get()) Engine::Object::Destroy(trail->GetSceneObject());
    _currentMoveVfx.Reset();
    if (_currentVfxReference) {
        if (auto* loads = Tools::Services::Get<LoadService>()) loads->Unload({*_currentVfxReference});
        _currentVfxReference.reset();
    }
}

Engine::Task<void> CharacterMovementVfx::ChangeState(bool hasVehicle, VehicleType type) {
    // Calls for going on foot count too. Mounting takes number 1 and dismounting 2; when the first
    // load ends, 1 no longer matches and no trail is created.
    const unsigned change = ++_changes;
    ReleaseCurrentVfx();
    // Done before any await, so the dust is right at once however long the trail takes.
    if (Engine::ParticleSystem* dust = _moveVfx.Get()) dust->GetSceneObject()->SetActive(!hasVehicle);
    if (!hasVehicle) co_return;

    if (PoolableFx* burst = FxManager::Get(std::string(BurstEffect), GetTransform())) {
        SceneObjectExtension::SetupToParent(*burst, *this);
        burst->AutoRelease = true;
        burst->Play();
    }

    Engine::Ref<CharacterMovementVfx> self(this);
    auto* loads = Tools::Services::Get<LoadService>();
    // The config may not have arrived from OnInit yet, so the call fetches it itself.
    if (!_config) {
        if (auto* configs = Tools::Services::Get<ConfigsService>()) {
            auto config = co_await configs->GetAsync<Configs::CoreVfxConfig>();
            if (!self) co_return;
            _config = std::move(config);
        }
        // A later call has decided what shows by now.
        if (change != _changes) co_return;
    }
    const Engine::RemoteContent::AssetReference* effect = _config ? _config->GetVehicleEffect(type) : nullptr;
    if (!effect || !loads) co_return;
    // A copy, since the pointer leads into the config, which Dispose may let go during the load.
    const Engine::RemoteContent::AssetReference reference = *effect;
    // Recorded before the load starts, so that ReleaseCurrentVfx can find it in the meantime.
    _currentVfxReference = reference;
    std::vector<Engine::RemoteContent::AssetReference> batch{reference};
    co_await loads->Preload(std::move(batch));
    if (!self) co_return;
    if (change != _changes) {
        // Overtaken: the later call let go of this load before it had ended; give it back unless
        // the later one holds the same effect.
        const bool held = _currentVfxReference && _currentVfxReference->RuntimeKey() == reference.RuntimeKey();
        if (!held) loads->Unload(std::vector<Engine::RemoteContent::AssetReference>{reference});
        co_return;
    }
    auto* trail = loads->Instantiate<Engine::ParticleSystem>(reference);
    if (!trail) co_return;
    _currentMoveVfx = trail;
    SceneObjectExtension::SetupToParent(*trail, *this);
    trail->GetSceneObject()->SetActive(true);
}

void CharacterMovementVfx::Dispose() {
    if (auto* configs = Tools::Services::Get<ConfigsService>()) configs->Unload<Configs::CoreVfxConfig>();
    _config.reset();
    ReleaseCurrentVfx();
    SceneActor::Dispose();
}

void CharacterMovementVfx::ReadFields(const nlohmann::json& fields, Engine::TemplateReader& reader) {
    SceneActor::ReadFields(fields, reader);
    reader.ReadRef(fields, "_moveVfx", _moveVfx);
}

void CharacterMovementVfx::RemapReferences(const Engine::ReferenceMap& map) {
    SceneActor::RemapReferences(map);
    // The trail is left out because it is created at run time and is not read from the template.
    map.Remap(_moveVfx);
}

}  // namespace Geartide
