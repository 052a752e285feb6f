#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include <glm/vec3.hpp>

#include "Scripts/Services/Service.h"
#include "Scripts/Social/SocialManager.h"

namespace Geartide::Social {

// Visits of the game's social pages: each network's button opens its next link and, once the
// player is back in the app, credits that link's gems with a flight into the top bar, until every
// link was visited; from then on it opens the network's default link and credits nothing.
class SocialService : public Tools::Service {
public:
    SocialService();
    ~SocialService() override;

    // Creates the manager; its config arrives in the background.
    Engine::Task<void> OnRegistered(Brannock::Progresses& progresses) override;

    bool IsRewardGainedFacebook() const;
    bool IsRewardGainedInstagram() const;
    // What the network's next visit credits, for its button's label; 0 once every reward was gained.
    int32_t CurrentFacebookGemsReward() const { return CurrentGemsReward(SocialNetwork::Facebook); }
    int32_t CurrentInstagramGemsReward() const { return CurrentGemsReward(SocialNetwork::Instagram); }

    // The button's flow under an input blocker; position is where the gems start their flight.
    Engine::Task<void> OpenFacebook(glm::vec3 position) { return Open(SocialNetwork::Facebook, position); }
    Engine::Task<void> OpenInstagram(glm::vec3 position) { return Open(SocialNetwork::Instagram, position); }

    // Opens the link, waits for the player's return, credits the visit and moves on to the next link.
    Engine::Task<void> OpenFacebookLinkAndGainReward(glm::vec3 position, std::string link) {
        return OpenLinkAndGainReward(SocialNetwork::Facebook, position, std::move(link));
    }
    Engine::Task<void> OpenInstagramLinkAndGainReward(glm::vec3 position, std::string link) {
        return OpenLinkAndGainReward(SocialNetwork::Instagram, position, std::move(link));
    }

    // Credits the gems and flies them from position into the top bar's gems entry; without that
    // entry the gems are credited all the same, without a flight.
    Engine::Task<void> ApplyReward(int32_t amount, glm::vec3 position);

    SocialManager* Manager() const { return _socialManager.get(); }

    static constexpr int32_t BlockerLayer = 13;
    static constexpr int32_t FlightParticles = 13;
    static constexpr int32_t FlightStartLayer = 7;

private:
    int32_t CurrentGemsReward(SocialNetwork network) const;
    // The link the network's next rewarded visit opens: the current index, kept within the list.
    int32_t RewardIndex(SocialNetwork network) const;
    Engine::Task<void> Open(SocialNetwork network, glm::vec3 position);
    Engine::Task<void> OpenLinkAndGainReward(SocialNetwork network, glm::vec3 position, std::string link);

    std::unique_ptr<SocialManager> _socialManager;
};

}  // namespace Geartide::Social
