#pragma once

#include <memory>

#include "Engine/Animation/Animator.h"
#include "Engine/Core/Event.h"
#include "Engine/Core/Ref.h"
#include "Engine/Rendering/Material.h"
#include "World/SceneActor.h"

namespace Geartide {

class LoadService;
class SkinService;

// Wears the player's current skin: loads its model under the character, gives it the skin material
// and copies the skin's movement tuning; follows every change of the skin service.
class CharacterSkinController : public Brannock::SceneActor {
    ENGINE_COMPONENT(CharacterSkinController)

public:
    CharacterSkinController() = default;
    // A copy starts without a model or services.
    CharacterSkinController(const CharacterSkinController& other)
        : IActor(other), SceneActor(other), _skinMaterial(other._skinMaterial) {}

    // After a new model is in place and the tuning copied.
    Engine::Event<> SkinChanged;
    // Before the old model is replaced.
    Engine::Event<> SkinChangeRequested;

    float RotationSpeed() const { return _rotationSpeed; }
    float MovementSpeedLerp() const { return _movementSpeedLerp; }
    float SpeedMultiplier() const { return _speedMultiplier; }

    Engine::SceneObject* SkinView() const { return _skinView.Get(); }
    // The current model's animator; nothing before the first load.
    Engine::Animator* GetSkinAnimator() const;
    // The skin service's animator controller for the current skin; nothing without the service.
    std::shared_ptr<Engine::AnimatorController> GetAnimatorController() const;

    // Takes the skin and load services, follows the skin service's changes and loads the model.
    Engine::Task<void> OnInit(Brannock::IWorld& world) override;
    void Dispose() override;

    // Fields: _skinMaterial (a material resource path).
    void ReadFields(const nlohmann::json& fields, Engine::TemplateReader& reader) override;

private:
    // Loads are not queued: each one that finishes replaces the model there is at that moment.
    Engine::Task<void> LoadSkin();

    std::shared_ptr<Engine::Material> _skinMaterial;
    SkinService* _skinService = nullptr;
    LoadService* _loadService = nullptr;
    Engine::Ref<Engine::SceneObject> _skinView;
    float _rotationSpeed = 0;
    float _movementSpeedLerp = 0;
    float _speedMultiplier = 0;
    Engine::ScopedSubscription _serviceSkinChanged;
};

}  // namespace Geartide
