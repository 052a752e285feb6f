/*
 * Runs the administrator's work as a progress from 0 to 1 and dresses him in a loaded model.
 * Waking starts loading the views config in the background, joining a world sets the work speed,
 * and ManualUpdate then moves the progress while he is active and unlocked. The look follows its
 * own path through SetSkin, which fetches whatever waking could not provide.
 */
#include "Scripts/Core/RegistrationTable/AdminActor.h"

#include <stdexcept>

#include "Engine/Animation/Animator.h"
#include "Engine/Math/MathUtil.h"
#include "Engine/Rendering/MaterialField.h"
#include "Engine/Scene/Resources.h"
#include "Engine/Scene/SceneObject.h"
#include "Scripts/Configs/AgentType.h"
#include "Scripts/Configs/Assistants/AssistantsConfig.h"
#include "Scripts/Configs/ConfigsService.h"
#include "Scripts/Core/Character/SkinModelLoading.h"
#include "Scripts/Services/LoadService.h"
#include "Scripts/Services/Services.h"
#include "Scripts/Skins/AgentSkinConfig.h"
#include "Scripts/Skins/SkinsViewConfig.h"

namespace Geartide {

void AdminActor::OnAwake() {
    _loadService = Tools::Services::FindService<LoadService>();
    // Nobody waits for this load; SetSkin runs it again if the config is not there yet.
    LoadViewsConfig().Forget();
}

Engine::Task<void> AdminActor::LoadViewsConfig() {
    auto* configs = Tools::Services::FindService<ConfigsService>();
    if (!configs) co_return;
    _skinsViewConfig = co_await configs->GetAsync<SkinsViewConfig>();
}

Engine::Task<void> AdminActor::OnInit(Brannock::IWorld&) {
    auto* configs = Tools::Services::FindService<ConfigsService>();
    if (!configs) co_return;
    const auto assistants = co_await configs->GetAsync<Core::Configs::Assistants::AssistantsConfig>();
    const auto* config = assistants ? assistants->GetConfig(AgentType::Admin, 1) : nullptr;
    // Without a service or a matching config the default speed of 0.5 stays, which fills the
    // progress in 2 seconds.
    if (config) _workSpeed = config->WorkSpeed();
}

void AdminActor::SetProgress(float value) {
    if (Engine::MathUtil::Approximately(_progress, value)) return;
    _progress = value;
    ProgressChanged.Raise(value);
}

void AdminActor::Lock(bool value) {
    _locked = value;
    // He stays active while locked, so unlocking resumes the work from 0 without another Activate.
    if (value) SetProgress(0);
}

void AdminActor::ManualUpdate(float deltaTime) {
    if (!_isActive || _progress >= 1 || _locked) return;
    SetProgress(_progress + _workSpeed * deltaTime);
    // The last step may pass 1: 0.98 + 0.5 * 0.1 reports 1.03 before the reset.
    if (_progress < 1) return;
    // The state is reset before the event, so a listener may activate him again at once and that
    // start is kept.
    _isActive = false;
    SetProgress(0);
    WorkFinished.Raise();
}

Engine::Task<void> AdminActor::SetSkin(const AgentSkinConfig& config) {
    // A pooled administrator may have woken before the services were registered.
    if (!_loadService) _loadService = Tools::Services::FindService<LoadService>();
    if (!_loadService) throw std::runtime_error("[AdminActor] There is no load service.");
    if (!_skinsViewConfig) co_await LoadViewsConfig();
    if (!_skinsViewConfig) throw std::runtime_error("[AdminActor] The views config is not loaded.");
    const SkinViewId viewId = config.ViewId();
    const auto* reference = _skinsViewConfig->GetSkinReference(viewId);
    if (!reference) throw std::runtime_error("[AdminActor] The view " + std::to_string(static_cast<int>(viewId)) + " has no look.");
    // This copy keeps the config alive across the wait below, even if the member is replaced
    // meanwhile.
    const auto views = _skinsViewConfig;
    Engine::SceneObject* view = co_await LoadModel(*_loadService, *reference, *GetSceneObject(), _skinView, _skinMaterial);
    if (!view) throw std::runtime_error("[AdminActor] The view '" + reference->AssetGUID() + "' is not loaded.");
    Engine::Animator* animator = view->GetComponentInChildren<Engine::Animator>();
    // Stored even when null, so that SkinAnimator does not go on returning the previous look's
    // animator.
    _animator = animator;
    if (!animator) co_return;
    const auto* viewConfig = views->GetViewConfig(viewId);
    // A view without a config gets the female controller.
    const bool isMale = viewConfig && viewConfig->IsMale();
    animator->SetRuntimeAnimatorController(
        Engine::Resources::Load<Engine::AnimatorController>(isMale ? views->MaleController() : views->FemaleController()));
    animator->SetBool(AdminWork, true);
}

void AdminActor::ReadFields(const nlohmann::json& fields, Engine::TemplateReader& reader) {
    SceneActor::ReadFields(fields, reader);
    Engine::ReadMaterialField(fields, "skinMaterial", reader, _skinMaterial);
}

}  // namespace Geartide
