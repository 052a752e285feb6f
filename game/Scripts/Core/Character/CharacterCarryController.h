#pragma once

#include "Engine/Core/Event.h"
#include "Engine/Core/Ref.h"
#include "Scripts/Core/Character/BaseCarryController.h"
#include "Scripts/Core/Character/CharacterSkinController.h"

namespace Geartide {

class MainCharacterController;

// The player's stack. It follows the skin: parked on a temporary holder while the old model goes,
// then moved onto the new model's carry bone.
class CharacterCarryController : public BaseCarryController {
    ENGINE_COMPONENT(CharacterCarryController)

public:
    CharacterCarryController() = default;
    // A copy starts unsubscribed.
    CharacterCarryController(const CharacterCarryController& other)
        : IActor(other), BaseCarryController(other), _tempContainer(other._tempContainer),
          _skinController(other._skinController), _mainCharacterController(other._mainCharacterController) {}

    // After every Add, for the haptics.
    static Engine::Event<>& ObjectGrabbed();

    void SetSkinController(CharacterSkinController* skin) { _skinController = skin; }
    void SetMainCharacterController(MainCharacterController* character);
    void SetTempContainer(Engine::SceneObject* holder) { _tempContainer = holder; }

    // While the player stands still.
    bool CanStartProgress() const override;
    void Add(CarriableObjectActor* item) override;
    void IncreaseTransferedProductsAmount(float amount) { BonusCapacity = static_cast<int32_t>(amount); }

    // Fields: those of the base, _tempContainer, _skinController, _mainCharacterController.
    void ReadFields(const nlohmann::json& fields, Engine::TemplateReader& reader) override;
    void RemapReferences(const Engine::ReferenceMap& map) override;

protected:
    void OnInit() override;

private:
    void OnSkinChangeRequested();
    void OnSkinChanged();

    Engine::Ref<Engine::SceneObject> _tempContainer;
    Engine::Ref<CharacterSkinController> _skinController;
    Engine::Ref<MainCharacterController> _mainCharacterController;
    Engine::ScopedSubscription _skinChanged;
    Engine::ScopedSubscription _skinChangeRequested;
};

// A storekeeper's stack: always ready for a pad.
class AssistantCarryController : public BaseCarryController {
    ENGINE_COMPONENT(AssistantCarryController)

public:
    AssistantCarryController() = default;
    AssistantCarryController(const AssistantCarryController& other) : IActor(other), BaseCarryController(other) {}

    bool CanStartProgress() const override { return true; }

protected:
    void OnInit() override {}
};

}  // namespace Geartide
