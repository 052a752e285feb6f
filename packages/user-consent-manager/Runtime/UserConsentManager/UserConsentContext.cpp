/*
 * Keeps the consent answers in the engine's preferences, so the getters read stored state and not
 * the context's in-memory fields. An answer is recorded by the presence of its key, and the
 * setters write through two helpers that save at once.
 */
#include "UserConsentManager/UserConsentContext.h"

#include "Engine/Storage/PlayerPrefs.h"

namespace Vantor::UserConsent {

namespace {

void Store(const char* key, int value) {
    Engine::PlayerPrefs::SetInt(key, value);
    Engine::PlayerPrefs::Save();
}

void Delete(const char* key) {
    Engine::PlayerPrefs::DeleteKey(key);
    Engine::PlayerPrefs::Save();
}

}  // namespace

bool UserConsentContext::AttEverAnswered() const { return Engine::PlayerPrefs::HasKey(AttKey); }
bool UserConsentContext::GdprEverAnswered() const { return Engine::PlayerPrefs::HasKey(GdprKey); }
bool UserConsentContext::CmpEverShown() const { return Engine::PlayerPrefs::HasKey(CmpKey); }
bool UserConsentContext::GdprConsent() const { return Engine::PlayerPrefs::GetInt(GdprKey, 0) > 0; }

// A withdrawn consent removes the key, so afterwards GdprEverAnswered is false too, the same as
// before the first answer.
void UserConsentContext::SetGdprConsent(bool consent) {
    if (consent) {
        Store(GdprKey, 1);
    } else {
        Delete(GdprKey);
    }
}

void UserConsentContext::SetAttAnswered() { Store(AttKey, 1); }
void UserConsentContext::SetCmpAnswered() { Store(CmpKey, 1); }
void UserConsentContext::ResetCmpAnswered() { Delete(CmpKey); }

}  // namespace Vantor::UserConsent
