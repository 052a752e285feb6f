#pragma once

#include <memory>
#include <vector>

#include "Engine/Core/Event.h"
#include "Engine/Core/Ref.h"
#include "Scripts/Core/Run/IInGamePage.h"
#include "Scripts/UI/Page/CorePage/ICorePageOpeningAction.h"
#include "Scripts/UI/UIFlow/IMainPage.h"
#include "Scripts/UI/UIFlow/Page.h"

namespace Brannock::UI {
class Element;
}

namespace Geartide {

class BaseCoreController;
class MainTopBar;
class Stick;
namespace Core::Systems {
class INavigationMarkers;
}
namespace Shop {
class IShopState;
}
namespace UI::Buttons {
class FeatureButton;
}

// The page the player sees while playing: the joystick, the seven feature buttons (each locked
// until its feature is ready), the container of offer badges, the two request views and the top
// bar. Each time it has been shown it runs its opening actions one after another; only then is it
// interactive. It is the main page: the back key leaves it open, as closing it would show the
// loading page again, whose boot must not run twice.
// Fields: _openingActions ([{"type": <action class>}], in running order), _stick, the buttons
// (_upgradeButton, _shopButton, _noAdsButton, _settingsButton, _premiumButton, _navigationButton,
// _challegesButton), _springCoreRequestView, _snacksCoreRequestView, _offersContainer.
class CorePage final : public Page, public IMainPage, public IInGamePage {
    ENGINE_COMPONENT(CorePage)

public:
    static constexpr int TopBarLayer = 9;

    static constexpr const char* UpgradeFeature = "Skills";
    static constexpr const char* ShopFeature = "Store";
    static constexpr const char* SettingsFeature = "Settings";
    static constexpr const char* NoAdsFeature = "No ADS Offer";
    static constexpr const char* PremiumFeature = "ShopPremiumCategory";
    static constexpr const char* NavigationFeature = "Navigation";
    static constexpr const char* ChallengesFeature = "DailyChallenge";

    CorePage() = default;
    // A copy has copies of the actions and is bound to nothing.
    CorePage(const CorePage& other);
    ~CorePage() override;

    Geartide::Stick* Stick() const override { return _stick.Get(); }
    UI::Buttons::FeatureButton* UpgradeButton() const { return _upgradeButton.Get(); }
    UI::Buttons::FeatureButton* ShopButton() const { return _shopButton.Get(); }
    UI::Buttons::FeatureButton* NoAdsButton() const { return _noAdsButton.Get(); }
    UI::Buttons::FeatureButton* SettingsButton() const { return _settingsButton.Get(); }
    UI::Buttons::FeatureButton* PremiumButton() const { return _premiumButton.Get(); }
    UI::Buttons::FeatureButton* NavigationButton() const { return _navigationButton.Get(); }
    // The daily challenges'.
    UI::Buttons::FeatureButton* QuestsButton() const { return _challegesButton.Get(); }
    Brannock::UI::Element* OffersContainer() const { return _offersContainer.Get(); }
    Brannock::UI::Element* SpringCoreRequestView() const { return _springCoreRequestView.Get(); }
    Brannock::UI::Element* SnacksCoreRequestView() const { return _snacksCoreRequestView.Get(); }
    const std::vector<std::unique_ptr<ICorePageOpeningAction>>& OpeningActions() const { return _openingActions; }

    // The parameter handed to an opening action: none for every one.
    const OpenViewParam* GetViewParam(const ICorePageOpeningAction& action) const;

    void ReadFields(const nlohmann::json& fields, Engine::TemplateReader& reader) override;
    void RemapReferences(const Engine::ReferenceMap& map) override;

protected:
    Engine::Task<void> OnCreate() override;
    Engine::Task<void> OnShowStart() override;
    Engine::Task<void> OnShowComplete() override;
    Engine::Task<void> OnHideStart() override;

private:
    // The running core's parts of the page: the navigation and the offers container's place in
    // its world. Again at a show when another core has replaced the one it was bound to.
    Engine::Task<void> BindCore(BaseCoreController& core);
    void SetupButtons();
    void SubscribeClicks();
    void OnNavigationClick();
    void OnNoAdsPurchased();
    void OnPremiumPurchased();
    static void SetShown(UI::Buttons::FeatureButton* button, bool shown);

    std::vector<std::unique_ptr<ICorePageOpeningAction>> _openingActions;
    Engine::Ref<Geartide::Stick> _stick;
    Engine::Ref<UI::Buttons::FeatureButton> _upgradeButton;
    Engine::Ref<UI::Buttons::FeatureButton> _shopButton;
    Engine::Ref<UI::Buttons::FeatureButton> _noAdsButton;
    Engine::Ref<UI::Buttons::FeatureButton> _settingsButton;
    Engine::Ref<UI::Buttons::FeatureButton> _premiumButton;
    Engine::Ref<UI::Buttons::FeatureButton> _navigationButton;
    Engine::Ref<UI::Buttons::FeatureButton> _challegesButton;
    Engine::Ref<Brannock::UI::Element> _springCoreRequestView;
    Engine::Ref<Brannock::UI::Element> _snacksCoreRequestView;
    Engine::Ref<Brannock::UI::Element> _offersContainer;

    Engine::Ref<MainTopBar> _topBar;
    // Fetched at each show start; null while nothing keeps the shop's flags.
    Shop::IShopState* _shopState = nullptr;
    // The core the page was last bound to; cores live as long as the host.
    BaseCoreController* _core = nullptr;
    std::vector<Engine::ScopedSubscription> _clicks;
    Engine::ScopedSubscription _noAdsPurchased;
    Engine::ScopedSubscription _premiumPurchased;
};

// The page's view class. Idempotent.
void RegisterCorePageTypes();

}  // namespace Geartide
