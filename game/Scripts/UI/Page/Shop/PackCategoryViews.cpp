/*
 * Shows the shop's packs and sells them through popups. Filling a pack view asks the subclass for
 * its resources, writes them into the icon and reward slots and hooks the button; a click awaits
 * the subclass's popup, and a true result calls OnBecomeEmpty. The resources come from the config
 * that the base class loads in OnCreated, so creation must precede filling. The offline category
 * works differently: it hooks its button at creation and reads no purchase config here.
 */
#include "Scripts/UI/Page/Shop/PackCategoryViews.h"

#include <string>

#include "Engine/Scene/ReferenceMap.h"
#include "Engine/Scene/TemplateReader.h"
#include "Scripts/CurrencyExtensions.h"
#include "Scripts/OfflineRewards/OfflineRewardsService.h"
#include "Scripts/Services/Services.h"
#include "Scripts/Shop/NoAdsProduct.h"
#include "Scripts/Shop/PremiumProduct.h"
#include "Scripts/Shop/PurchaseConfig.h"
#include "Scripts/UI/Elements/MultiText.h"
#include "Scripts/UI/Popup/OfflineRewards/OfflineRewardsPopup.h"
#include "Scripts/UI/Popup/Shop/PackPopups.h"
#include "Scripts/UI/UIFlow/PopupManager.h"
#include "UIFramework/Control/BaseButton.h"
#include "UIFramework/Element/Image.h"

namespace Geartide::UI::ShopPage {

namespace {

// Stands in when no purchase config is loaded. PackResources returns a reference, so the empty
// list has to outlive the call; the fill then writes no slot.
const std::vector<GameResource> NoResources;

}  // namespace

// ---- PackOfferCategoryView ----

void PackOfferCategoryView::FillViews(std::shared_ptr<Shop::PurchaseViewConfig> purchaseViewConfig) {
    BaseCategoryView::FillViews(std::move(purchaseViewConfig));
    const std::vector<GameResource>& resources = PackResources();
    // The template holds a slot for every resource; a slot past them keeps its template content.
    for (std::size_t i = 0; i < resources.size(); ++i) {
        // The two slot lists are bounded separately: with 3 resources, 2 icons and 3 rewards, the
        // third resource shows its amount without an icon. A null slot is skipped.
        if (i < _icons.size())
            if (Brannock::UI::Image* icon = _icons[i].Get()) icon->SetSprite(CurrencyExtensions::Sprite(resources[i].Currency()));
        // An amount of 50 is shown as "x50".
        if (i < _rewards.size())
            if (MultiText* reward = _rewards[i].Get()) reward->SetValue("x" + std::to_string(resources[i].Amount()));
    }
    // The listener captures this view, and OnReleased drops it. The task is not awaited, as a
    // click handler cannot wait for the popup.
    if (Brannock::UI::BaseButton* button = _getButton.Get())
        _getClick = button->Click.Subscribe([this] { OnGetClicked().Forget(); });
}

Engine::Task<void> PackOfferCategoryView::OnGetClicked() {
    // The view can be destroyed while the popup is open, so it is checked again before the result
    // is used.
    Engine::Ref<PackOfferCategoryView> self(this);
    const bool bought = co_await OpenPopup();
    if (bought && self) OnBecomeEmpty();
}

void PackOfferCategoryView::ReadFields(const nlohmann::json& fields, Engine::TemplateReader& reader) {
    BaseCategoryView::ReadFields(fields, reader);
    reader.ReadRef(fields, "_getButton", _getButton);
    reader.ReadRefs(fields, "_icons", _icons);
    reader.ReadRefs(fields, "_rewards", _rewards);
}

void PackOfferCategoryView::RemapReferences(const Engine::ReferenceMap& map) {
    BaseCategoryView::RemapReferences(map);
    map.Remap(_getButton, _icons, _rewards);
}

// ---- the premium and no-ads packs ----

const std::vector<GameResource>& PremiumCategoryView::PackResources() const {
    return _config ? _config->GetPremiumProduct().Resources() : NoResources;
}

Engine::Task<bool> PremiumCategoryView::OpenPopup() {
    auto context = PopupManager::OpenWithResult<ShopPopups::PremiumPackPopup, bool>();
    co_return co_await context->WaitForResult();
}

const std::vector<GameResource>& NoAdsCategoryView::PackResources() const {
    return _config ? _config->GetNoAdsProduct().Resources() : NoResources;
}

Engine::Task<bool> NoAdsCategoryView::OpenPopup() {
    // The popup is told that it was opened from the shop through the state in its data.
    auto context = PopupManager::OpenWithResult<ShopPopups::NoAdsPopup, ShopPopups::NoAdsPopupData, bool>(
        ShopPopups::NoAdsPopupData{ShopPopups::NoAdsStates::Shop});
    co_return co_await context->WaitForResult();
}

// ---- OfflineRewardCategoryView ----

void OfflineRewardCategoryView::OnCreated() {
    // The base step loads the purchase config. The button is hooked here and not in FillViews, so
    // refilling the category adds no listener.
    BaseCategoryView::OnCreated();
    if (Brannock::UI::BaseButton* button = _hireButton.Get())
        _hireClick = button->Click.Subscribe([] {
            // The refresh runs before the popup opens, so that it can show current figures.
            // Without the service the popup still opens.
            if (auto* offline = Tools::Services::Get<OfflineRewards::OfflineRewardsService>()) offline->TryUpdateData();
            PopupManager::Open<OfflineIncome::OfflineRewardsPopup, bool>(true);
        });
}

void OfflineRewardCategoryView::ReadFields(const nlohmann::json& fields, Engine::TemplateReader& reader) {
    BaseCategoryView::ReadFields(fields, reader);
    reader.ReadRef(fields, "_hireButton", _hireButton);
}

void OfflineRewardCategoryView::RemapReferences(const Engine::ReferenceMap& map) {
    BaseCategoryView::RemapReferences(map);
    map.Remap(_hireButton);
}

}  // namespace Geartide::UI::ShopPage
