#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <glm/vec3.hpp>

#include "Engine/Core/Ref.h"
#include "FxManager/PoolableFx.h"
#include "Scripts/Configs/Location/LocationTypes.h"
#include "Scripts/Core/Markers/MarkerActor.h"
#include "Scripts/Core/Systems/BillboardSystem/BillboardActor.h"
#include "Scripts/Core/Systems/VibrationSystem/VibrationActor.h"


namespace Geartide {

// A pad on one breakage of a car in a bay: whoever stands on it (the player or a mechanic) fills
// it, with the repair effect on the worker meanwhile, and the finished pad tells its car whether
// the player was among the workers.
class RepairMarkerActor : public MarkerActor {
    ENGINE_COMPONENT(RepairMarkerActor)

public:
    static constexpr const char* RepairEffect = "RepairProcessVfx";
    static constexpr float RepairHapticDelay = 0.1f;

    // Where the sign stands for one breakage.
    struct PositionKey {
        Geartide::BreakagePlacement placement = Geartide::BreakagePlacement::None;
        Geartide::BreakageType type = Geartide::BreakageType::None;
        bool operator==(const PositionKey&) const = default;
    };

    RepairMarkerActor() = default;
    // A copy keeps the template's sign and its positions, for no breakage yet.
    RepairMarkerActor(const RepairMarkerActor& other);
    ~RepairMarkerActor() override;

    Geartide::BreakagePlacement BreakagePlacement = Geartide::BreakagePlacement::None;
    Geartide::BreakageType BreakageType = Geartide::BreakageType::None;
    // The bay the car stands in; mechanics serve their bays' groups.
    std::string Group;
    // Whether the player was among the workers at the last check (the start and the finish).
    bool IsFixedByPlayer = false;

    bool IsRepair() const override { return true; }

    void SetBillboard(Core::Systems::BillboardSystem::BillboardActor* billboard) { _billboard = billboard; }
    void SetDefaultPosition(const glm::vec3& position) { _defaultPosition = position; }
    void SetBillboardPosition(PositionKey key, const glm::vec3& position);
    // The running repair effect; null when none.
    PoolableFx* RepairVfx() const { return _repairVfx.Get(); }
    const Core::Systems::VibrationActor* Vibration() const { return _vibration ? &*_vibration : nullptr; }

    // The car's call on a pooled pad: the breakage, and the sign moved over it.
    virtual void Init(Geartide::BreakagePlacement placement, Geartide::BreakageType type, std::string group);

    Engine::Task<void> OnInit(Brannock::IWorld& world) override;
    void Dispose() override;
    void OnInteractionStarted() override;
    void OnInteractionStopped() override;
    void Clear() override;
    void OnInteractFinished() override;

    // Fields: those of MarkerActor, _billboard, _defaultPosition, _billboardPositions (a list of
    // {"Key": {"placement", "type"}, "Value": [x, y, z]}).
    void ReadFields(const nlohmann::json& fields, Engine::TemplateReader& reader) override;
    void RemapReferences(const Engine::ReferenceMap& map) override;

private:
    struct SignPosition {
        PositionKey key;
        glm::vec3 position{0};
    };

    // The first detector, when something in it carries a repair detector.
    TriggerDetector* RepairingDetector() const;
    void CheckPlayer();
    void StopHaptic();

    Engine::Ref<Core::Systems::BillboardSystem::BillboardActor> _billboard;
    glm::vec3 _defaultPosition{0};
    std::vector<SignPosition> _billboardPositions;
    Engine::Ref<PoolableFx> _repairVfx;
    // In place rather than on the heap: one starts with each repair the player works on.
    std::optional<Core::Systems::VibrationActor> _vibration;
};

}  // namespace Geartide
