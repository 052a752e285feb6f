/*
 * Registers the choice cards, the reward line and the level view by name, once the UI flow and
 * button types are in place.
 */
#include "Scripts/UI/Popup/ChooseItem/ChooseItemTypes.h"

#include "Engine/Core/TypeRegistry.h"
#include "Scripts/UI/Buttons/ButtonTypes.h"
#include "Scripts/UI/Popup/ChooseItem/CommonChooseItemView.h"
#include "Scripts/UI/Popup/ChooseItem/LevelUpView.h"
#include "Scripts/UI/Popup/ChooseItem/PremiumChooseItemViewWithGems.h"
#include "Scripts/UI/Popup/ChooseItem/UpgradeRewardItemView.h"
#include "Scripts/UI/UIFlow/UIFlowTypes.h"

namespace Geartide::UI::ChooseItem {

void RegisterChooseItemTypes() {
    RegisterUIFlowTypes();
    Buttons::RegisterButtonTypes();
    // The base card has pure virtual methods and can't be created, so only its name is registered;
    // the concrete views below are registered as full components.
    Engine::TypeRegistry::RegisterName<BaseChooseItemView>("BaseChooseItemView", "Geartide.BaseChooseItemView");
    ENGINE_REGISTER_COMPONENT(Geartide::UI::ChooseItem::CommonChooseItemView);
    ENGINE_REGISTER_COMPONENT(Geartide::UI::ChooseItem::PremiumChooseItemViewSimple);
    ENGINE_REGISTER_COMPONENT(Geartide::UI::ChooseItem::PremiumChooseItemViewWithGems);
    ENGINE_REGISTER_COMPONENT(Geartide::UI::ChooseItem::UpgradeRewardItemView);
    ENGINE_REGISTER_COMPONENT(Geartide::UI::ChooseItem::LevelUpView);
}

}  // namespace Geartide::UI::ChooseItem
