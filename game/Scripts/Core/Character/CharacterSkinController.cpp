#include "Scripts/Core/Character/CharacterSkinController.h"

#include <string>
#include <vector>

#include "Engine/Core/Object.h"
#include "Engine/Rendering/MeshRenderer.h"
#include "Engine/Scene/Resources.h"
#include "Engine/Scene/TemplateReader.h"
#include "Scripts/Extensions/SceneObjectExtension.h"
#include "Scripts/Services/LoadService.h"
#include "Scripts/Services/Services.h"
#include "Scripts/Skins/SkinService.h"

namespace Geartide {

Engine::Animator* CharacterSkinController::GetSkinAnimator() const {
    Engine::SceneObject* view = _skinView.Get();
    return view ? view->GetComponentInChildren<Engine::Animator>(true) : nullptr;
}

std::shared_ptr<Engine::AnimatorController> CharacterSkinController::GetAnimatorController() const {
    if (!_skinService) return nullptr;
    const std::string& path = _skinService->GetAnimatorController();
    return path.empty() ? nullptr : Engine::Resources::Load<Engine::AnimatorController>(path);
}

Engine::Task<void> CharacterSkinController::OnInit(Brannock::IWorld& world) {
    (void)world;
    _skinService = Tools::Services::Get<SkinService>();
    _loadService = Tools::Services::Get<LoadService>();
    if (!_skinService || !_loadService) throw std::runtime_error("CharacterSkinController: the skin and load services are not running");
    _serviceSkinChanged = _skinService->SkinChanged.Subscribe([this] { LoadSkin().Forget(); });
    co_await LoadSkin();
}

Engine::Task<void> CharacterSkinController::LoadSkin() {
    SkinChangeRequested.Raise();
    const auto* reference = _skinService->GetCurrentSkinReference();
    if (!reference) co_return;
    const LoadService::AssetReference wanted = *reference;
    std::vector<LoadService::AssetReference> references{wanted};
    co_await _loadService->Preload(std::move(references));
    Engine::SceneObject* model = _loadService->Instantiate(wanted);
    if (!model) co_return;
    SceneObjectExtension::SetupToParent(*model, *GetSceneObject());
    if (Engine::SceneObject* previous = _skinView.Get()) Engine::Object::Destroy(previous);
    _skinView = model;
    if (_skinMaterial)
        for (auto* renderer : model->GetComponentsInChildren<Engine::MeshRenderer>(true)) renderer->SetSharedMaterial(_skinMaterial);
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
    std::string material;
    if (reader.Read(fields, "_skinMaterial", material) && !material.empty()) {
        _skinMaterial = Engine::Resources::Load<Engine::Material>(material);
        if (!_skinMaterial) reader.LogError("no material at '" + material + "'");
    }
}

}  // namespace Geartide
