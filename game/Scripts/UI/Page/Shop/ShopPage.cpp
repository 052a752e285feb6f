/*
 * Fills the shop's list from the shop pool at every show, scrolls it to the category or currency
 * asked for, and gives the categories back at hide. The methods share _categoryViews:
 * TryAddCategory appends to it in screen order, ScrollTarget turns an entry's index into a list
 * position, and RemoveCategory and ReleaseAll take entries out before their views return to the
 * pool. Category views call back through two events, one that removes them and one that scrolls to
 * a currency's packs. The service at the end opens the page with or without data.
 */
#include "Scripts/UI/Page/Shop/ShopPage.h"

#include <algorithm>

#include "Engine/Async/Tasks.h"
#include "Engine/Core/Debug.h"
#include "Engine/Scene/ReferenceMap.h"
#include "Engine/Scene/SceneObject.h"
#include "Engine/Scene/TemplateReader.h"
#include "Engine/Scene/Transform.h"
#include "Engine/Tweening/Ease.h"
#include "Engine/Tweening/Tweens.h"
#include "Engine/UI/LayoutRebuilder.h"
#include "Scripts/Configs/ConfigsService.h"
#include "Scripts/Pool/PoolKeys.h"
#include "Scripts/Pool/ShopPool.h"
#include "Scripts/Services/DataService.h"
#include "Scripts/Services/Services.h"
#include "Scripts/Shop/Data/ShopDataManager.h"
#include "Scripts/Shop/PurchaseViewConfig.h"
#include "Scripts/Triggers/FeatureNames.h"
#include "Scripts/Triggers/IFeatureUnlocks.h"
#include "Scripts/UI/Page/CorePage/CorePage.h"
#include "Scripts/UI/Page/Shop/ShopCategoryViews.h"
#include "Scripts/UI/TopBar/MainTopBar.h"
#include "Scripts/UI/TopBar/TopBarService.h"
#include "Scripts/UI/TopBar/TopBarSettings.h"
#include "Scripts/UI/UIFlow/LayerHelper.h"
#include "Scripts/UI/UIFlow/PageManager.h"
#include "UIFramework/Control/BaseButton.h"
#include "UIFramework/Control/Container/ScrollRect/ScrollView.h"

namespace Geartide::UI::ShopPage {

namespace {

using Brannock::ObjectPool::ShopPool;
using Names = Triggers::FeatureNames;

// Null without the service or its bar; both page animations then run without the bar.
MainTopBar* TopBar() {
    auto* service = Tools::Services::Get<TopBarService>();
    return service ? service->TopBar() : nullptr;
}

}  // namespace

ShopPage::~ShopPage() = default;

Engine::Task<void> ShopPage::OnCreate() {
    if (Brannock::UI::BaseButton* back = _backButton.Get())
        _backClick = back->Click.Subscribe([] { PageManager::Open<CorePage>(); });
    return Page::OnCreate();
}

Engine::Task<void> ShopPage::OnShowStart() {
    // The page may be destroyed while the config loads, so a Ref is taken before the wait and
    // checked before a member is touched again.
    Engine::Ref<ShopPage> self(this);
    auto* data = Tools::Services::Get<DataService>();
    Shop::ShopDataManager* shop = data ? data->Shop() : nullptr;
    auto* configs = Tools::Services::Get<ConfigsService>();
    std::shared_ptr<Shop::PurchaseViewConfig> viewConfig;
    // Without the configs service viewConfig stays null, and the categories are still added and
    // given that null.
    if (configs) viewConfig = co_await configs->GetAsync<Shop::PurchaseViewConfig>();
    if (!self) co_return;
    // A show after a cover builds the list anew.
    ReleaseAll();
    // Without shop data both flags are false, so premium and no-ads are offered as if not bought.
    const bool premium = shop && shop->IsPremiumPurchased();
    const bool noAds = shop && shop->IsNoAdsPurchased();
    // The order of these calls is the order on screen. With nothing bought and all six features
    // ready, premium gets index 0 and offline income index 5.
    if (!premium) TryAddCategory(Names::ShopPremiumCategory, PoolKeys::PremiumCategory, viewConfig);
    if (!noAds) TryAddCategory(Names::ShopNoAdsCategory, PoolKeys::NoAdsCategory, viewConfig);
    TryAddCategory(Names::ShopBucksCategory, PoolKeys::BucksCategory, viewConfig);
    TryAddCategory(Names::ShopGemsCategory, PoolKeys::GemsCategory, viewConfig);
    TryAddCategory(Names::ShopSpecialOffersCategory, PoolKeys::SpecialOffersCategory, viewConfig);
    TryAddCategory(Names::ShopOfflineIncomeCategory, PoolKeys::OfflineIncomeCategory, viewConfig);
    // The list's grid places the new categories only when its layout is rebuilt.
    if (Brannock::UI::ScrollView* list = _listContainer.Get())
        if (Engine::RectTransform* content = list->Content()) Engine::LayoutRebuilder::MarkLayoutForRebuild(*content);
    // Scrolling needs the finished list, since a target depends on an entry's index and on the
    // count. A category wins over a currency, which is looked at only when the category is None.
    if (_data) {
        if (_data->CategoryType != ShopCategoryType::None) {
            ScrollToCategory(_data->CategoryType);
        } else {
            ScrollToCurrency(_data->Currency);
        }
    }
    co_await Page::OnShowStart();
}

void ShopPage::TryAddCategory(const char* featureTrigger, const char* viewId,
                              const std::shared_ptr<Shop::PurchaseViewConfig>& purchaseViewConfig) {
    // Checked before the pool is asked, so a locked category takes no view that would have to be
    // given back.
    if (!Triggers::IFeatureUnlocks::IsReady(featureTrigger)) return;
    auto* view = ShopPool::Get<BaseCategoryView>(viewId);
    if (!view) {
        Engine::Debug::LogError(std::string("[ShopPage] The shop pool's ") + viewId + " is no category view.");
        return;
    }
    view->FillViews(purchaseViewConfig);
    if (Brannock::UI::ScrollView* list = _listContainer.Get())
        if (Engine::RectTransform* content = list->Content()) view->GetTransform()->SetParent(content->GetTransform(), false);
    // Keeps the order under the list's content equal to the order of _categoryViews, which
    // ScrollTarget relies on.
    view->GetTransform()->SetAsLastSibling();
    Shown shown;
    shown.view = view;
    // Both handlers capture the bare page pointer. Their subscriptions live in the entry, so
    // dropping the entry also ends the calls into the page.
    shown.becomeEmpty = view->BecomeEmpty.Subscribe([this](BaseCategoryView& category) { OnBecomeEmpty(category); });
    shown.notEnoughCurrency = view->NotEnoughCurrency.Subscribe([this](Currency currency) { ScrollToCurrency(currency); });
    _categoryViews.push_back(std::move(shown));
}

// Returns a copy, so a caller can remove categories while walking it. Entries whose view is gone
// are left out, so it can be shorter than _categoryViews.
std::vector<BaseCategoryView*> ShopPage::Categories() const {
    std::vector<BaseCategoryView*> views;
    for (const auto& shown : _categoryViews)
        if (BaseCategoryView* view = shown.Get()) views.push_back(view);
    return views;
}

std::optional<float> ShopPage::ScrollTarget(int index, int count) {
    // Also catches an empty list, as no index is below a count of 0. The next check keeps a single
    // category from dividing 0 by 0. With 5 shown, index 1 gives 1 - 1/4 = 0.75 and index 4 gives
    // 0.
    if (index < 0 || index >= count) return std::nullopt;
    if (count == 1) return 0.0f;
    return 1.0f - static_cast<float>(index) / static_cast<float>(count - 1);
}

std::optional<float> ShopPage::ScrollTarget(ShopCategoryType shopCategoryType) const {
    if (shopCategoryType == ShopCategoryType::None) return std::nullopt;
    // An entry whose view is gone never matches but still counts in the index and the size. With
    // no-ads, bucks and gems shown, bucks is index 1 of 3 and its target is 1 - 1/2 = 0.5.
    const auto it = std::find_if(_categoryViews.begin(), _categoryViews.end(), [&](const Shown& shown) {
        return shown.Get() && shown.Get()->CategoryType() == shopCategoryType;
    });
    if (it == _categoryViews.end()) return std::nullopt;
    return ScrollTarget(static_cast<int>(it - _categoryViews.begin()), static_cast<int>(_categoryViews.size()));
}

void ShopPage::ScrollToCategory(ShopCategoryType shopCategoryType) {
    const std::optional<float> target = ScrollTarget(shopCategoryType);
    Brannock::UI::ScrollView* list = _listContainer.Get();
    if (!target || !list) return;
    // The tween goes on after this method returns, so its callbacks hold a Ref: once the list is
    // gone, the getter gives 0 and the setter does nothing.
    Engine::Ref<Brannock::UI::ScrollView> held(list);
    Engine::Tweens::To([held] { return held ? held->VerticalNormalizedPosition() : 0.0f; },
                       [held](float value) {
                           if (held) held->SetVerticalNormalizedPosition(value);
                       },
                       *target, ScrollDuration)
        .SetEase(Engine::Ease::InOutSine)
        .SetTarget(list);
}

// Serves both the page's opening data and a category's NotEnoughCurrency event.
void ShopPage::ScrollToCurrency(Geartide::Currency currency) {
    if (currency == Currency::Bucks) ScrollToCategory(ShopCategoryType::Bucks);
    if (currency == Currency::Gems) ScrollToCategory(ShopCategoryType::Gems);
}

Engine::Task<void> ShopPage::PlayOpenAnimation() {
    std::vector<Engine::Task<void>> animations{Page::PlayOpenAnimation()};
    if (MainTopBar* bar = TopBar()) animations.push_back(bar->DoShow(LayerHelper::Page, TopBarSettings::Default()));
    const std::vector<BaseCategoryView*> categories = Categories();
    // Each category gets a value one step larger than the one before: 0 for the first, 0.05 for
    // the second, 0.25 for a sixth. The page's opening ends when the last of the gathered
    // animations does.
    for (std::size_t i = 0; i < categories.size(); ++i)
        animations.push_back(categories[i]->DoShow(CategoryShowStep * static_cast<float>(i)));
    co_await Engine::Tasks::WhenAll(animations);
}

Engine::Task<void> ShopPage::PlayCloseAnimation() {
    std::vector<Engine::Task<void>> animations{Page::PlayCloseAnimation()};
    if (MainTopBar* bar = TopBar()) animations.push_back(bar->DoHide());
    for (BaseCategoryView* category : Categories()) animations.push_back(category->DoHide());
    // Effects are stopped before the wait below, so they don't play on until the hide is over.
    for (BaseCategoryView* category : Categories()) category->StopVfx();
    co_await Engine::Tasks::WhenAll(animations);
}

Engine::Task<void> ShopPage::OnHideComplete() {
    // The views go back only now because PlayCloseAnimation still needs them in _categoryViews.
    ReleaseAll();
    return Page::OnHideComplete();
}

void ShopPage::ReleaseAll() {
    // The entries move to a local list first, so a call back into the page during the release
    // finds no categories. Each entry's subscriptions end before its view is touched, which keeps
    // late events from reaching the page.
    std::vector<Shown> shown = std::move(_categoryViews);
    _categoryViews.clear();
    for (Shown& entry : shown) {
        entry.becomeEmpty.Reset();
        entry.notEnoughCurrency.Reset();
        if (BaseCategoryView* view = entry.Get()) {
            // A category the page let go of without its close gives its effects back too.
            view->StopVfx();
            ShopPool::Release(*view);
        }
    }
}

void ShopPage::OnBecomeEmpty(BaseCategoryView& category) {
    // Held by Ref because removing the no-ads category comes first, and this one is looked up
    // again afterwards.
    Engine::Ref<BaseCategoryView> emptied(&category);
    // Premium includes no-ads.
    if (category.CategoryType() == ShopCategoryType::Premium) {
        // Walks the copy from Categories(), as RemoveCategory erases from _categoryViews itself.
        for (BaseCategoryView* view : Categories()) {
            if (view->CategoryType() == ShopCategoryType::NoAds) {
                RemoveCategory(*view);
                break;
            }
        }
    }
    if (BaseCategoryView* view = emptied.Get()) RemoveCategory(*view);
}

void ShopPage::RemoveCategory(BaseCategoryView& category) {
    const auto it = std::find_if(_categoryViews.begin(), _categoryViews.end(),
                                 [&](const Shown& shown) { return shown.Get() == &category; });
    // A category no longer in the list has already been given back; returning here keeps a
    // repeated event from releasing it to the pool twice.
    if (it == _categoryViews.end()) return;
    // The subscriptions go with the entry; the category may be raising its event right now.
    _categoryViews.erase(it);
    category.StopVfx();
    ShopPool::Release(category);
}

void ShopPage::ReadFields(const nlohmann::json& fields, Engine::TemplateReader& reader) {
    Page::ReadFields(fields, reader);
    reader.ReadRef(fields, "_backButton", _backButton);
    reader.ReadRef(fields, "_listContainer", _listContainer);
}

void ShopPage::RemapReferences(const Engine::ReferenceMap& map) {
    Page::RemapReferences(map);
    // The same two references that ReadFields fills and the copy constructor copies; a new
    // reference field belongs in all three places.
    map.Remap(_backButton, _listContainer);
}

// ---- ShopPagesService ----

Engine::Task<void> ShopPagesService::OnRegistered(Brannock::Progresses&) { co_return; }

void ShopPagesService::OpenShop(ShopCategoryType category) {
    // None sends no data at all, since a ShopPageData holding None would replace what the page
    // keeps.
    if (category == ShopCategoryType::None) {
        PageManager::Open<ShopPage>();
        return;
    }
    PageManager::Open<ShopPage, ShopPageData>(ShopPageData{category, Currency::Unknown});
}

void ShopPagesService::OpenShopForCurrency(Geartide::Currency currency) {
    // The None category is what makes OnShowStart take its currency branch.
    PageManager::Open<ShopPage, ShopPageData>(ShopPageData{ShopCategoryType::None, currency});
}

}  // namespace Geartide::UI::ShopPage
