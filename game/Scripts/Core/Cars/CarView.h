#pragma once

#include <cstdint>
#include <utility>
#include <vector>

#include <glm/vec3.hpp>

#include "Engine/Core/Ref.h"
#include "Engine/Physics/BoxCollider.h"
#include "EngineExtensions/Collections/InsertionOrderedMap.h"
#include "Scripts/Configs/Location/LocationTypes.h"
#include "Scripts/Core/Cars/BreakageSlots.h"
#include "Scripts/Core/Cars/CarBreakage.h"
#include "Scripts/Core/Cars/CarBreakageAnimationView.h"
#include "Scripts/Generated/SoundsNames.h"
#include "Scripts/Sounds/Audio.h"
#include "World/SceneActor.h"

namespace Geartide {

// A car's breakages of one visit, by placement in the order drawn.
using CarBreakdowns = Brannock::InsertionOrderedMap<BreakagePlacement, BreakageType>;

// The visible car of one visit: which places of this model can break and how, the broken and
// regular looks of its parts, where pads go, and the idle engine while it stands in its bay. It
// stands in a left or a right bay, and the bay's side picks every side-dependent part and slot.
class CarView : public Brannock::SceneActor {
    ENGINE_COMPONENT(CarView)

public:
    using Placement = std::pair<BreakagePlacement, CarBreakage>;

    CarView() = default;
    // A copy keeps the template's parts and slots, for no bay yet.
    CarView(const CarView& other);
    ~CarView() override;

    Engine::BoxCollider* Collider() const { return _collider.Get(); }
    CarBreakageAnimationView* BreakageAnimationView() const { return _carBreakageAnimationView.Get(); }
    const std::vector<Placement>& Placements() const { return _placements; }
    const std::vector<BreakageSlots>& Slots() const { return _slots; }
    int32_t IdleSound() const { return _idleSound; }
    Brannock::Audio* IdleAudio() const { return _idleAudio.Get(); }
    AssetType GetAssetType() const { return _assetType; }
    // The size of the view's own box collider, taken when it joined the world.
    const glm::vec3& Size() const { return _size; }

    Engine::Task<void> OnInit(Brannock::IWorld& world) override;
    void SetAssetType(AssetType assetType) { _assetType = assetType; }

    std::vector<BreakagePlacement> GetPlacements() const;
    // Left for a Left bay, Right for a Right bay; any other bay is a std::out_of_range naming
    // "_assetType".
    CarSide GetSide() const;
    // None for None; else a random kind listed at the placement, which must be one of the view's
    // (std::out_of_range otherwise).
    BreakageType GetBreakage(BreakagePlacement placement) const;
    // Shows the visit's breakages on the car's side and starts their effects.
    void SetupBreakdowns(const CarBreakdowns& breakdowns);
    // Stops the breakage's effect and switches its part on the car's side (the hood's stays as it is).
    void ChangePartView(BreakagePlacement placement, BreakageType type, bool isBroken);
    // The pad place of breakage slot `index` for the car's side.
    glm::vec3 GetSlotPosition(int32_t index) const;

    void StartIdleSound();
    void StopIdleSound();

    void Dispose() override;

    // Fields: _collider, _carBreakageAnimationView, _placements (list of {"Key": <placement>,
    // "Value": {"_breakages": ...}}), _slots (list of {"_slots": [...]}), _idleSound.
    void ReadFields(const nlohmann::json& fields, Engine::TemplateReader& reader) override;
    void RemapReferences(const Engine::ReferenceMap& map) override;
    void OnDestroy() override;

private:
    CarBreakage* FindPlacement(BreakagePlacement placement);
    const CarBreakage* FindPlacement(BreakagePlacement placement) const;

    Engine::Ref<Engine::BoxCollider> _collider;
    Engine::Ref<CarBreakageAnimationView> _carBreakageAnimationView;
    std::vector<Placement> _placements;
    std::vector<BreakageSlots> _slots;
    int32_t _idleSound = Brannock::Gameplay_Car_Idle_1;
    AssetType _assetType = AssetType::None;
    Brannock::AudioHandle _idleAudio;
    glm::vec3 _size{0};
};

}  // namespace Geartide
