#pragma once

#include <cstdint>
#include <string>

namespace Geartide::Analytics {

// Where a currency change happened; the member name is the text analytics receives, so
// "Delievery" keeps its spelling.
enum class GamePlacement : int32_t {
    Setup = 0,
    Marker = 1,
    RegistrationTable = 2,
    ChoosePopup = 3,
    Abilities = 4,
    Shop = 5,
    SpeedUpPopup = 6,
    LevelUp = 7,
    CurrencyExchange = 8,
    SpecialOffers = 9,
    BucksOfferPopup = 10,
    Tips = 11,
    Delievery = 12,
    OfflineRewards = 13,
    SocialLinks = 14,
    DailyRewards = 15,
    DailyChallenges = 16,
    Vending = 17,
    VipClientPopup = 18,
    SkinsLayout = 19,
    ExperienceTokensPurchase = 20,
};

// The member name; the number as text for a value outside the enumeration.
std::string ToString(GamePlacement placement);

}  // namespace Geartide::Analytics
