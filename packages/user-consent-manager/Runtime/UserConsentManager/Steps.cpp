/*
 * Runs the steps of the consent flow as coroutines that communicate through one shared context.
 * InitStep configures and starts the consent platform without waiting for the outcome, and its
 * callbacks later store a ready status or an error. CmpStep polls for that outcome and may then
 * show the banner, so InitStep belongs before it. SettingsCmpStep shows the same banner on demand,
 * and both paths record the answer through ApplyConsents. GdprStep opens the library's own window
 * instead, and the ATT steps only log.
 */
#include "UserConsentManager/Steps.h"

#include <memory>

#include <nlohmann/json.hpp>

#include "ConsentPlatform/ConsentPlatform.h"
#include "Engine/Async/Tasks.h"
#include "Engine/Core/Application.h"
#include "Engine/Core/Debug.h"
#include "Engine/Core/HostLocal.h"
#include "Engine/Storage/PlayerPrefs.h"
#include "Engine/Time/Time.h"
#include "UserConsentManager/UserConsentContext.h"
#include "UserConsentManager/UserConsentLog.h"
#include "UserConsentManager/UserConsentManager.h"
#include "UserConsentManager/UserConsentSettings.h"

namespace Vantor::UserConsent {

namespace {

using Sdk::ConsentPlatform;
constexpr const char* PlatformName = "Android";

std::string Flag(bool value) { return value ? "True" : "False"; }

// Appends to what the context already holds, so the answers of a second banner follow those of the
// first. An empty list still marks the platform as answered.
void ApplyConsents(UserConsentContext& context, const std::vector<ConsentPlatform::ServiceConsent>& consents) {
    UserConsentLog::Log("CMP consents received " + std::to_string(consents.size()));
    context.CmpConsents.insert(context.CmpConsents.end(), consents.begin(), consents.end());
    context.SetCmpAnswered();
}

// Shows the platform's banner and waits a frame at a time for the user's answer.
Engine::Task<void> ShowBannerAndWait(UserConsentContext& context) {
    // The callback shares ownership of this slot, so it has somewhere valid to write even if the
    // coroutine is gone. The optional tells "no answer yet" from an answer with no consents.
    auto response = std::make_shared<std::optional<ConsentPlatform::UserResponse>>();
    ConsentPlatform::Instance().ShowFirstLayer([response](const ConsentPlatform::UserResponse& r) { *response = r; });
    // The wait that follows has no time limit; it ends when the callback has filled the slot.
    UserConsentLog::Log("Waiting for CMP consent.");
    while (!*response) co_await Engine::Tasks::NextFrame();
    UserConsentLog::Log("Waiting for CMP consent is done.");
    ApplyConsents(context, (*response)->consents);
}

}  // namespace

Engine::Task<void> InitStep::DoStep(const UserConsentSettings& settings, UserConsentLocalization&, UserConsentContext& context) {
    // Without an id the step ends before the version is stored or the platform is touched.
    if (settings.CmpRulesetId.empty()) {
        UserConsentLog::LogError("CMP settings id is missing! The CMP can't be initialized.");
        co_return;
    }
    // Stored before the platform starts, so the version is recorded even if initialisation later
    // fails.
    Engine::PlayerPrefs::SetString(UserConsentContext::VersionKey, context.version);
    Engine::PlayerPrefs::Save();
    UserConsentLog::Log("Consent manager version stored: " + context.version);

    ConsentPlatform& cmp = ConsentPlatform::Instance();
    cmp.SetRulesetId(settings.CmpRulesetId);
    cmp.SetInitTimeout(InitTimeout);
    cmp.SetRequestTimeout(RequestTimeout);
    cmp.SetDebugMode(Engine::Debug::IsDebugBuild());
    cmp.SetConsentMediation(true);
    // The mediation events only say what happened; subscribed once per run.
    static Engine::HostLocal<bool> subscribed;
    // Without this guard a second run of the step would add the handlers again and log each event
    // twice.
    if (!subscribed.Get()) {
        subscribed.Get() = true;
        cmp.consentMediationStarted.Subscribe([] { UserConsentLog::Log("Consent Mediation: here we go!"); });
        cmp.consentApplied.Subscribe([](const ConsentPlatform::MediatedConsent& consent) {
            UserConsentLog::Log("Applied to: " + consent.name + " with id " + consent.templateId + ". Mediated: " + Flag(consent.mediated));
        });
        cmp.consentMediationFinished.Subscribe([] { UserConsentLog::Log("Consent Mediation: thats all!"); });
    }
    cmp.SetDisableSystemBackButton(true);
    co_await Engine::Tasks::NextFrame();
    // The callbacks may run after this coroutine has ended, so the context must outlive the
    // platform's answer.
    UserConsentContext* shared = &context;
    cmp.Initialize(
        [shared](const ConsentPlatform::ReadyStatus& status) {
            // CmpStep reads this status to decide whether a banner is due.
            shared->CmpReadyStatus = status;
            UserConsentLog::Log("CMP ready: should collect consent " + Flag(status.shouldCollectConsent) + ", banner required " +
                                Flag(status.bannerRequiredAtLocation) + ", consents " + std::to_string(status.consents.size()) +
                                ", country " + status.countryCode + ", region " + status.regionCode);
        },
        [shared](const std::string& message) {
            UserConsentLog::LogWarning("CMP initialization error: " + message);
            // Storing the message also ends the waiting loop in CmpStep before its time limit.
            shared->CmpInitializationError = message;
        });
}

Engine::Task<void> GdprStep::DoStep(const UserConsentSettings&, UserConsentLocalization&, UserConsentContext& context) {
    UserConsentLog::Log("Gdpr step started");
    if (context.GdprEverAnswered()) {
        UserConsentLog::Log("Found GDPR consent, skip the step.");
        co_return;
    }
    UserConsentLog::Log("Showing own GDPR window.");
    // Set before the wait, so the flag already holds while the window is open.
    context.isGdprShownThisTime = true;
    co_await UserConsentManager::Instance().ShowGdprWindow(false);
}

Engine::Task<void> CmpStep::DoStep(const UserConsentSettings&, UserConsentLocalization&, UserConsentContext& context) {
    UserConsentLog::Log("CMP step started, waiting for the CMP SDK.");
    float waited = 0;
    bool timedOut = false;
    ConsentPlatform& cmp = ConsentPlatform::Instance();
    // Three things end the wait: the platform is initialised, its error callback has run, or the
    // time is up. The checks after the loop find out which.
    while (!cmp.IsInitialized() && !context.CmpInitializationError && !timedOut) {
        waited += Engine::Time::UnscaledDeltaTime();
        // The limit must be exceeded, not just reached: at 0.5 per frame the 40th frame gives
        // exactly 20 and the 41st times out.
        if (waited > MaxTimeWaitingCmp) timedOut = true;
        co_await Engine::Tasks::NextFrame();
    }
    // A timeout is final, even if the platform became ready during the last awaited frame.
    if (timedOut) {
        UserConsentLog::Log("CMP step skipped because of timeout. Probably poor internet connection.");
        co_return;
    }
    if (context.CmpInitializationError) {
        UserConsentLog::Log("CMP step skipped because of the initialization error: " + *context.CmpInitializationError);
        co_return;
    }
    // Being initialised and having delivered a status are separate facts, so the optional is
    // tested before it is dereferenced below.
    if (!context.CmpReadyStatus) {
        UserConsentLog::Log("CMP ready status not gained!");
        co_return;
    }
    const auto& status = *context.CmpReadyStatus;
    UserConsentLog::Log("Waiting for init is complete. Should collect consent " + Flag(status.shouldCollectConsent) +
                        " geo is " + status.countryCode);
    if (!status.shouldCollectConsent) {
        UserConsentLog::Log("CMP step skipped: the SDK says consent need not be collected in " + status.countryCode + ".");
        co_return;
    }
    context.isCmpShownThisTime = true;
    co_await ShowBannerAndWait(context);
}

// False until the ready callback has stored a status, and also when that status lists no consents.
bool SettingsCmpStep::IsStepReadyToDo(const UserConsentContext& context) const {
    return context.CmpReadyStatus && !context.CmpReadyStatus->consents.empty();
}

Engine::Task<void> SettingsCmpStep::DoStep(const UserConsentSettings&, UserConsentLocalization&, UserConsentContext& context) {
    // The flag is static, so it covers every instance of this step. Nothing suspends between the
    // test and the assignment below, so two calls on one thread cannot both pass.
    if (s_isShowing) {
        UserConsentLog::Log("Another instance of settings is showing, or preparing to show!");
        co_return;
    }
    s_isShowing = true;
    UserConsentLog::Log("Show CMP not from start flow!");
    // The exception is held so that the flag is cleared on failure too, then rethrown to the
    // awaiting caller. Otherwise one failed banner would block all later ones.
    std::exception_ptr failure;
    try {
        co_await ShowBannerAndWait(context);
    } catch (...) {
        failure = std::current_exception();
    }
    s_isShowing = false;
    if (failure) std::rethrow_exception(failure);
}

// A missing key keeps the current value; a value that is not a boolean makes the JSON library
// throw.
void AttStep::FromJson(const nlohmann::json& json) { callAttOnlyOnDemand = json.value("callAttOnlyOnDemand", callAttOnlyOnDemand); }

Engine::Task<void> AttStep::DoStep(const UserConsentSettings&, UserConsentLocalization&, UserConsentContext&) {
    UserConsentLog::Log(std::string("ATT dialog is ignored on ") + PlatformName);
    // Makes the function a coroutine, so callers can await it like the other steps although it
    // never waits.
    co_return;
}

Engine::Task<void> PrewarmedAttStep::DoStep(const UserConsentSettings&, UserConsentLocalization&, UserConsentContext&) {
    // The dialog belongs to the other mobile platform: nothing to ask here, nothing to record.
    UserConsentLog::Log(std::string("ATT dialog is ignored on ") + PlatformName);
    co_return;
}

}  // namespace Vantor::UserConsent
