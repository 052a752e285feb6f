#pragma once

#include <string>

#include "Scripts/Configs/AgentType.h"
#include "Scripts/Configs/SkinRarity.h"
#include "Scripts/Configs/Visitors/VisitorsConfig.h"

namespace Geartide {

// The keys the game takes pooled objects by; every one has an entry in its pool's asset.
struct PoolKeys {
    PoolKeys() = delete;

    // CorePool
    static constexpr const char* CameraSoundFollower = "CameraSoundFollower";
    static constexpr const char* CarActor = "CarActor";
    static constexpr const char* CarriableObjectActor = "CarriableObjectActor";
    static constexpr const char* CashView = "CashView";
    static constexpr const char* CollectableCashView = "CollectableCashView";
    static constexpr const char* MarkerActor = "MarkerActor";
    static constexpr const char* RepairMarkerActor = "RepairMarkerActor";
    static constexpr const char* DeliveryMarkerActor = "DeliveryMarkerActor";
    static constexpr const char* RegistrationTable = "RegistrationTable";
    static constexpr const char* ClientActor = "ClientActor";
    static constexpr const char* WandererClientActor = "WandererClientActor";
    // A staff member by its kind's name ("MechanicActor", "AdminActor").
    static std::string StaffActor(AgentType type);
    // A special visitor by its kind's name ("VIPVisitorActor").
    static std::string VisitorActor(Core::Configs::Visitors::VisitorType type);

    // CoreTooltipPool
    static constexpr const char* PurchasableTooltip = "PurchasableTooltip";
    static constexpr const char* PurchasableComplexTooltip = "PurchasableComplexTooltip";
    static constexpr const char* LevelUpTooltip = "LevelUpTooltip";
    static constexpr const char* TooltipButtonView = "TooltipButtonView";
    static constexpr const char* TooltipButtonViewAd = "TooltipButtonView AD Variant";
    static constexpr const char* TooltipResourceView = "TooltipResourceView";

    // UIPool
    static constexpr const char* MainTopBar = "MainTopBar";
    static constexpr const char* LevelUpView = "LevelUpView";
    static constexpr const char* CurrencyRewardView = "CurrencyRewardView";
    static constexpr const char* ShopRewardView = "ShopRewardView";
    static constexpr const char* NoAdsRewardView = "NoAdsRewardView";
    static constexpr const char* ResourceDailyRewardView = "ResourceDailyRewardView";
    static constexpr const char* VehicleDailyRewardView = "VehicleDailyRewardView";
    static constexpr const char* TaskView = "TaskView";
    static constexpr const char* UnlockContentView = "UnlockContentView";
    static constexpr const char* OfferBadgeView = "OfferBadgeView";
    static constexpr const char* AbilityLevelView = "AbilityLevelView";
    // A skin card by its rarity's name ("SkinPreviewElement Rare").
    static std::string SkinPreviewElement(SkinRarity rarity);
    // The kinds of design-choice card, as their keys bracket them.
    static constexpr const char* CommonCard = "Common";
    static constexpr const char* PremiumCard = "Premium";
    static constexpr const char* PremiumWithGemsCard = "Premium with gems";
    // "ChooseItemView [Common]".
    static std::string ChooseItemView(const std::string& cardKind);
    // A card's reward line, "UpgradeRewardItemView [Premium]".
    static std::string UpgradeRewardItemView(const std::string& cardKind);

    // ShopPool: the shop's categories.
    static constexpr const char* PremiumCategory = "PremiumCategory";
    static constexpr const char* NoAdsCategory = "NoAdsCategory";
    static constexpr const char* BucksCategory = "BucksCategory";
    static constexpr const char* GemsCategory = "GemsCategory";
    static constexpr const char* SpecialOffersCategory = "SpecialOffersCategory";
    static constexpr const char* OfflineIncomeCategory = "OfflineIncomeCategory";
};

}  // namespace Geartide
