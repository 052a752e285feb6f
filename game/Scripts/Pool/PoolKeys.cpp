/*
 * Builds the pool keys that depend on a run-time value by joining an enumeration member's name or
 * a card kind to fixed text, so renaming a member changes its key.
 */
#include "Scripts/Pool/PoolKeys.h"

#include "Scripts/Configs/ConfigReading.h"
#include "Scripts/Configs/ConfigTypes.h"
#include "Scripts/Pool/GamePools.h"

namespace Geartide {

using Reading = Configs::ConfigReading;

std::string PoolKeys::StaffActor(AgentType type) {
    Configs::RegisterConfigTypes();
    return Reading::NameOf(type) + "Actor";
}

std::string PoolKeys::VisitorActor(Core::Configs::Visitors::VisitorType type) {
    Configs::RegisterConfigTypes();
    return Reading::NameOf(type) + "Actor";
}

std::string PoolKeys::SkinPreviewElement(SkinRarity rarity) {
    // SkinRarity is registered with the pool types, not here; repeated calls return early.
    GamePools::RegisterTypes();
    return "SkinPreviewElement " + Reading::NameOf(rarity);
}

std::string PoolKeys::ChooseItemView(const std::string& cardKind) { return "ChooseItemView [" + cardKind + "]"; }

std::string PoolKeys::UpgradeRewardItemView(const std::string& cardKind) {
    return "UpgradeRewardItemView [" + cardKind + "]";
}

}  // namespace Geartide
