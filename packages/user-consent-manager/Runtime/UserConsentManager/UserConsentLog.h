#pragma once

#include <string_view>

namespace Vantor::UserConsent {

// The library's log lines, each with its prefix.
struct UserConsentLog {
    static constexpr const char* Prefix = "[Vantor User Consent Manager] ";
    static void Log(std::string_view message);
    static void LogWarning(std::string_view message);
    static void LogError(std::string_view message);
};

}  // namespace Vantor::UserConsent
