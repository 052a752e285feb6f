#pragma once

#include <cstdint>
#include <utility>
#include <vector>

#include <glm/vec3.hpp>

#include "Engine/Core/Ref.h"
#include "Engine/Effects/ParticleSystem.h"
#include "Scripts/Configs/Location/LocationTypes.h"
#include "Scripts/Core/Cars/CarVfxTransform.h"
#include "Scripts/Sounds/Audio.h"
#include "World/SceneActor.h"

namespace Geartide {

// One breakage shown on a car: particles at the car's anchors while broken, a burst where it was
// when repaired, and a looping sound at the middle of the broken particles. The root of an effect
// asset.
class BreakageVfx : public Brannock::SceneActor {
    ENGINE_COMPONENT(BreakageVfx)

public:
    using Anchors = std::vector<std::pair<CarBreakageTransformName, Engine::Transform*>>;

    BreakageVfx() = default;
    // A copy plays no sound of the original.
    BreakageVfx(const BreakageVfx& other);
    ~BreakageVfx() override;

    BreakageType Type() const { return _breakageType; }
    BreakagePlacement Placement() const { return _placement; }
    const glm::vec3& SoundPosition() const { return _soundPosition; }
    Brannock::Audio* BreakageSound() const { return _breakageSound.Get(); }

    // Puts the particles on the car's anchors (those of the bay side's tires for tire breakages).
    // An anchor name the car lacks is a std::out_of_range.
    void Init(const Anchors& anchors, BreakageType type, BreakagePlacement placement, AssetType assetType);
    void PlayBroken();
    void PlayRepair();

    // The tire anchor of the placement for the bay kind; None for placements that are no tire.
    static CarBreakageTransformName TireAnchor(BreakagePlacement placement, AssetType assetType);

    // Fields: _brokenVfx and _repairVfx (lists of {"Key": <anchor name>, "Value": {"ref": ...}}),
    // _breakageSoundName (a sound name or id), _breakageType, _placement.
    void ReadFields(const nlohmann::json& fields, Engine::TemplateReader& reader) override;
    void RemapReferences(const Engine::ReferenceMap& map) override;
    void OnDestroy() override;

private:
    using Particles = std::vector<std::pair<CarBreakageTransformName, Engine::Ref<Engine::ParticleSystem>>>;

    void StopSound();

    Particles _brokenVfx;
    Particles _repairVfx;
    int32_t _breakageSoundName = 0;
    BreakageType _breakageType = BreakageType::None;
    BreakagePlacement _placement = BreakagePlacement::None;
    Brannock::AudioHandle _breakageSound;
    glm::vec3 _soundPosition{0};
};

}  // namespace Geartide
