/*
 * Puts the shared prefix before a message and passes it to the engine's log at the matching level,
 * copying the view because concatenation needs a std::string.
 */
#include "UserConsentManager/UserConsentLog.h"

#include <string>

#include "Engine/Core/Debug.h"

namespace Vantor::UserConsent {

void UserConsentLog::Log(std::string_view message) { Engine::Debug::Log(Prefix + std::string(message)); }
void UserConsentLog::LogWarning(std::string_view message) { Engine::Debug::LogWarning(Prefix + std::string(message)); }
void UserConsentLog::LogError(std::string_view message) { Engine::Debug::LogError(Prefix + std::string(message)); }

}  // namespace Vantor::UserConsent
