#pragma once

#include <cstdint>
#include <memory>

#include "Engine/Async/Task.h"
#include "Scripts/Data/DataManagers/BaseDataManager.h"
#include "Scripts/Social/SocialData.h"
#include "Scripts/Social/SocialsConfig.h"

namespace Geartide {
class ConfigsService;
}

namespace Geartide::Social {

enum class SocialNetwork { Facebook, Instagram };

// The saved position in each network's links, over the links of the config. Until the config has
// arrived the lists read as empty. Every write saves at once.
class SocialManager : public Data::DataManagers::BaseDataManager<SocialManager, SocialData> {
public:
    // Loads the config; without a configs service the lists stay empty, with a logged error.
    Engine::Task<void> Init(ConfigsService* configs);
    // The links to use from now on (what Init sets once the config has arrived).
    void SetConfig(std::shared_ptr<SocialsConfig> config) { _socialsConfig = std::move(config); }

    int32_t CurrentFacebookIndex() { return CurrentIndex(SocialNetwork::Facebook); }
    void SetCurrentFacebookIndex(int32_t value) { SetCurrentIndex(SocialNetwork::Facebook, value); }
    int32_t CurrentInstagramIndex() { return CurrentIndex(SocialNetwork::Instagram); }
    void SetCurrentInstagramIndex(int32_t value) { SetCurrentIndex(SocialNetwork::Instagram, value); }
    bool IsRewardGainedFacebook() { return IsRewardGained(SocialNetwork::Facebook); }
    void SetIsRewardGainedFacebook(bool value) { SetIsRewardGained(SocialNetwork::Facebook, value); }
    bool IsRewardGainedInstagram() { return IsRewardGained(SocialNetwork::Instagram); }
    void SetIsRewardGainedInstagram(bool value) { SetIsRewardGained(SocialNetwork::Instagram, value); }
    int32_t FacebookDefaultIndex() const { return DefaultIndex(SocialNetwork::Facebook); }
    int32_t InstagramDefaultIndex() const { return DefaultIndex(SocialNetwork::Instagram); }
    int32_t FacebookDataAmount() const { return DataAmount(SocialNetwork::Facebook); }
    int32_t InstagramDataAmount() const { return DataAmount(SocialNetwork::Instagram); }
    const SocialConfig* GetFacebookData(int32_t index) const { return GetData(SocialNetwork::Facebook, index); }
    const SocialConfig* GetInstagramData(int32_t index) const { return GetData(SocialNetwork::Instagram, index); }

    // The same by network.
    int32_t CurrentIndex(SocialNetwork network);
    void SetCurrentIndex(SocialNetwork network, int32_t value);
    bool IsRewardGained(SocialNetwork network);
    void SetIsRewardGained(SocialNetwork network, bool value);
    int32_t DefaultIndex(SocialNetwork network) const;
    int32_t DataAmount(SocialNetwork network) const;
    // Null outside the list.
    const SocialConfig* GetData(SocialNetwork network, int32_t index) const;

private:
    std::shared_ptr<SocialsConfig> _socialsConfig;
};

}  // namespace Geartide::Social
