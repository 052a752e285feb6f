#pragma once

#include "UserConsentManager/BaseStep.h"

namespace Vantor::UserConsent {

// Starts the consent platform's SDK: its settings, then its initialisation, whose answer the
// context receives later.
class InitStep final : public BaseStep {
public:
    // Milliseconds the platform may take to initialise and to answer a request.
    static constexpr int InitTimeout = 10000;
    static constexpr int RequestTimeout = 10000;

    bool IsStepReadyToDo(const UserConsentContext&) const override { return true; }
    Engine::Task<void> DoStep(const UserConsentSettings& settings, UserConsentLocalization& localization,
                              UserConsentContext& context) override;
};

// The library's own GDPR window, unless a consent is stored.
class GdprStep final : public BaseStep {
public:
    bool IsStepReadyToDo(const UserConsentContext&) const override { return true; }
    Engine::Task<void> DoStep(const UserConsentSettings& settings, UserConsentLocalization& localization,
                              UserConsentContext& context) override;
};

// Waits for the platform and shows its banner when it says consent must be collected.
class CmpStep final : public BaseStep {
public:
    static constexpr float MaxTimeWaitingCmp = 20;

    bool IsStepReadyToDo(const UserConsentContext&) const override { return true; }
    Engine::Task<void> DoStep(const UserConsentSettings& settings, UserConsentLocalization& localization,
                              UserConsentContext& context) override;
};

// The platform's banner on demand, from the settings; one at a time.
class SettingsCmpStep final : public BaseStep {
public:
    bool IsStepReadyToDo(const UserConsentContext& context) const override;
    Engine::Task<void> DoStep(const UserConsentSettings& settings, UserConsentLocalization& localization,
                              UserConsentContext& context) override;

private:
    static inline bool s_isShowing = false;
};

// The tracking-permission dialog of the other mobile platform: never on this one.
class AttStep : public BaseStep {
public:
    bool callAttOnlyOnDemand = false;

    bool IsStepReadyToDo(const UserConsentContext&) const override { return false; }
    Engine::Task<void> DoStep(const UserConsentSettings& settings, UserConsentLocalization& localization,
                              UserConsentContext& context) override;
    void FromJson(const nlohmann::json& json) override;
};

// The same dialog after a pre-dialog of the library's own; records "consatt" where it runs.
class PrewarmedAttStep final : public AttStep {
public:
    Engine::Task<void> DoStep(const UserConsentSettings& settings, UserConsentLocalization& localization,
                              UserConsentContext& context) override;
};


}  // namespace Vantor::UserConsent
