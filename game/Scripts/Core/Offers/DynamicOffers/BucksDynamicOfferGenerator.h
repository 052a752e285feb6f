#pragma once

#include <cstdint>
#include <memory>
#include <optional>

#include "Scripts/Configs/BucksOffers/BucksOffersConfig.h"
#include "Scripts/Core/Offers/BaseDynamicOfferGenerator.h"
#include "Scripts/Currency/GameResource.h"

namespace Geartide {
class MarkerSystem;
}

namespace Geartide::Core::Offers {

// The in-world cash case: sells a lump of bucks scaled to the station (the dearest open purchase
// pad's price, times the multiplier of the bays opened) through the bucks offer popup, and rains
// the cash onto the player when taken. The enabled cases come in turn.
class BucksDynamicOfferGenerator : public BaseDynamicOfferGenerator {
public:
    // The multiplier table the station reads.
    static constexpr const char* LocationId = "1";
    static constexpr int32_t MinPiles = 5;
    static constexpr int32_t MaxPiles = 30;

    BucksDynamicOfferGenerator(BaseUIAnimation* scaleAnimation, Brannock::IWorld& world,
                               const Configs::DynamicOffers::DynamicOfferConfig& config, Engine::Transform* viewContainer);
    ~BucksDynamicOfferGenerator() override;

    bool NeedViewUpdate() override;
    bool IsActive() override { return false; }
    Engine::Task<void> GenerateView() override;
    Engine::Task<bool> TryApply() override;

    // The next enabled case, which becomes the one on offer; none without an enabled one.
    const Configs::BucksOffers::BucksOfferConfig* ChooseOffer();
    const Configs::BucksOffers::BucksOfferConfig* CurrentOffer() const { return _currentOffer ? &*_currentOffer : nullptr; }

    // The bucks paid for a price at a multiplier: whole tens, rounded up.
    static int32_t Reward(float multiplier, int32_t priceAmount);
    // How many cash piles show a reward.
    static int32_t PileCount(int32_t reward);
    // The dearest bucks price of the open purchase pads, 0 bucks when none has one; none when no
    // purchase pad is open.
    Engine::Task<std::optional<GameResource>> HighestPadPrice();

private:
    void SpawnAndCollectCash(int32_t reward, const GameResource& price);

    std::shared_ptr<Configs::BucksOffers::BucksOffersConfig> _bucksOffersConfig;
    MarkerSystem* _markerSystem = nullptr;
    int32_t _currentOfferIndex = 0;
    std::optional<Configs::BucksOffers::BucksOfferConfig> _currentOffer;
};

}  // namespace Geartide::Core::Offers
