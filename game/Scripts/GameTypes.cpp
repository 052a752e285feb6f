/*
 * Fills the engine's type registry from one function by calling a list of group registration
 * functions in turn. Two types are registered right here instead of through such a function: the
 * special offers service and the splash screen. The calls return nothing that is looked at here,
 * so the function ends without saying how any of them went.
 */
#include "Scripts/GameTypes.h"

#include "Engine/Core/TypeRegistry.h"

#include "Scripts/Ads/Service/AdsTypes.h"
#include "Scripts/Agents/AgentTypes.h"
#include "Scripts/Analytics/AnalyticsTypes.h"
#include "Scripts/Core/Registration/CoreTypes.h"
#include "Scripts/Core/RequestHints/RequestHintTypes.h"
#include "Scripts/DailyChallenges/DailyChallengesTypes.h"
#include "Scripts/DailyRewards/DailyRewardsTypes.h"
#include "Scripts/UI/Popup/DailyRewards/DailyRewardsPopupTypes.h"
#include "Scripts/UI/Popup/Settings/SettingsPopupTypes.h"
#include "Scripts/ExchangeRate/ExchangeRateTypes.h"
#include "Scripts/LevelUp/LevelUpTypes.h"
#include "Scripts/Notifications/NotificationTypes.h"
#include "Scripts/OfflineRewards/OfflineRewardsTypes.h"
#include "Scripts/Social/SocialTypes.h"
#include "Scripts/Tools/CheatTypes.h"
#include "Scripts/Pool/GamePools.h"
#include "Scripts/Services/ServiceTypes.h"
#include "Scripts/Shop/ShopTypes.h"
#include "Scripts/Skins/SkinTypes.h"
#include "Scripts/Sounds/SoundTypes.h"
#include "Scripts/SpecialOffersService.h"
#include "Scripts/SplashScreen.h"
#include "Scripts/Triggers/Service/TriggersService.h"
#include "Scripts/Tutorials/TutorialTypes.h"
#include "Scripts/UI/Buttons/ButtonTypes.h"
#include "Scripts/UI/Popup/DailyChallenges/DailyChallengesPopupTypes.h"
#include "Scripts/UI/Popup/OfflineRewards/OfflineRewardsPopupTypes.h"
#include "Scripts/UI/Popup/Upgrade/UpgradePopupTypes.h"
#include "Scripts/UI/Popup/Shop/ShopPopupTypes.h"
#include "Scripts/UI/Page/PageTypes.h"
#include "Scripts/UI/Page/Shop/ShopPageTypes.h"
#include "Scripts/UI/Popup/Offers/OfferPopupsService.h"
#include "Scripts/UI/TopBar/TopBarTypes.h"
#include "Scripts/UI/UIFlow/UIFlowTypes.h"
#include "Scripts/Utility/UtilityTypes.h"
#include "Scripts/VFX/WorldVfxTypes.h"
#include "UIFramework/UIFrameworkTypes.h"
#include "UserConsentManager/UserConsentTypes.h"
#include "VFX/Scripts/VfxTypes.h"

namespace Geartide {

void RegisterTypes() {
    // The namespace matters on this call and on the other RegisterTypes calls below: an
    // unqualified RegisterTypes() would name this very function and recurse without end.
    // Brannock:: is needed as well, since a bare UI:: means Geartide::UI here.
    Brannock::UI::RegisterTypes();
    Tools::RegisterServiceTypes();
    RegisterSkinTypes();
    Triggers::RegisterTriggersServiceTypes();
    Shop::RegisterShopTypes();
    // Registered under its base Tools::Service with two names, a short one and a dotted one, the
    // same form RegisterLevelUpTypes uses for LevelUpService.
    Engine::TypeRegistry::Register<Tools::Service, Shop::SpecialOffersService>("SpecialOffersService",
                                                                             "Geartide.Shop.SpecialOffersService");
    ExchangeRate::RegisterExchangeRateTypes();
    DailyRewards::RegisterDailyRewardsTypes();
    DailyChallenges::RegisterDailyChallengesTypes();
    // Daily rewards take two calls, the feature's above and its popup's here. Daily challenges and
    // offline rewards are split the same way, with their popup calls near the end.
    UI::DailyRewards::RegisterDailyRewardsPopupTypes();
    UI::Settings::RegisterSettingsPopupTypes();
    RegisterUIFlowTypes();
    RegisterUtilityTypes();
    RegisterTopBarTypes();
    RegisterVfxTypes();
    Vfx::RegisterWorldVfxTypes();
    Brannock::RegisterSoundTypes();
    GamePools::RegisterTypes();
    RegisterCoreTypes();
    RegisterAgentTypes();
    // No header above is named after stations. The declaration arrives through one of the others,
    // so removing an include that looks unrelated can break this call.
    RegisterStationTypes();
    RegisterRequestHintTypes();
    Notifications::RegisterNotificationTypes();
    UI::Buttons::RegisterButtonTypes();
    RegisterPageTypes();
    UI::ShopPage::RegisterShopPageTypes();
    // Registers the level-up popup's types too, so the list has no separate call for them.
    RegisterLevelUpTypes();
    UI::Offers::RegisterOfferPopupTypes();
    Tutorials::RegisterTutorialTypes();
    Analytics::RegisterAnalyticsTypes();
    Ads::RegisterAdsTypes();
    OfflineRewards::RegisterOfflineRewardsTypes();
    Social::RegisterSocialTypes();
    Tools::RegisterCheatTypes();
    UI::ShopPopups::RegisterShopPopupTypes();
    UI::OfflineIncome::RegisterOfflineRewardsPopupTypes();
    UI::Upgrade::RegisterUpgradePopupTypes();
    UI::DailyChallenges::RegisterDailyChallengesPopupTypes();
    Vantor::UserConsent::RegisterTypes();
    ENGINE_REGISTER_COMPONENT(Geartide::SplashScreen);
}

}  // namespace Geartide
