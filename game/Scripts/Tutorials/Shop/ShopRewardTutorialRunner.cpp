/*
 * Guides the player from the in-game page to the first special offer in the shop. Once the core
 * and the feature are ready, the queue loads the hand, points it at the shop button, points it at
 * the offer and unloads it. The two middle steps divide the shop page's opening between them:
 * OpenStep ends when the page starts to open, FreeStep takes over when it has finished opening.
 * Each has its own pointer, but both draw on the runner's one hand reference.
 */
#include "Scripts/Tutorials/Shop/ShopRewardTutorialRunner.h"

#include "Engine/Core/Debug.h"
#include "Scripts/Tutorials/Data/TutorialsConfig.h"
#include "Scripts/UI/Buttons/FeatureButton.h"
#include "Scripts/UI/Page/CorePage/CorePage.h"
#include "Scripts/UI/Page/Shop/ShopCategoryViews.h"
#include "Scripts/UI/Page/Shop/ShopPackViews.h"
#include "Scripts/UI/Page/Shop/ShopPage.h"
#include "Scripts/UI/Popup/LevelUp/LevelUpPopup.h"
#include "Scripts/UI/UIFlow/Page.h"
#include "UIFramework/Control/BaseButton.h"

namespace Geartide::Tutorials {

using UI::ShopPage::ShopPage;
using UI::ShopPage::ShopSpecialOffersCategoryView;
using UI::ShopPage::SpecialOffersPackView;

void ShopRewardTutorialRunner::Subscribe() {
    _core.Then([this](BaseCoreController& core) {
        _coreController = &core;
        _feature.Then(Feature, [this] { StartQueue(); });
    });
}

void ShopRewardTutorialRunner::StartQueue() {
    _queue.Add(std::make_unique<ShopReward::PrepareStep>(*this));
    _queue.Add(std::make_unique<ShopReward::OpenStep>(*this));
    _queue.Add(std::make_unique<ShopReward::FreeStep>(*this));
    _queue.Add(std::make_unique<ShopReward::UnloadStep>(*this));
    Start();
}

namespace ShopReward {

void PrepareStep::Prepare() {
    Procedures::PreloadPointer(*this, Procedures::Pointer::Hand, _runner.HandViewReference()).Forget();
}

void OpenStep::Prepare() {
    OnStarted();
    _levelUpClosed.ThenAfter<LevelUpPopup>([this] { SetUp().Forget(); });
}

Engine::Task<void> OpenStep::SetUp() {
    CorePage* page = Procedures::InGamePage();
    UI::Buttons::FeatureButton* button = page ? page->ShopButton() : nullptr;
    if (!button) {
        Engine::Debug::LogError("[ShopRewardTutorialRunner] the in-game page has no shop button");
        co_return;
    }
    co_await _pointer.Point(*button, _runner.HandViewReference());
    // Hiding the hand depends on the in-game page closing and finishing the step on the shop
    // opening. With separate subscriptions, neither relies on the other having fired first.
    _pageCloseStarted = Page::CloseStarted.Subscribe([this](Page* closing) {
        if (!dynamic_cast<CorePage*>(closing)) return;
        _pageCloseStarted.Reset();
        _pointer.Release().Forget();
    });
    _pageOpenStarted = Page::OpenStarted.Subscribe([this](Page* opening) {
        auto* shop = dynamic_cast<ShopPage*>(opening);
        // Another page opening leaves the subscription in place, so the step goes on waiting for
        // the shop.
        if (!shop) return;
        _pageOpenStarted.Reset();
        // Scrolled before the step completes, so the offers are already being brought into view
        // when FreeStep looks for the first one.
        shop->ScrollToCategory(Shop::ShopCategoryType::SpecialOffers);
        OnCompleted();
    });
}

void FreeStep::Prepare() {
    // OnStarted is left to OnShopOpened, so the step does not count as started while the page is
    // still opening.
    _pageOpenCompleted = Page::OpenCompleted.Subscribe([this](Page* opened) {
        if (auto* shop = dynamic_cast<ShopPage*>(opened)) OnShopOpened(*shop);
    });
}

void FreeStep::OnShopOpened(ShopPage& page) {
    OnStarted();
    _shopPage = Engine::Ref<ShopPage>(&page);
    _pageOpenCompleted.Reset();
    auto* category = page.GetCategory<ShopSpecialOffersCategoryView>();
    // Index 0 is the first offer. A missing category, pack or button falls through as null to the
    // single check below.
    SpecialOffersPackView* pack = category ? category->GetView(0) : nullptr;
    Brannock::UI::BaseButton* button = pack ? pack->Button() : nullptr;
    if (!button) {
        // Nothing to press (every offer taken): with no way out of tutorial mode the player would
        // be stuck on the page.
        Engine::Debug::Log("[ShopRewardTutorialRunner] the shop shows no special offer to point at");
        OnCompleted();
        return;
    }
    _view = Engine::Ref<SpecialOffersPackView>(pack);
    // Subscribed before the hand is shown, so an early press counts too. The press comes from the
    // pack, while the button supplies the transform to point at.
    _clicked = pack->Clicked.Subscribe([this](SpecialOffersPackView&) { OnPackClicked().Forget(); });
    _pointer.Point(*pack, *button->GetTransform(), _runner.HandViewReference()).Forget();
}

Engine::Task<void> FreeStep::OnPackClicked() {
    // Dropped before the wait below, so a second press during the release cannot complete the step
    // twice.
    _clicked.Reset();
    // Awaited so that the step completes, and the queue can move on to the unload, after the hand
    // has been released.
    co_await _pointer.Release();
    OnCompleted();
}

void UnloadStep::Prepare() { Procedures::Unload(*this, _runner.HandViewReference()); }

}  // namespace ShopReward
}  // namespace Geartide::Tutorials
