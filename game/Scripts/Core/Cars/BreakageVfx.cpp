/*
 * Shows one breakage on a car through two sets of particles, keyed by anchor name, and one sound.
 * Init comes first: it moves the particles to the car's anchors and works out the point the sound
 * will come from. PlayBroken then starts the broken set and the sound, and PlayRepair clears them
 * and plays the repair set at the same anchors.
 */
#include "Scripts/Core/Cars/BreakageVfx.h"

#include <stdexcept>
#include <string>

#include <nlohmann/json.hpp>

#include "Engine/Audio/AudioSource.h"
#include "Engine/Scene/ReferenceMap.h"
#include "Engine/Scene/SceneObject.h"
#include "Engine/Scene/TemplateReader.h"
#include "Engine/Scene/Transform.h"
#include "Scripts/Core/Cars/CarFields.h"
#include "Scripts/Core/Cars/CarSounds.h"
#include "Scripts/Sounds/AudiClipExtensions.h"
#include "Scripts/Sounds/Audio.h"

namespace Geartide {

namespace {
// Init dereferences the answer, so each anchor in the list must carry a transform.
Engine::Transform* AnchorOf(const BreakageVfx::Anchors& anchors, CarBreakageTransformName name) {
    for (const auto& [key, transform] : anchors)
        if (key == name) return transform;
    throw std::out_of_range("the car has no anchor " + std::to_string(static_cast<int>(name)));
}

// Puts the particles of the anchor name, if any, where the anchor is; answers them.
Engine::ParticleSystem* PlaceAt(const std::vector<std::pair<CarBreakageTransformName, Engine::Ref<Engine::ParticleSystem>>>& list,
                                CarBreakageTransformName key, const Engine::Transform& anchor) {
    for (const auto& [name, particles] : list) {
        // An entry without particles is passed over, so a later one of the same name can still be
        // used.
        if (name != key || !particles) continue;
        Engine::Transform* t = particles->GetTransform();
        t->SetPositionAndRotation(anchor.Position(), anchor.Rotation());
        // Position and rotation are taken in world space but the scale is local, so the scale of
        // the particles' own parents still applies on top.
        t->SetLocalScale(anchor.LocalScale());
        return particles.Get();
    }
    return nullptr;
}

void ReadParticles(const nlohmann::json& fields, const char* field, Engine::TemplateReader& reader,
                   std::vector<std::pair<CarBreakageTransformName, Engine::Ref<Engine::ParticleSystem>>>& out) {
    // An absent field keeps the present list. A null value keeps its anchor name with an empty
    // reference, which the placing and playing code skips.
    if (!fields.contains(field)) return;
    out.clear();
    CarFields::ForEachPair(fields, field, [&](const nlohmann::json& key, const nlohmann::json& value) {
        out.emplace_back(CarFields::ReadEnum<CarBreakageTransformName>(key),
                         value.is_null() ? Engine::Ref<Engine::ParticleSystem>() : reader.Resolve<Engine::ParticleSystem>(value));
    });
}
}  // namespace

BreakageVfx::BreakageVfx(const BreakageVfx& other)
    : IActor(other), SceneActor(other), _brokenVfx(other._brokenVfx), _repairVfx(other._repairVfx),
      _breakageSoundName(other._breakageSoundName), _breakageType(other._breakageType), _placement(other._placement) {}

BreakageVfx::~BreakageVfx() = default;

// Left and Right choose the tires of the opposite side: Left gives TireFrontRight and
// TireBackRight, Right gives TireFrontLeft and TireBackLeft.
CarBreakageTransformName BreakageVfx::TireAnchor(BreakagePlacement placement, AssetType assetType) {
    switch (placement) {
        case BreakagePlacement::FrontTire:
            return assetType == AssetType::Left ? CarBreakageTransformName::TireFrontRight
                                                : CarBreakageTransformName::TireFrontLeft;
        case BreakagePlacement::RearTire:
            return assetType == AssetType::Right ? CarBreakageTransformName::TireBackLeft
                                                 : CarBreakageTransformName::TireBackRight;
        default:
            return CarBreakageTransformName::None;
    }
}

void BreakageVfx::Init(const Anchors& anchors, BreakageType type, BreakagePlacement placement, AssetType assetType) {
    _breakageType = type;
    _placement = placement;
    const CarBreakageTransformName tire = TireAnchor(placement, assetType);
    const bool onTire = type == BreakageType::FlatTire || type == BreakageType::OverheatTire;
    glm::vec3 sum(0);
    int remembered = 0;
    for (const auto& [name, ignored] : anchors) {
        // A tire breakage uses the same tire on every round. With six anchors its particles are
        // placed six times and its position is added six times, then divided by six, so the
        // average is still that tire. Other breakages use each anchor in turn.
        const CarBreakageTransformName key = onTire ? tire : name;
        Engine::Transform* anchor = AnchorOf(anchors, key);
        if (Engine::ParticleSystem* broken = PlaceAt(_brokenVfx, key, *anchor)) {
            broken->GetSceneObject()->SetActive(true);
            sum += anchor->Position();
            ++remembered;
        }
        PlaceAt(_repairVfx, key, *anchor);
    }
    // The mean of the anchors that got broken particles: (0,0,2) and (2,0,2) give (1,0,2). With
    // none, the effect's own position stands in and the division by zero is avoided.
    _soundPosition = remembered > 0 ? sum / static_cast<float>(remembered) : GetTransform()->Position();
}

void BreakageVfx::PlayBroken() {
    for (auto& [name, particles] : _brokenVfx)
        if (particles) particles->Play();
    // Playing again restarts the particles but not a sound whose handle is still set. A name of 0
    // means no sound.
    if (_breakageSound || _breakageSoundName == 0) return;
    _breakageSound = Extensions::AudiClipExtensions::PlaySoundAttached(_breakageSoundName, GetTransform(), true);
    // The sound is attached to the effect first and then moved to the point from Init, so it keeps
    // that offset when the car moves.
    if (Brannock::Audio* sound = _breakageSound.Get(); sound && sound->AudioSource())
        sound->AudioSource()->GetTransform()->SetPosition(_soundPosition);
}

void BreakageVfx::PlayRepair() {
    for (auto& [name, particles] : _brokenVfx)
        if (particles) particles->Stop(true, Engine::ParticleSystemStopBehavior::StopEmittingAndClear);
    for (auto& [name, particles] : _repairVfx)
        if (particles) particles->Play();
    StopSound();
}

void BreakageVfx::StopSound() {
    _breakageSound.Stop(false);
}

void BreakageVfx::OnDestroy() {
    // The sound is stopped here because it plays on an audio object of its own, while the effect
    // is still whole.
    StopSound();
    SceneActor::OnDestroy();
}

void BreakageVfx::ReadFields(const nlohmann::json& fields, Engine::TemplateReader& reader) {
    SceneActor::ReadFields(fields, reader);
    ReadParticles(fields, "_brokenVfx", reader, _brokenVfx);
    ReadParticles(fields, "_repairVfx", reader, _repairVfx);
    if (auto it = fields.find("_breakageSoundName"); it != fields.end()) _breakageSoundName = CarSounds::Read(*it);
    if (auto it = fields.find("_breakageType"); it != fields.end()) _breakageType = CarFields::ReadEnum<BreakageType>(*it);
    if (auto it = fields.find("_placement"); it != fields.end()) _placement = CarFields::ReadEnum<BreakagePlacement>(*it);
}

void BreakageVfx::RemapReferences(const Engine::ReferenceMap& map) {
    SceneActor::RemapReferences(map);
    for (auto& [name, particles] : _brokenVfx) map.Remap(particles);
    for (auto& [name, particles] : _repairVfx) map.Remap(particles);
}

}  // namespace Geartide
