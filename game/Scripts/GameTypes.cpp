#include "Scripts/GameTypes.h"

#include "Engine/Core/TypeRegistry.h"

#include "Scripts/Agents/AgentTypes.h"
#include "Scripts/Analytics/AnalyticsTypes.h"
#include "Scripts/Core/CoreTypes.h"
#include "Scripts/Core/NPC/StationTypes.h"
#include "Scripts/Core/Offers/OffersTypes.h"
#include "Scripts/Core/Visitors/VisitorsTypes.h"
#include "Scripts/ExchangeRate/ExchangeRateTypes.h"
#include "Scripts/LevelUp/LevelUpTypes.h"
#include "Scripts/Notifications/NotificationTypes.h"
#include "Scripts/Pool/GamePools.h"
#include "Scripts/Services/ServiceTypes.h"
#include "Scripts/Shop/ShopTypes.h"
#include "Scripts/Skins/SkinTypes.h"
#include "Scripts/Tutorials/TutorialTypes.h"
#include "Scripts/Sounds/SoundTypes.h"
#include "Scripts/SpecialOffersService.h"
#include "Scripts/SplashScreen.h"
#include "Scripts/UI/Buttons/ButtonTypes.h"
#include "Scripts/UI/Page/PageTypes.h"
#include "Scripts/UI/TopBar/TopBarTypes.h"
#include "Scripts/UI/UIFlow/UIFlowTypes.h"
#include "Scripts/VFX/WorldVfxTypes.h"
#include "UIFramework/UIFrameworkTypes.h"
#include "UserConsentManager/UserConsentTypes.h"
#include "VFX/Scripts/VfxTypes.h"

namespace Geartide {

void RegisterTypes() {
    Brannock::UI::RegisterTypes();
    Tools::RegisterServiceTypes();
    RegisterSkinTypes();
    Shop::RegisterShopTypes();
    Engine::TypeRegistry::Register<Tools::Service, Shop::SpecialOffersService>("SpecialOffersService",
                                                                             "Geartide.Shop.SpecialOffersService");
    ExchangeRate::RegisterExchangeRateTypes();
    RegisterUIFlowTypes();
    RegisterTopBarTypes();
    RegisterVfxTypes();
    Vfx::RegisterWorldVfxTypes();
    Brannock::RegisterSoundTypes();
    GamePools::RegisterTypes();
    RegisterCoreTypes();
    RegisterAgentTypes();
    RegisterStationTypes();
    Core::Offers::RegisterOffersTypes();
    Core::Visitors::RegisterVisitorsTypes();
    Notifications::RegisterNotificationTypes();
    UI::Buttons::RegisterButtonTypes();
    RegisterPageTypes();
    RegisterLevelUpTypes();
    Tutorials::RegisterTutorialTypes();
    Analytics::RegisterAnalyticsTypes();
    Vantor::UserConsent::RegisterTypes();
    ENGINE_REGISTER_COMPONENT(Geartide::SplashScreen);
}

}  // namespace Geartide
