/*
 * Picks which entry of the localization asset the window uses. Reading the asset fills the list
 * and then runs Enable, which asks the device for its language, looks it up with Find and falls
 * back to English on an exception. What is selected is kept as an index into the list, and the
 * text getters go through GetLocalization, which checks that index first.
 */
#include "UserConsentManager/UserConsentLocalization.h"

#include <algorithm>
#include <cctype>
#include <stdexcept>

#include <nlohmann/json.hpp>

#include "Native/Vibrator.h"
#include "UserConsentManager/UserConsentLog.h"

namespace Vantor::UserConsent {

namespace {

std::string Lower(std::string text) {
    // tolower is undefined for negative values, so the bytes of UTF-8 text are passed as unsigned
    // char.
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return text;
}

// The level from "... API-33 ...": the first word that starts with "api-", any case.
int ApiLevel(const std::string& description) {
    std::size_t start = 0;
    while (start < description.size()) {
        std::size_t end = description.find(' ', start);
        if (end == std::string::npos) end = description.size();
        const std::string word = Lower(description.substr(start, end - start));
        // "API-33" gives 33. stoi stops at the first character that is not a digit and throws when
        // there is none, which Enable catches like its other failures.
        if (word.rfind("api-", 0) == 0) return std::stoi(word.substr(4));
        start = end + 1;
    }
    throw std::runtime_error("No API level in the system description '" + description + "'.");
}

}  // namespace

void UserConsentLocalization::FromJson(const nlohmann::json& json) {
    localizations.clear();
    for (const auto& entry : json.value("localizations", nlohmann::json::array())) {
        UserConsentLanguage language;
        language.FromJson(entry);
        localizations.push_back(std::move(language));
    }
    // Must come after the list is filled, since the lookup searches it.
    Enable();
}

// Throws when the system description, the activity or the locale list gives no answer. Enable
// turns that into English, but GetCurrentLanguage passes it on to its caller.
std::string UserConsentLocalization::GetLanguageIso() {
    const int api = ApiLevel(Native::Device::OperatingSystem());
    UserConsentLog::Log("Android system ver: " + std::to_string(api));
    Native::Device::Locale locale;
    // Android has a list of preferred locales from API 24 on, with the most preferred first. Older
    // systems have a single locale.
    if (api < 24) {
        locale = Native::Device::DefaultLocale();
    } else {
        if (!Native::Device::HasCurrentActivity()) {
            UserConsentLog::Log("Android current activity is null");
            throw std::runtime_error("No current activity.");
        }
        const auto& locales = Native::Device::ActivityLocales();
        if (locales.empty()) {
            UserConsentLog::Log("locale null");
            throw std::runtime_error("No locale.");
        }
        locale = locales.front();
    }
    // An empty country leaves a trailing dash, such as "en-". That can still be matched by its
    // language part, "en".
    std::string code = locale.language + "-" + locale.country;
    UserConsentLog::Log("Android lang: " + code);
    // Of three or more parts the first two.
    if (const std::size_t first = code.find('-'); first != std::string::npos)
        if (const std::size_t second = code.find('-', first + 1); second != std::string::npos) code.resize(second);
    code = Lower(code);
    UserConsentLog::Log("Lang ISO " + code);
    return code;
}

int UserConsentLocalization::Find(const std::string& code) const {
    // Exact codes are tried over the whole list first, so the order of entries matters only for
    // the fallback. With "pt-PT" before "pt-BR", "pt-br" finds index 1, while "pt-ao" finds index
    // 0.
    for (std::size_t i = 0; i < localizations.size(); ++i)
        if (Lower(localizations[i].languageIso) == code) return static_cast<int>(i);
    for (std::size_t i = 0; i < localizations.size(); ++i)
        if (localizations[i].FallbackIso(code)) return static_cast<int>(i);
    return -1;
}

void UserConsentLocalization::Enable() {
    try {
        currentLanguage = GetLanguageIso();
        const int index = Find(currentLanguage);
        if (index < 0) throw std::runtime_error("No texts for the language " + currentLanguage + ".");
        currentLanguageIndex = index;
    } catch (const std::exception& e) {
        UserConsentLog::LogWarning(std::string(e.what()) + " English is shown.");
        currentLanguage = Lower(EnglishIso);
        // Without an English entry Find gives -1 and the first entry is used. For an empty list
        // the index is 0 as well, which GetLocalization then rejects.
        currentLanguageIndex = std::max(0, Find(currentLanguage));
    }
}

void UserConsentLocalization::SetLanguage(const std::string& code) {
    const int index = Find(Lower(code));
    if (index < 0) {
        UserConsentLog::LogError("No texts for the language " + code + ".");
        return;
    }
    currentLanguageIndex = index;
    currentLanguage = localizations[static_cast<std::size_t>(index)].languageIso;
}

// The reference points into the list, so it must not be kept across another FromJson, which clears
// that list.
const UserConsentLanguage& UserConsentLocalization::GetLocalization() const {
    if (currentLanguageIndex < 0 || currentLanguageIndex >= static_cast<int>(localizations.size()))
        throw std::logic_error(UserConsentLog::Prefix + std::string("The localization holds no language."));
    return localizations[static_cast<std::size_t>(currentLanguageIndex)];
}

std::string UserConsentLocalization::GetGDPRTermsButtonTextLocalized(bool) const { return GetLocalization().Terms(); }
std::string UserConsentLocalization::GetGDPRPrivacyButtonTextLocalized(bool) const { return GetLocalization().Privacy(); }

}  // namespace Vantor::UserConsent
