#pragma once

#include "Engine/Async/Task.h"

namespace Geartide {

// The start of the ad-mediation SDK together with the user-consent flow, and the consent screens
// the settings open later.
class Mediation {
public:
    Mediation() = delete;

    // Runs the consent flow and the SDK's initialisation together and ends when both have; then
    // hands the SDK the consent (do-not-sell off). No time-out: an unanswered window waits. A
    // failure of the consent flow ends it with that failure.
    static Engine::Task<void> TryRequestUserConsent();
    // The settings' privacy button is shown only while this holds.
    static bool ShowPrivacySettingsButton();
    // The GDPR window from the settings; ends when it was accepted.
    static Engine::Task<void> ShowConsentSettings();
    // The platform's privacy screen; ends when it was answered.
    static Engine::Task<void> ShowPrivacySettings();
    static void ShowMediationDebug();
};

}  // namespace Geartide
