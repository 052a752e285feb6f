/*
 * Runs the consent flow and offers its single parts to the game. The constructor loads settings
 * and texts, and StartFlow then runs the initial step and the configured steps one after another
 * as a coroutine. The steps share one context object, which carries the state of the run and
 * reaches the stored answers. The later entry points, such as showing the CMP or the GDPR window
 * from a settings screen, use that same context, so they see what the flow left there.
 */
#include "UserConsentManager/UserConsentManager.h"

#include <stdexcept>

#include "Engine/Async/Tasks.h"
#include "Engine/Core/HostLocal.h"
#include "Engine/Core/TypeRegistry.h"
#include "Engine/Scene/Resources.h"
#include "Engine/Scene/SceneObject.h"
#include "Engine/Scene/Template.h"
#include "UserConsentManager/GDPRWindowController.h"
#include "UserConsentManager/UserConsentLog.h"

namespace Vantor::UserConsent {

namespace {

Engine::HostLocal<std::unique_ptr<UserConsentManager>> s_instance;

}  // namespace

// Created on first use. If the constructor throws, nothing is stored and the next call tries
// again.
UserConsentManager& UserConsentManager::Instance() {
    auto& instance = s_instance.Get();
    if (!instance) instance = std::make_unique<UserConsentManager>();
    return *instance;
}

UserConsentManager::UserConsentManager() : _userConsentContext(ManagerVersion) {
    _userConsentSettings = Engine::Resources::Read<UserConsentSettings>(SettingsFileName);
    // Without settings there are no steps to run, so this is fatal, whereas missing texts are only
    // logged.
    if (!_userConsentSettings)
        throw std::runtime_error(std::string(UserConsentLog::Prefix) +
                                 "Can't find User Consent Settings in the Resources folder (" + SettingsFileName + ")!");
    _userConsentLocalization = Engine::Resources::Read<UserConsentLocalization>(LocalizationFileName);
    if (!_userConsentLocalization) {
        // The window can still show its English fallback texts: none. Say so now, not at the window.
        UserConsentLog::LogError(std::string("Can't find User Consent Localization in the Resources folder (") +
                                 LocalizationFileName + ").");
        _userConsentLocalization = std::make_shared<UserConsentLocalization>();
    }
    // Keeps the first step of each kind. The pointers do not own anything: the steps belong to the
    // settings object, which has to stay alive and keep its list unchanged.
    for (const auto& step : _userConsentSettings->steps) {
        if (!_gdprStep) _gdprStep = dynamic_cast<GdprStep*>(step.get());
        if (!_cmpStep) _cmpStep = dynamic_cast<CmpStep*>(step.get());
    }
    if (!_gdprStep || !_cmpStep)
        throw std::runtime_error(std::string(UserConsentLog::Prefix) +
                                 "Can't find GDPR or CMP step in User Consent Settings! They are necessary!");
    Log(std::string(ManagerVersion) + " version initialized!");
    Log("CMP ruleset id: " + _userConsentSettings->CmpRulesetId);
}

void UserConsentManager::Log(const std::string& message) { UserConsentLog::Log(message); }
void UserConsentManager::LogWarning(const std::string& message) { UserConsentLog::LogWarning(message); }
void UserConsentManager::LogError(const std::string& message) { UserConsentLog::LogError(message); }

void UserConsentManager::StartFlow(std::function<void()> flowFinished, std::function<void(std::exception_ptr)> flowFailed) {
    // The lambda captures nothing and takes everything as parameters, because a coroutine copies
    // its parameters into its frame. Captures would live in the lambda object, which is gone when
    // StartFlow returns while the flow may still be waiting. The manager is passed as a plain
    // pointer and must outlive the run.
    auto run = [](UserConsentManager* self, std::function<void()> finished,
                  std::function<void(std::exception_ptr)> failed) -> Engine::Task<void> {
        // The failure is carried out of the try block so that the callbacks run outside it. An
        // exception thrown by the finished callback is therefore not reported as a failed flow.
        std::exception_ptr failure;
        try {
            co_await self->RunFlow();
        } catch (...) {
            failure = std::current_exception();
        }
        if (!failure) {
            if (finished) finished();
            co_return;
        }
        // With no failure callback the exception leaves through the task.
        if (!failed) std::rethrow_exception(failure);
        failed(failure);
    };
    run(this, std::move(flowFinished), std::move(flowFailed)).Forget();
}

Engine::Task<void> UserConsentManager::RunFlow() {
    auto& settings = *_userConsentSettings;
    auto& localization = *_userConsentLocalization;
    // Runs without a readiness check and before the others. Each later step is asked just before
    // its turn, when the earlier ones have finished, so its answer can depend on what they left in
    // the context. An exception from a step ends the flow, and the remaining steps do not run.
    co_await settings.initStep.DoStep(settings, localization, _userConsentContext);
    for (const auto& step : settings.steps) {
        if (step->IsStepReadyToDo(_userConsentContext)) {
            co_await step->DoStep(settings, localization, _userConsentContext);
        } else {
            Log(Engine::TypeRegistry::NameOf(*step) + " is skipped!");
        }
    }
    Log("User consent flow is finished!");
}

// True when the platform reported at least one consent and the CMP was shown before.
// CmpIsReadyButNotShown covers the opposite case of a CMP not shown yet, and also requires that
// initialisation did not fail.
bool UserConsentManager::NeedShowCmpButton() const {
    const auto& status = _userConsentContext.CmpReadyStatus;
    return status && !status->consents.empty() && _userConsentContext.CmpEverShown();
}

bool UserConsentManager::CmpIsReadyButNotShown() const {
    const auto& status = _userConsentContext.CmpReadyStatus;
    return status && !_userConsentContext.CmpInitializationError && !status->consents.empty() &&
           !_userConsentContext.CmpEverShown();
}

Engine::Task<void> UserConsentManager::ShowGdprWindow(bool fromSettings, std::optional<std::string> languageCode) {
    auto& settings = *_userConsentSettings;
    auto& localization = *_userConsentLocalization;
    // The choice stays in force after the window closes. For an unknown code the present language
    // is kept.
    if (languageCode) localization.SetLanguage(*languageCode);
    auto popup = Engine::Template::Load(settings.PopupTemplate);
    if (!popup) throw std::runtime_error(std::string(UserConsentLog::Prefix) + "The GDPR window's template " + settings.PopupTemplate + " couldn't be loaded.");
    Engine::SceneObject* window = popup->Instantiate();
    auto* controller = window ? window->GetComponent<GDPRWindowController>() : nullptr;
    if (!controller) {
        // The instance is already in the scene, so it has to be removed before the exception
        // leaves.
        if (window) Engine::Object::Destroy(window);
        throw std::runtime_error(std::string(UserConsentLog::Prefix) + "The GDPR window's template " + settings.PopupTemplate + " has no GDPRWindowController.");
    }
    // Shared by the window's callback and the waiting coroutine, so the flag stays valid for
    // whichever of the two lives longer.
    auto accepted = std::make_shared<bool>(false);
    Engine::Ref<Engine::SceneObject> windowRef(window);
    auto accept = [this, accepted, fromSettings, windowRef] {
        // A second press finds the flag set and does nothing, so consent is stored and logged at
        // most once per window.
        if (*accepted) return;
        *accepted = true;
        // From the settings screen the window is just shown again: accepting closes it and leaves
        // the stored consent untouched.
        if (!fromSettings) {
            _userConsentContext.SetGdprConsent(true);
            Log("GDPR consent received!");
        }
        // The reference is looked up at the time of the press, since the window may have been
        // destroyed by then.
        if (auto* shown = windowRef.Get()) Engine::Object::Destroy(shown);
    };
    controller->Initialize(accept, localization.GetGDPRHeaderLocalized(),
                           localization.GetGDPRDescriptionLocalized(settings.companyName),
                           localization.GetGDPRTermsButtonTextLocalized(false),
                           localization.GetGDPRPrivacyButtonTextLocalized(false), settings.termsLink, settings.privacyLink,
                           localization.GetAcceptText(), localization.GetIsHindi(), localization.IsOverflowRequired(),
                           localization.GetIsThai(), settings.companyName, settings.companyLogo, settings.companyLogo2);
    if (!fromSettings) Log("GDPR window is shown! Wait for confirmation");
    while (!*accepted) co_await Engine::Tasks::NextFrame();
}

// Uses the settings' own CMP step, not the one from the flow, and does not ask whether it is
// ready. Callers who want that check use TryShowCmpIfNeverShown.
Engine::Task<void> UserConsentManager::ShowCmpFromSettings() {
    co_await _userConsentSettings->settingsCmpStep.DoStep(*_userConsentSettings, *_userConsentLocalization, _userConsentContext);
}

Engine::Task<void> UserConsentManager::TryShowCmpIfNeverShown() {
    if (!CmpIsReadyButNotShown()) {
        Log("Showing CMP if it wasn't ever shown before called. Seems like it was shown or not ready, or not necessary!");
        co_return;
    }
    Log("Showing CMP if it wasn't ever shown before called. Seems like it wasn't shown and ready!");
    co_await ShowCmpFromSettings();
}

Engine::Task<void> UserConsentManager::ShowAtt() {
    co_await _userConsentSettings->prewarmedAttStep.DoStep(*_userConsentSettings, *_userConsentLocalization, _userConsentContext);
}

// Asks no system service: the callback gets Authorised before this method returns, and an empty
// callback is ignored.
void UserConsentManager::CheckATTStatus(const std::function<void(ATTManagerAuthorizationStatus)>& callback) const {
    if (callback) callback(ATTManagerAuthorizationStatus::Authorised);
}

// The GDPR answer is deleted at once, but the CMP answer only when the platform calls the first
// callback. If it reports an error instead, the CMP still counts as shown. The first callback uses
// the manager, which must still exist by then.
void UserConsentManager::RemoveConsent() {
    _userConsentContext.SetGdprConsent(false);
    Sdk::ConsentPlatform::Instance().ClearUserSession(
        [this] { _userConsentContext.ResetCmpAnswered(); },
        [](const std::string& message) { Log("Something got wrong while removing CMP consent. Details: " + message); });
}

}  // namespace Vantor::UserConsent
