/*
 * Replaces the character's model at start and whenever the skin service reports a change. LoadSkin
 * frames the swap with two events, so that listeners can let go of the old model before the load
 * and take up the new one after it. If the load yields no model, the second event is not raised
 * and the tuning keeps its values.
 */
#include "Scripts/Core/Character/CharacterSkinController.h"

#include <string>
#include <vector>

#include "Engine/Core/Object.h"
#include "Engine/Rendering/MaterialField.h"
#include "Engine/Scene/TemplateReader.h"
#include "Scripts/Core/Character/SkinModelLoading.h"
#include "Scripts/Services/LoadService.h"
#include "Scripts/Services/Services.h"
#include "Scripts/Skins/SkinService.h"

namespace Geartide {

// Searched anew on each call, so the result follows a model swap.
Engine::Animator* CharacterSkinController::GetSkinAnimator() const {
    Engine::SceneObject* view = _skinView.Get();
    return view ? view->GetComponentInChildren<Engine::Animator>(true) : nullptr;
}

std::shared_ptr<Engine::AnimatorController> CharacterSkinController::GetAnimatorController() const {
    return _skinService ? SkinAnimatorController(*_skinService) : nullptr;
}

Engine::Task<void> CharacterSkinController::OnInit(Brannock::IWorld& world) {
    (void)world;
    _skinService = Tools::Services::Get<SkinService>();
    _loadService = Tools::Services::Get<LoadService>();
    if (!_skinService || !_loadService) throw std::runtime_error("CharacterSkinController: the skin and load services are not running");
    // Subscribed before the first load, so a change that arrives during it is not missed. The
    // handler does not wait for its load.
    _serviceSkinChanged = _skinService->SkinChanged.Subscribe([this] { LoadSkin().Forget(); });
    co_await LoadSkin();
}

Engine::Task<void> CharacterSkinController::LoadSkin() {
    SkinChangeRequested.Raise();
    Engine::SceneObject* model = co_await LoadSkinModel(*_skinService, *_loadService, *GetSceneObject(), _skinView, _skinMaterial);
    if (!model) co_return;
    // Without a config the former tuning stays, which is zero before the first skin.
    if (const auto* config = _skinService->SkinConfig()) {
        _rotationSpeed = config->RotationSpeed();
        _movementSpeedLerp = config->MovementSpeedLerp();
        _speedMultiplier = config->SpeedMultiplier();
    }
    SkinChanged.Raise();
}

void CharacterSkinController::Dispose() {
    _serviceSkinChanged.Reset();
    SceneActor::Dispose();
}

void CharacterSkinController::ReadFields(const nlohmann::json& fields, Engine::TemplateReader& reader) {
    SceneActor::ReadFields(fields, reader);
    Engine::ReadMaterialField(fields, "_skinMaterial", reader, _skinMaterial);
}

}  // namespace Geartide
