#pragma once

#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "UserConsentManager/UserConsentLanguage.h"

namespace Vantor::UserConsent {

// The GDPR window's texts in every language, the asset "UserConsentLocalization"
// (content/Resources/UserConsentLocalization.json): { "localizations": [ { "languageIso": ...,
// "GDPRHeader": ..., ... } ] }. Reading it selects the device's language.
class UserConsentLocalization {
public:
    static constexpr const char* EnglishIso = "en-US";

    std::vector<UserConsentLanguage> localizations;
    // Lower case.
    std::string currentLanguage;
    int currentLanguageIndex = 0;

    // Reads the entries, then selects the device language (Enable).
    void FromJson(const nlohmann::json& json);
    // Selects the device's language; on any failure logs it and selects English.
    void Enable();
    // Selects the first entry of that code, else the first of its language; the entry's code
    // becomes the current language. Nothing changes (an error is logged) when none matches.
    void SetLanguage(const std::string& code);

    // The device's language and country, lower case ("en-us").
    static std::string GetLanguageIso();
    std::string GetCurrentLanguage() const { return GetLanguageIso(); }

    // The selected entry; throws std::logic_error when the asset has none.
    const UserConsentLanguage& GetLocalization() const;
    std::string GetGDPRHeaderLocalized() const { return GetLocalization().Header(); }
    std::string GetGDPRDescriptionLocalized(const std::string& companyName) const {
        return GetLocalization().Description(companyName);
    }
    std::string GetGDPRTermsButtonTextLocalized(bool flag) const;
    std::string GetGDPRPrivacyButtonTextLocalized(bool flag) const;
    std::string GetAcceptText() const { return GetLocalization().Accept(); }
    bool GetIsHindi() const { return GetLocalization().IsHindi(); }
    bool GetIsThai() const { return GetLocalization().IsThai(); }
    bool IsOverflowRequired() const { return GetLocalization().GoesOverflow(); }

private:
    // The entry for a lower-case code: exact, then by language; -1 when none.
    int Find(const std::string& code) const;
};

}  // namespace Vantor::UserConsent
