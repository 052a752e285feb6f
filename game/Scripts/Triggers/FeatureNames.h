/*
 * Holds the feature names as compile-time strings, one constant for each and the array All for
 * loops over them. The constants are plain pointers, so comparing two with == compares addresses;
 * convert one side to std::string to compare the text. A new name has to be added by hand in both
 * places, as nothing ties the array to the constants.
 */
#pragma once

namespace Geartide::Triggers {

// The names of the features that the game asks the triggers service about. The text is the key of
// the feature's entry in the triggers config and what the unlock state saves; compared exactly.
struct FeatureNames {
    // Only static members live here, so there is nothing to construct.
    FeatureNames() = delete;

    // The one text that differs from its constant's name: it has spaces, and the config key must
    // have them too.
    static constexpr const char* NoADSOffer = "No ADS Offer";
    // Changing a text cuts it off from saved unlocks: a feature saved under the old text is no
    // longer found in UnlockedFeatures and has to meet its conditions again.
    static constexpr const char* Store = "Store";
    static constexpr const char* Inters = "Inters";
    static constexpr const char* ShopPremiumCategory = "ShopPremiumCategory";
    static constexpr const char* ShopNoAdsCategory = "ShopNoAdsCategory";
    static constexpr const char* ShopBucksCategory = "ShopBucksCategory";
    static constexpr const char* ShopGemsCategory = "ShopGemsCategory";
    static constexpr const char* ShopSpecialOffersCategory = "ShopSpecialOffersCategory";
    static constexpr const char* ShopOfflineIncomeCategory = "ShopOfflineIncomeCategory";
    static constexpr const char* Initial = "Initial";
    static constexpr const char* SoftTutorial = "SoftTutorial";
    static constexpr const char* SoftTutorialRare = "SoftTutorialRare";
    static constexpr const char* SoftTutorialDisable = "SoftTutorialDisable";
    static constexpr const char* VehiclesDynamicOffer = "VehiclesDynamicOffer";
    static constexpr const char* MarkerCameraWork = "MarkerCameraWork";
    static constexpr const char* BucksDynamicOffer = "BucksDynamicOffer";
    static constexpr const char* Skills = "Skills";
    static constexpr const char* Navigation = "Navigation";
    static constexpr const char* NavigationTutorial = "NavigationTutorial";
    static constexpr const char* Settings = "Settings";
    static constexpr const char* DailyReward = "DailyReward";
    static constexpr const char* DailyChallenge = "DailyChallenge";
    static constexpr const char* AdditionalGemPurchase = "AdditionalGemPurchase";
    static constexpr const char* GemsInOffers = "GemsInOffers";
    static constexpr const char* Visitors = "Visitors";
    static constexpr const char* AccumulatorUsing = "AccumulatorUsing";

    // Every name above, in this order.
    static constexpr const char* All[] = {
        NoADSOffer, Store, Inters, ShopPremiumCategory, ShopNoAdsCategory, ShopBucksCategory, ShopGemsCategory,
        ShopSpecialOffersCategory, ShopOfflineIncomeCategory, Initial, SoftTutorial, SoftTutorialRare,
        SoftTutorialDisable, VehiclesDynamicOffer, MarkerCameraWork, BucksDynamicOffer, Skills, Navigation,
        NavigationTutorial, Settings, DailyReward, DailyChallenge, AdditionalGemPurchase, GemsInOffers, Visitors,
        AccumulatorUsing,
    };
};

}  // namespace Geartide::Triggers
