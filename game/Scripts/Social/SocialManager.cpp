/*
 * Joins two sources by network: the saved indexes and flags, reached through Data(), and the link
 * lists of a config that arrives later. Reads of saved state work without the config, while list
 * reads answer 0 or null until Init or SetConfig has supplied it. The setters write one field and
 * save straight away.
 */
#include "Scripts/Social/SocialManager.h"

#include "Engine/Core/Debug.h"
#include "Scripts/Configs/ConfigsService.h"

namespace Geartide::Social {

Engine::Task<void> SocialManager::Init(ConfigsService* configs) {
    if (!configs) {
        Engine::Debug::LogError("[SocialManager] No configs service: no social links to visit.");
        co_return;
    }
    _socialsConfig = co_await configs->GetAsync<SocialsConfig>();
}

// Whatever is not Facebook reads as Instagram, here and in the other selections by network, so a
// third enum value would need a branch in each.
int32_t SocialManager::CurrentIndex(SocialNetwork network) {
    return network == SocialNetwork::Facebook ? Data().CurrentFacebookIndex : Data().CurrentInstagramIndex;
}

// The conditional yields the chosen field itself, not a copy, so the assignment lands in the saved
// data before Save runs.
void SocialManager::SetCurrentIndex(SocialNetwork network, int32_t value) {
    (network == SocialNetwork::Facebook ? Data().CurrentFacebookIndex : Data().CurrentInstagramIndex) = value;
    Save();
}

bool SocialManager::IsRewardGained(SocialNetwork network) {
    return network == SocialNetwork::Facebook ? Data().IsRewardGainedFacebook : Data().IsRewardGainedInstagram;
}

void SocialManager::SetIsRewardGained(SocialNetwork network, bool value) {
    (network == SocialNetwork::Facebook ? Data().IsRewardGainedFacebook : Data().IsRewardGainedInstagram) = value;
    Save();
}

int32_t SocialManager::DefaultIndex(SocialNetwork network) const {
    if (!_socialsConfig) return 0;
    return network == SocialNetwork::Facebook ? _socialsConfig->GetFacebookDefaultIndex()
                                              : _socialsConfig->GetInstagramDefaultIndex();
}

int32_t SocialManager::DataAmount(SocialNetwork network) const {
    if (!_socialsConfig) return 0;
    return network == SocialNetwork::Facebook ? _socialsConfig->FacebookDataAmount() : _socialsConfig->InstagramDataAmount();
}

// The pointer leads into the config's own list, so it must not be kept beyond the config's life.
const SocialConfig* SocialManager::GetData(SocialNetwork network, int32_t index) const {
    if (!_socialsConfig) return nullptr;
    return network == SocialNetwork::Facebook ? _socialsConfig->GetFacebookData(index)
                                              : _socialsConfig->GetInstagramData(index);
}

}  // namespace Geartide::Social
