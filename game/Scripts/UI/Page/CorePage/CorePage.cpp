/*
 * Runs the in-game page: its buttons, its tie to the running core, the two pack offers and the
 * opening actions. OnCreate checks the parts and wires the clicks, OnShowStart binds a changed
 * core and decides which offer buttons show, OnShowComplete brings in the top bar and performs the
 * actions in order, and OnHideStart ends the listening for purchases. The show steps hold a
 * reference to the page and test it after their awaits, since the page may be gone by then.
 * RegisterCorePageTypes must run before the core opens the page.
 */
#include "Scripts/UI/Page/CorePage/CorePage.h"

#include <functional>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "Engine/Async/Cancellation.h"
#include "Engine/Async/Tasks.h"
#include "Engine/Core/TypeRegistry.h"
#include "Engine/Scene/ReferenceMap.h"
#include "Engine/Scene/SceneObject.h"
#include "Engine/Scene/TemplateReader.h"
#include "Scripts/Core/Character/Stick.h"
#include "Scripts/Core/Markers/Navigation/NavigationSystem.h"
#include "Scripts/Core/Run/BaseCoreController.h"
#include "Scripts/Core/Run/WorldManager.h"
#include "Scripts/Notifications/NotificationsService.h"
#include "Scripts/Services/ITutorialService.h"
#include "Scripts/Services/Services.h"
#include "Scripts/Shop/Data/IPurchaseBadges.h"
#include "Scripts/Shop/Data/IShopPages.h"
#include "Scripts/Shop/Data/IShopState.h"
#include "Scripts/UI/Buttons/FeatureButton.h"
#include "Scripts/UI/Elements/ChangeIconColor.h"
#include "Scripts/UI/Elements/CoreRequestView.h"
#include "Scripts/UI/Popup/DailyChallenges/DailyChallengesPopup.h"
#include "Scripts/UI/Popup/Settings/SettingsPopup.h"
#include "Scripts/UI/Popup/Shop/PackPopups.h"
#include "Scripts/UI/Popup/Upgrade/UpgradePopup.h"
#include "Scripts/UI/TopBar/MainTopBar.h"
#include "Scripts/UI/TopBar/TopBarService.h"
#include "Scripts/UI/TopBar/TopBarSettings.h"
#include "Scripts/UI/UIFlow/PageManager.h"
#include "Scripts/UI/UIFlow/PopupManager.h"
#include "UIFramework/Element/Element.h"
#include "World/IActor.h"

namespace Geartide {

namespace {

using UI::Buttons::FeatureButton;

// Opens the page and waits for its show to complete.
Engine::Task<IInGamePage*> OpenCorePage() {
    // A page whose view is at hand may show whole within the open itself, before its context is
    // returned: the page's own completion is heard from the moment of the open.
    Engine::TaskCompletionSource<void> shown;
    Engine::ScopedSubscription completed = Page::OpenCompleted.Subscribe([shown](Page* page) mutable {
        // The event reports other kinds of page too, so the cast lets only this one complete the
        // wait. TrySetResult tolerates a repeated event.
        if (dynamic_cast<CorePage*>(page)) shown.TrySetResult();
    });
    auto context = PageManager::Open<CorePage>();
    if (!shown.Task().IsCompleted()) {
        // An open that fails disposes its context, which ends this wait with a cancellation.
        std::vector<Engine::Task<void>> either{shown.Task(), context->WaitForShowComplete()};
        // The cancellation is swallowed here so that a failed open reaches the caller as the one
        // runtime_error thrown below.
        try {
            co_await Engine::Tasks::WhenAny(either);
        } catch (const Engine::OperationCanceledException&) {
        }
    }
    completed = Engine::ScopedSubscription();
    CorePage* page = PageManager::GetPage<CorePage>();
    // The page's own completion decides, not the context's wait: if only the latter has ended, or
    // the manager has no such page, the open counts as failed.
    if (!shown.Task().IsCompleted() || !page) throw std::runtime_error("The in-game page did not open.");
    co_return page;
}

}  // namespace

CorePage::CorePage(const CorePage& other)
    : Page(other),
      _stick(other._stick),
      _upgradeButton(other._upgradeButton),
      _shopButton(other._shopButton),
      _noAdsButton(other._noAdsButton),
      _settingsButton(other._settingsButton),
      _premiumButton(other._premiumButton),
      _navigationButton(other._navigationButton),
      _challegesButton(other._challegesButton),
      _springCoreRequestView(other._springCoreRequestView),
      _snacksCoreRequestView(other._snacksCoreRequestView),
      _offersContainer(other._offersContainer) {
    // The page owns its actions, and they carry state of their own, so the copy gets clones
    // instead of sharing them. The bound core, the top bar and the subscriptions are not copied;
    // OnCreate and OnShowStart set them up for the new page.
    for (const auto& action : other._openingActions) _openingActions.push_back(action->Clone());
}

CorePage::~CorePage() = default;

// Actions are performed with a null parameter here, so an action that reads it has to cope with
// null.
const OpenViewParam* CorePage::GetViewParam(const ICorePageOpeningAction&) const { return nullptr; }

Engine::Task<void> CorePage::OnCreate() {
    auto* topBars = Tools::Services::FindService<TopBarService>();
    _topBar = topBars ? topBars->TopBar() : nullptr;
    if (!_topBar) throw std::runtime_error("[CorePage] There is no top bar: the top bar's service has not started.");
    // SubscribeClicks and SetupButtons use the buttons without a test, so this check has to stay
    // ahead of them. The first missing part in this order is the one named in the error. The
    // offers container is not listed because BindCore copes without it.
    const std::pair<const char*, bool> required[] = {
        {"_stick", static_cast<bool>(_stick)},
        {"_upgradeButton", static_cast<bool>(_upgradeButton)},
        {"_shopButton", static_cast<bool>(_shopButton)},
        {"_noAdsButton", static_cast<bool>(_noAdsButton)},
        {"_settingsButton", static_cast<bool>(_settingsButton)},
        {"_premiumButton", static_cast<bool>(_premiumButton)},
        {"_navigationButton", static_cast<bool>(_navigationButton)},
        {"_challegesButton", static_cast<bool>(_challegesButton)},
    };
    for (const auto& [field, present] : required)
        if (!present) throw std::runtime_error(std::string("[CorePage] The page's template has no ") + field + ".");

    SubscribeClicks();
    SetupButtons();
    // There may be no core yet when the page is created; OnShowStart then binds it.
    if (BaseCoreController* core = WorldManager::CoreController()) co_await BindCore(*core);
    co_await Page::OnCreate();
}

void CorePage::SubscribeClicks() {
    // Dropping the earlier subscriptions keeps a repeated call from opening two popups for one
    // click.
    _clicks.clear();
    // No data: the abilities tab.
    _clicks.push_back(_upgradeButton->Click.Subscribe([] { PopupManager::Open<UI::Upgrade::UpgradePopup>(); }));
    _clicks.push_back(_shopButton->Click.Subscribe([] {
        // No data: the shop opens on its own first category.
        if (auto* shop = Tools::Services::FindService<Shop::IShopPages>()) shop->OpenShop(Shop::ShopCategoryType::None);
    }));
    _clicks.push_back(_noAdsButton->Click.Subscribe([] {
        PopupManager::Open<UI::ShopPopups::NoAdsPopup, UI::ShopPopups::NoAdsPopupData>({UI::ShopPopups::NoAdsStates::Default});
    }));
    _clicks.push_back(_settingsButton->Click.Subscribe([] { PopupManager::Open<SettingsPopup>(); }));
    _clicks.push_back(_premiumButton->Click.Subscribe([] { PopupManager::Open<UI::ShopPopups::PremiumPackPopup>(); }));
    // This handler is the one that needs the page itself; its subscription is held by the page
    // like the others.
    _clicks.push_back(_navigationButton->Click.Subscribe([this] { OnNavigationClick(); }));
    _clicks.push_back(_challegesButton->Click.Subscribe([] { PopupManager::Open<DailyChallengesPopup>(); }));
}

void CorePage::SetupButtons() {
    auto* notifications = Tools::Services::FindService<Notifications::NotificationsService>();
    // The upgrade and challenges buttons get a notification source; the others pass null, as these
    // two do when there is no notifications service.
    _upgradeButton->Setup(notifications ? notifications->Skills() : nullptr, UpgradeFeature);
    _shopButton->Setup(nullptr, ShopFeature);
    _settingsButton->Setup(nullptr, SettingsFeature);
    _noAdsButton->Setup(nullptr, NoAdsFeature);
    _premiumButton->Setup(nullptr, PremiumFeature);
    _navigationButton->Setup(nullptr, NavigationFeature);
    _challegesButton->Setup(notifications ? notifications->DailyChallenges() : nullptr, ChallengesFeature);
}

// Null when the button is missing or its scene object has no such component; BindCore passes the
// result on as it is.
ChangeIconColor* CorePage::NavigationIcon() const {
    FeatureButton* button = _navigationButton.Get();
    return button ? button->GetSceneObject()->GetComponent<ChangeIconColor>() : nullptr;
}

Engine::Task<void> CorePage::BindCore(BaseCoreController& core) {
    // Stored before the await below, so a navigation click already reaches the new core while the
    // container is still joining. OnShowStart compares against it to notice a changed core.
    _core = &core;
    if (auto* navigation = core.GetSystem<NavigationSystem>()) navigation->SetNavigationIcon(NavigationIcon());
    // The offer badges' container joins the world, where the offers find it.
    auto* container = dynamic_cast<Brannock::IActor*>(_offersContainer.Get());
    // The cast gives null both for a missing container and for one that is no actor; neither is
    // added.
    if (container && core.World()) co_await core.AddActor(container);
}

// Without a bound core, or with a core that has no navigation system, the click does nothing.
void CorePage::OnNavigationClick() {
    auto* navigation = _core ? _core->GetSystem<NavigationSystem>() : nullptr;
    if (navigation) navigation->TryShowMarkers();
}

// Switches the button's whole scene object, so everything under it appears or disappears as well.
void CorePage::SetShown(FeatureButton* button, bool shown) {
    if (button) button->GetSceneObject()->SetActive(shown);
}

Engine::Task<void> CorePage::OnShowStart() {
    Engine::Ref<CorePage> self(this);
    BaseCoreController* core = WorldManager::CoreController();
    // The core already bound in OnCreate is skipped, so its container is not added a second time
    // at each show.
    if (core && core != _core) co_await BindCore(*core);
    if (!self) co_return;

    _shopState = Shop::IShopState::Find();
    Shop::PurchaseBadges badges;
    // Without a badge source the default flags decide below.
    if (auto* purchases = Shop::IPurchaseBadges::Find()) badges = co_await purchases->LoadBadges();
    if (!self) co_return;

    // The shop is asked after the badges have loaded, so a purchase made during that wait is
    // already seen here. A purchase outweighs the badge: bought with badges.noAds true still hides
    // the button. If not bought, the badge decides, and the purchase is listened for even when the
    // button is hidden.
    if (_shopState && _shopState->IsNoAdsPurchased()) {
        SetShown(_noAdsButton.Get(), false);
    } else {
        SetShown(_noAdsButton.Get(), badges.noAds);
        if (_shopState) _noAdsPurchased = _shopState->NoAdsPurchased().Subscribe([this] { OnNoAdsPurchased(); });
    }
    // The same rule, decided apart from no-ads: buying one pack leaves the other's button alone.
    if (_shopState && _shopState->IsPremiumPurchased()) {
        SetShown(_premiumButton.Get(), false);
    } else {
        SetShown(_premiumButton.Get(), badges.premium);
        if (_shopState) _premiumPurchased = _shopState->PremiumPurchased().Subscribe([this] { OnPremiumPurchased(); });
    }
    co_await Page::OnShowStart();
}

void CorePage::OnNoAdsPurchased() {
    SetShown(_noAdsButton.Get(), false);
    // Nothing is left to wait for in this show; the next one asks the shop state again.
    _noAdsPurchased.Reset();
}

void CorePage::OnPremiumPurchased() {
    SetShown(_premiumButton.Get(), false);
    _premiumPurchased.Reset();
}

Engine::Task<void> CorePage::OnHideStart() {
    // OnShowStart subscribes again as needed, so a hidden page does not react to purchases.
    _noAdsPurchased.Reset();
    _premiumPurchased.Reset();
    return Page::OnHideStart();
}

Engine::Task<void> CorePage::OnShowComplete() {
    Engine::Ref<CorePage> self(this);
    // Awaited, so the first opening action starts only after the top bar has finished showing.
    if (MainTopBar* topBar = _topBar.Get()) co_await topBar->DoShow(TopBarLayer, TopBarSettings::Default());
    if (!self) co_return;
    // Read once: an action that starts a tutorial does not hold back the ones after it.
    const bool tutorialRunning = Tutorials::ITutorialService::IsTutorialRunning();
    for (std::size_t i = 0; i < _openingActions.size(); ++i) {
        ICorePageOpeningAction& action = *_openingActions[i];
        // Asked of every action, also in a tutorial: asking may use up its turn.
        if (!action.IsActive()) continue;
        // In a tutorial, an offer that answered yes has used up its turn and is still passed over
        // here, unless it may run in tutorials.
        if (tutorialRunning && !action.RunInTutorial()) continue;
        co_await action.Perform(GetViewParam(action));
        // This test has to come before PreventOther: the actions belong to the page, so with the
        // page gone the reference would dangle.
        if (!self) co_return;
        // Later actions are not even asked. With A inactive, B performed and preventing others,
        // and C after it, C keeps its turn for another show.
        if (action.PreventOther()) break;
    }
    // Started but not awaited, so this step ends without waiting for the base one. It is also
    // reached after a break, but not when the page has gone.
    Page::OnShowComplete().Forget();
}

void CorePage::ReadFields(const nlohmann::json& fields, Engine::TemplateReader& reader) {
    Page::ReadFields(fields, reader);
    // A field that is present replaces the whole list, even with an empty array; an absent one
    // leaves the actions as they are.
    if (auto it = fields.find("_openingActions"); it != fields.end()) {
        _openingActions.clear();
        if (!it->is_array()) {
            reader.LogError("field '_openingActions' must be an array of actions");
        } else {
            for (const auto& entry : *it) {
                // An entry that is no object, or has no type, yields an empty name and takes the
                // same error path as an unknown one.
                const std::string type = entry.is_object() ? entry.value("type", std::string()) : std::string();
                auto action = Engine::TypeRegistry::Create<ICorePageOpeningAction>(type);
                if (!action) {
                    reader.LogError("'" + type + "' is no opening action of the in-game page");
                    // Only the bad entry is dropped: of three entries with an unknown second, the
                    // first and third remain. The order in the array is the order in which the
                    // actions are asked and performed.
                    continue;
                }
                _openingActions.push_back(std::move(action));
            }
        }
    }
    reader.ReadRef(fields, "_stick", _stick);
    reader.ReadRef(fields, "_upgradeButton", _upgradeButton);
    reader.ReadRef(fields, "_shopButton", _shopButton);
    reader.ReadRef(fields, "_noAdsButton", _noAdsButton);
    reader.ReadRef(fields, "_settingsButton", _settingsButton);
    reader.ReadRef(fields, "_premiumButton", _premiumButton);
    reader.ReadRef(fields, "_navigationButton", _navigationButton);
    reader.ReadRef(fields, "_challegesButton", _challegesButton);
    reader.ReadRef(fields, "_springCoreRequestView", _springCoreRequestView);
    reader.ReadRef(fields, "_snacksCoreRequestView", _snacksCoreRequestView);
    reader.ReadRef(fields, "_offersContainer", _offersContainer);
}

void CorePage::RemapReferences(const Engine::ReferenceMap& map) {
    Page::RemapReferences(map);
    // A reference added to ReadFields belongs in this list too, or it would not be remapped with
    // the others.
    map.Remap(_stick, _upgradeButton, _shopButton, _noAdsButton, _settingsButton, _premiumButton, _navigationButton,
              _challegesButton, _springCoreRequestView, _snacksCoreRequestView, _offersContainer);
}

void RegisterCorePageTypes() {
    UIFLOW_REGISTER_VIEW(Geartide::CorePage);
    // OpenCorePage is local to this source, so this pointer is how the core reaches it. The view
    // has to be registered as well, since the opener asks the page manager for a CorePage.
    BaseCoreController::SetInGamePageOpener(&OpenCorePage);
    ENGINE_REGISTER_COMPONENT(Geartide::CoreRequestView);
    ENGINE_REGISTER_COMPONENT(Geartide::ChangeIconColor);
}

}  // namespace Geartide
