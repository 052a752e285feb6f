/*
 * Presents a paid offer in steps: its popup first, then its unlocked feature and pulsed button.
 * The base runner waits for the core, then for the popups its subclass names, and lets that
 * subclass fill the queue before it starts. The steps are shared by both offers and reach the
 * differing parts (popup, view, feature name, button) through the runner's virtual methods. The
 * no-ads runner puts one more step in front, which may show an interstitial.
 */
#include "Scripts/Tutorials/Offers/OfferPopupTutorialRunners.h"

#include "Scripts/Ads/Service/AdsService.h"
#include "Scripts/Ads/Service/IntersController.h"
#include "Scripts/Extensions/NiceAnimation.h"
#include "Scripts/Services/Services.h"
#include "Scripts/Triggers/Service/TriggersService.h"
#include "Scripts/Tutorials/TutorialHighLight.h"
#include "Scripts/UI/Buttons/FeatureButton.h"
#include "Scripts/UI/Page/CorePage/CorePage.h"
#include "Scripts/UI/Popup/Shop/PackPopups.h"
#include "Scripts/UI/Popup/Upgrade/UpgradePopup.h"

namespace Geartide::Tutorials {

using UI::ShopPopups::NoAdsPopup;
using UI::ShopPopups::PremiumPackPopup;

void OfferPopupTutorialRunner::Subscribe() {
    _core.Then([this](BaseCoreController&) {
        WaitForPopups([this] {
            // The queue is filled when the waits are over, and before Start, which needs the steps
            // in place.
            AddSteps();
            Start();
        });
    });
}

void NoAdsTutorialRunner::WaitForPopups(std::function<void()> start) {
    _popups.ThenAfter<UI::Upgrade::UpgradePopup>(std::move(start));
}

void NoAdsTutorialRunner::AddSteps() {
    Queue().Add(std::make_unique<OfferPopups::TryShowInterStep>());
    Queue().Add(std::make_unique<OfferPopups::ShowNoAds>(*this));
    Queue().Add(std::make_unique<OfferPopups::ShowNoAdsButton>(*this));
}

std::shared_ptr<Brannock::UIFlow::IContext> NoAdsTutorialRunner::OpenPopup() const {
    return PopupManager::Open<NoAdsPopup, NoAdsPopup::Data>({UI::ShopPopups::NoAdsStates::Default});
}

Engine::SceneObject* NoAdsTutorialRunner::PopupView() const {
    auto* view = PopupManager::GetPopup<NoAdsPopup>();
    return view ? view->GetSceneObject() : nullptr;
}

UI::Buttons::FeatureButton* NoAdsTutorialRunner::Button(CorePage& page) const { return page.NoAdsButton(); }

void PremiumTutorialRunner::WaitForPopups(std::function<void()> start) {
    // The no-ads offer's own popup is the one waited for, so the two offers do not cover each
    // other.
    _popups.ThenAfter<NoAdsPopup>(std::move(start));
}

void PremiumTutorialRunner::AddSteps() {
    Queue().Add(std::make_unique<OfferPopups::ShowPremium>(*this));
    Queue().Add(std::make_unique<OfferPopups::ShowPremiumButton>(*this));
}

std::shared_ptr<Brannock::UIFlow::IContext> PremiumTutorialRunner::OpenPopup() const {
    return PopupManager::Open<PremiumPackPopup>();
}

Engine::SceneObject* PremiumTutorialRunner::PopupView() const {
    auto* view = PopupManager::GetPopup<PremiumPackPopup>();
    return view ? view->GetSceneObject() : nullptr;
}

UI::Buttons::FeatureButton* PremiumTutorialRunner::Button(CorePage& page) const { return page.PremiumButton(); }

namespace OfferPopups {

void TryShowInterStep::Prepare() {
    OnStarted();
    Run().Forget();
}

Engine::Task<void> TryShowInterStep::Run() {
    auto* ads = Tools::Services::Get<Ads::AdsService>();
    // With no ads service or no interstitial controller there is nothing to wait for, and the step
    // completes at once.
    if (Ads::IntersController* inters = ads ? ads->Inters() : nullptr) co_await inters->TryShowInterForTutorial();
    OnCompleted();
}

void OfferPopupStep::Prepare() {
    OnStarted();
    Run().Forget();
}

Engine::Task<void> OfferPopupStep::Run() {
    std::shared_ptr<Brannock::UIFlow::IContext> context = _runner.OpenPopup();
    // The view is looked up after this wait, since PopupView gives null for a popup that is not
    // loaded.
    co_await context->WaitForShowComplete();
    Engine::Ref<Engine::SceneObject> view(_runner.PopupView());
    if (view) TutorialHighLight::Highlight(*view, true);
    co_await context->WaitForHideComplete();
    // The reference is tested again because the view may have gone while the popup was hiding. The
    // highlight is taken off only where it is still on.
    if (view && TutorialHighLight::IsHighlighted(*view)) TutorialHighLight::Unhighlight(*view);
    OnCompleted();
}

void OfferButtonStep::Prepare() {
    OnStarted();
    // The unlock does not depend on the page: without a page or button just the pulse is left out.
    // The pulse is not waited for, so the step completes within this call.
    if (auto* triggers = Procedures::Triggers()) triggers->UnlockFeature(_runner.FeatureName());
    CorePage* page = Procedures::InGamePage();
    if (UI::Buttons::FeatureButton* button = page ? _runner.Button(*page) : nullptr)
        NiceAnimation::Change(*button->GetTransform(), nullptr, 1.25f, 0.8f);
    OnCompleted();
}

}  // namespace OfferPopups
}  // namespace Geartide::Tutorials
