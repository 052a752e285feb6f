/*
 * Enters the shop page, its category and pack views, the category enumeration and the service that
 * opens the page into the engine's registries, after the UI flow and button types.
 */
#include "Scripts/UI/Page/Shop/ShopPageTypes.h"

#include "Engine/Core/EnumRegistry.h"
#include "Engine/Core/TypeRegistry.h"
#include "Scripts/UI/Buttons/ButtonTypes.h"
#include "Scripts/UI/Page/Shop/PackCategoryViews.h"
#include "Scripts/UI/Page/Shop/ShopCategoryViews.h"
#include "Scripts/UI/Page/Shop/ShopPackViews.h"
#include "Scripts/UI/Page/Shop/ShopPage.h"
#include "Scripts/UI/UIFlow/UIFlowTypes.h"

namespace Geartide::UI::ShopPage {

void RegisterShopPageTypes() {
    // Other registration functions, such as RegisterChooseItemTypes, call these two as well, so
    // they have to bear being run more than once.
    RegisterUIFlowTypes();
    Buttons::RegisterButtonTypes();
    using C = ShopCategoryType;
    // Pairs each category with its name as text. A category added to the enumeration needs its own
    // pair here to be known by name.
    Engine::EnumRegistry::Register<C>("Geartide.Shop.ShopCategoryType",
                                      {{"None", C::None},
                                       {"Premium", C::Premium},
                                       {"NoAds", C::NoAds},
                                       {"Bucks", C::Bucks},
                                       {"Gems", C::Gems},
                                       {"SpecialOffers", C::SpecialOffers},
                                       {"OfflineIncome", C::OfflineIncome}});
    // Packs and categories are registered as plain components, while the page below goes through
    // the UI flow's own macro because PageManager opens it.
    ENGINE_REGISTER_COMPONENT(Geartide::UI::ShopPage::BucksExchangePackView);
    ENGINE_REGISTER_COMPONENT(Geartide::UI::ShopPage::GemsPackView);
    ENGINE_REGISTER_COMPONENT(Geartide::UI::ShopPage::SpecialOffersPackView);
    ENGINE_REGISTER_COMPONENT(Geartide::UI::ShopPage::PremiumCategoryView);
    ENGINE_REGISTER_COMPONENT(Geartide::UI::ShopPage::NoAdsCategoryView);
    ENGINE_REGISTER_COMPONENT(Geartide::UI::ShopPage::BucksCategoryView);
    ENGINE_REGISTER_COMPONENT(Geartide::UI::ShopPage::GemsCategoryView);
    ENGINE_REGISTER_COMPONENT(Geartide::UI::ShopPage::ShopSpecialOffersCategoryView);
    ENGINE_REGISTER_COMPONENT(Geartide::UI::ShopPage::OfflineRewardCategoryView);
    UIFLOW_REGISTER_VIEW(Geartide::UI::ShopPage::ShopPage);
    // Registered under the base Tools::Service, with both a short and a full name.
    Engine::TypeRegistry::Register<Tools::Service, ShopPagesService>("ShopPagesService",
                                                                    "Geartide.UI.ShopPage.ShopPagesService");
}

}  // namespace Geartide::UI::ShopPage
