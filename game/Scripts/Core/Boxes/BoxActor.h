#pragma once

#include <string>
#include <vector>

#include <glm/vec3.hpp>

#include "Engine/Core/Ref.h"
#include "Engine/RemoteContent/AssetReference.h"
#include "Engine/Scene/Transform.h"
#include "Engine/Tweening/Sequence.h"
#include "Scripts/Core/Boxes/CarBox.h"
#include "Scripts/Core/Boxes/IBoxActor.h"
#include "World/SceneActor.h"

namespace Geartide {

class BaseAgentInteractableActor;

// The fixed body of a repair bay: the bay id, the current look and the repair sign that bobs above
// the bay while a car is repaired.
class BoxActor : public Brannock::SceneActor, public IBoxActor {
    ENGINE_COMPONENT(BoxActor)

public:
    BoxActor() = default;
    // A copy has no look and runs no sign animation.
    BoxActor(const BoxActor& other) : IActor(other), Brannock::SceneActor(other), _id(other._id), _repairSign(other._repairSign) {}

    const std::string& ID() const override { return _id; }
    void SetId(std::string id) { _id = std::move(id); }
    Engine::Transform* RepairSign() const { return _repairSign.Get(); }
    void SetRepairSign(Engine::Transform* sign) { _repairSign = sign; }
    // Null before the first look is in place.
    CarBox* View() const { return _view.Get(); }

    // Replaces the look with a new copy of the preloaded asset, its gate at currentScale, and plays
    // the gate animation that was running on the old one.
    Engine::Task<void> SetupView(Engine::RemoteContent::AssetReference reference, bool isPlayAnyAnimation,
                                 bool isPlayOpenAnimation, glm::vec3 currentScale);
    // The working spots of the look, once there is one.
    Engine::Task<std::vector<BaseAgentInteractableActor*>> GetInteractables();
    void ShowRepairSign();
    void HideRepairSign();

    Engine::Task<void> OnInit(Brannock::IWorld& world) override;
    void OnDestroy() override;

    // Fields: _id, _repairSign (a transform).
    void ReadFields(const nlohmann::json& fields, Engine::TemplateReader& reader) override;
    void RemapReferences(const Engine::ReferenceMap& map) override;

private:
    void StartIdle();
    void StopSign();

    std::string _id;
    Engine::Ref<Engine::Transform> _repairSign;
    Engine::Ref<CarBox> _view;
    Engine::Sequence _signSequence;
};

}  // namespace Geartide
