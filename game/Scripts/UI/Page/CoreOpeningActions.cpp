/*
 * Implements the actions that the in-game page asks and performs in turn once it is shown: a level
 * recalculation and two pack offers. IsActive is the question and Perform the answer to a yes; the
 * offers share a base that spends their turn on the question itself. The page creates its actions
 * by name, so RegisterCoreOpeningActions has to run before the page's template is read.
 */
#include "Scripts/UI/Page/CoreOpeningActions.h"

#include "Engine/Core/TypeRegistry.h"
#include "Scripts/LevelUp/LevelUpService.h"
#include "Scripts/Services/DataService.h"
#include "Scripts/Services/Services.h"
#include "Scripts/Shop/Data/ShopDataManager.h"
#include "Scripts/Triggers/FeatureNames.h"
#include "Scripts/Triggers/IFeatureUnlocks.h"
#include "Scripts/UI/Popup/Shop/PackPopups.h"
#include "Scripts/UI/UIFlow/PopupManager.h"

namespace Geartide {

namespace {

using Names = Triggers::FeatureNames;

// Null while there is no data service; the offers then count their pack as not bought.
Shop::ShopDataManager* ShopData() {
    auto* data = Tools::Services::Get<DataService>();
    return data ? data->Shop() : nullptr;
}

}  // namespace

// ---- LevelUpAction ----

LevelUpService* LevelUpAction::Service() {
    // A lookup that finds nothing leaves the pointer null, so the next call tries again.
    if (!_levelUpService) _levelUpService = Tools::Services::Get<LevelUpService>();
    return _levelUpService;
}

bool LevelUpAction::IsActive() {
    LevelUpService* service = Service();
    return service && service->ShouldShowLevelUp();
}

Engine::Task<void> LevelUpAction::Perform(const OpenViewParam*) {
    if (LevelUpService* service = Service()) co_await service->RecalculateLevel();
}

// ---- the one-turn offers ----

bool OneTurnCoreAction::IsActive() {
    if (_wasOpendToday) return false;
    // The turn is spent before WantsToOpen is asked, so a no is final too: if the feature becomes
    // ready after the first call, the second still returns false.
    _wasOpendToday = true;
    return WantsToOpen();
}

bool NoAdCoreAction::WantsToOpen() {
    Shop::ShopDataManager* shop = ShopData();
    return Triggers::IFeatureUnlocks::IsReady(Names::NoADSOffer) && !(shop && shop->IsNoAdsPurchased());
}

Engine::Task<void> NoAdCoreAction::Perform(const OpenViewParam*) {
    auto context = PopupManager::Open<UI::ShopPopups::NoAdsPopup, UI::ShopPopups::NoAdsPopupData>(
        UI::ShopPopups::NoAdsPopupData{UI::ShopPopups::NoAdsStates::Default});
    // The page awaits this task, so its next action starts only after the popup has gone.
    co_await context->WaitForHideComplete();
}

bool PremiumCoreAction::WantsToOpen() {
    Shop::ShopDataManager* shop = ShopData();
    return Triggers::IFeatureUnlocks::IsReady(Names::ShopPremiumCategory) && !(shop && shop->IsPremiumPurchased());
}

Engine::Task<void> PremiumCoreAction::Perform(const OpenViewParam*) {
    auto context = PopupManager::Open<UI::ShopPopups::PremiumPackPopup>();
    co_await context->WaitForHideComplete();
}

void RegisterCoreOpeningActions() {
    using Engine::TypeRegistry;
    // The page creates its actions through the ICorePageOpeningAction interface by the type name
    // in its template; an entry whose name is not registered is logged and left out.
    TypeRegistry::Register<ICorePageOpeningAction, LevelUpAction>("LevelUpAction", "Geartide.LevelUpAction");
    TypeRegistry::Register<ICorePageOpeningAction, NoAdCoreAction>("NoAdCoreAction", "Geartide.NoAdCoreAction");
    TypeRegistry::Register<ICorePageOpeningAction, PremiumCoreAction>("PremiumCoreAction", "Geartide.PremiumCoreAction");
}

}  // namespace Geartide
