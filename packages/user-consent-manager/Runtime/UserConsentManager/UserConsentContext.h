#pragma once

#include <optional>
#include <string>
#include <vector>

#include "ConsentPlatform/ConsentPlatform.h"

namespace Vantor::UserConsent {

// What the steps of one run share, and the consent state kept in the preferences.
class UserConsentContext {
public:
    static constexpr const char* GdprKey = "cons";
    static constexpr const char* AttKey = "consatt";
    static constexpr const char* CmpKey = "conscmp";
    static constexpr const char* VersionKey = "consver";

    explicit UserConsentContext(std::string managerVersion) : version(std::move(managerVersion)) {}

    std::vector<Sdk::ConsentPlatform::ServiceConsent> CmpConsents;
    std::optional<Sdk::ConsentPlatform::ReadyStatus> CmpReadyStatus;
    // The platform's message when its initialisation failed.
    std::optional<std::string> CmpInitializationError;
    bool isAttShownThisTime = false;
    bool isGdprShownThisTime = false;
    bool isCmpShownThisTime = false;
    std::string version;

    bool AttEverAnswered() const;
    bool GdprEverAnswered() const;
    bool CmpEverShown() const;
    bool GdprConsent() const;
    // True stores 1; false deletes the key.
    void SetGdprConsent(bool consent);
    void SetAttAnswered();
    void SetCmpAnswered();
    void ResetCmpAnswered();
};

}  // namespace Vantor::UserConsent
