/*
 * Starts the user-consent flow and the ad-mediation SDK side by side, turns their callbacks into
 * two tasks and waits for both before the SDK is told the consent. The remaining methods pass the
 * settings' requests straight to the consent manager or the SDK; nothing is stored here between
 * calls.
 */
#include "Scripts/Ads/Mediation.h"

#include <exception>
#include <vector>

#include "AdMediation/AdMediation.h"
#include "Engine/Async/Tasks.h"
#include "UserConsentManager/UserConsentManager.h"

namespace Geartide {

using Vantor::UserConsent::UserConsentManager;

Engine::Task<void> Mediation::TryRequestUserConsent() {
    Engine::TaskCompletionSource<void> consentFlow;
    Engine::TaskCompletionSource<void> sdkInitialized;
    UserConsentManager& manager = UserConsentManager::Instance();
    manager.StartFlow([consentFlow]() mutable { consentFlow.TrySetResult(); },
                      [consentFlow](std::exception_ptr failure) mutable { consentFlow.TrySetException(failure); });
    Sdk::AdMediation& sdk = Sdk::AdMediation::Instance();
    // Subscribed before InitializeSdk, so that an event raised during the call is not missed; the
    // subscription lives in the coroutine until it ends.
    Engine::ScopedSubscription initialized =
        sdk.onSdkInitialized.Subscribe([sdkInitialized](const Sdk::AdMediation::SdkConfiguration&) mutable {
            sdkInitialized.TrySetResult();
        });
    sdk.InitializeSdk();
    std::vector<Engine::Task<void>> both{consentFlow.Task(), sdkInitialized.Task()};
    co_await Engine::Tasks::WhenAll(both);
    // Read after the wait, since the player's answer is not settled before the flow ends.
    sdk.SetHasUserConsent(manager.GdprConsent());
    sdk.SetDoNotSell(false);
}

bool Mediation::ShowPrivacySettingsButton() { return UserConsentManager::Instance().NeedShowCmpButton(); }

Engine::Task<void> Mediation::ShowConsentSettings() { co_await UserConsentManager::Instance().ShowGdprWindow(true); }

Engine::Task<void> Mediation::ShowPrivacySettings() { co_await UserConsentManager::Instance().ShowCmpFromSettings(); }

void Mediation::ShowMediationDebug() { Sdk::AdMediation::Instance().ShowMediationDebugger(); }

}  // namespace Geartide
