#pragma once

#include <string>

#include <nlohmann/json_fwd.hpp>

namespace Vantor::UserConsent {

// The texts of the GDPR window in one language, and how that language's script is prepared for
// the window's left-to-right text renderer. Texts are UTF-8.
class UserConsentLanguage {
public:
    static constexpr const char* PlaceholderCompany = "<companyname>";
    static constexpr const char* ArabicIso = "ar";
    static constexpr const char* ThaiIso = "th";
    static constexpr const char* HebrewIso = "iw-IL";
    static constexpr const char* HindiIso = "hi";
    // A button text this long or longer breaks at its last space.
    static constexpr std::size_t ButtonBreakLength = 18;
    // From this length the company name gets a line of its own in the Arabic description.
    static constexpr std::size_t LongCompanyName = 12;

    std::string languageIso;
    std::string GDPRDescription;
    std::string GDPRAcceptButton;
    std::string GDPRHeader;
    std::string GDPRTermsButton;
    std::string GDPRPrivacyButton;

    std::string Header() const;
    std::string Description(const std::string& companyName) const;
    std::string Accept() const;
    std::string Terms() const;
    std::string Privacy() const;

    bool IsArabic() const { return languageIso == ArabicIso; }
    bool IsHebrew() const { return languageIso == HebrewIso; }
    bool IsHindi() const { return languageIso == HindiIso; }
    bool IsThai() const { return languageIso == ThaiIso; }
    bool GoesOverflow() const { return IsArabic() || IsHebrew(); }
    // Whether the language parts (before the first dash) of the code and of languageIso are equal.
    bool FallbackIso(const std::string& code) const;

    void FromJson(const nlohmann::json& json);

private:
    // Shaped (Arabic), reversed (Hebrew) or trimmed.
    std::string Prepared(const std::string& text) const;
    std::string ButtonText(const std::string& text) const;
};

}  // namespace Vantor::UserConsent
