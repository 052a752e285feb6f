#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include "Engine/Core/Event.h"
#include "Engine/Core/Ref.h"
#include "Scripts/UI/UIFlow/Popup.h"
#include "UIFlow/Contexts/IDataReceiver.h"

namespace Brannock::UI {
class BaseButton;
}
namespace Engine {
class RectTransform;
class SceneObject;
}  // namespace Engine

namespace Geartide {

class MultiText;

namespace OfflineRewards {
class OfflineRewardsService;
}
namespace Shop {
class OfflineIncomeProduct;
class PurchaseConfig;
}  // namespace Shop

namespace UI::OfflineIncome {

class OfflineRewardProgressBar;

// What the station earned while the app was closed, taken plainly, multiplied after a rewarded
// advert, or multiplied for gems; and the offline-income upgrade, which raises the cap. Opened with
// whether it comes from the shop; which parts show, where and how tall, follows that and whether the
// upgrade is bought (the layout table _parts). While a reward waits it can only be left by taking it.
// Fields: those of the popup, _offlineRewardProgress, _currencyIncreaseAmountText,
// _currencyIncreasePriceText, _mainInfoText, _currencyIncreaseClaimButton, _adIncreaseAmountText,
// _adIncreasePriceText, _adIncreaseClaimButton, _managerTimer, _buyButton, _claimButton, _closeButton,
// _cliamButtonBlocker, _parts ([{_component, _paramModels: {_dictionary: [{Key: {_isShop,
// _isPurchased}, Value: {_isVisibele, _positionY, _needChangeSize, _sizeY}}]}}]).
class OfflineRewardsPopup final : public Popup, public Brannock::UIFlow::IDataReceiver<bool> {
    ENGINE_COMPONENT(OfflineRewardsPopup)

public:
    static constexpr int32_t FlyingParticles = 7;

    struct KeyModel {
        bool _isShop = false;
        bool _isPurchased = false;
    };
    struct ParamModel {
        bool _isVisibele = false;
        float _positionY = 0;
        bool _needChangeSize = false;
        float _sizeY = 0;

        bool IsVisible() const { return _isVisibele; }
        float PositionY() const { return _positionY; }
        bool NeedChangeSize() const { return _needChangeSize; }
        float SizeY() const { return _sizeY; }
    };
    // One part of the popup and where it stands in each layout.
    struct ContentModel {
        Engine::Ref<Engine::RectTransform> _component;
        std::vector<std::pair<KeyModel, ParamModel>> _paramModels;

        // The first entry, in table order, for the pair; none when no key matches.
        std::optional<ParamModel> GetParamModel(bool isShop, bool isPurchased) const;
    };

    OfflineRewardsPopup() = default;
    // A copy has the template's parts and no service, product or listeners.
    OfflineRewardsPopup(const OfflineRewardsPopup& other);
    ~OfflineRewardsPopup() override;

    // Whether it is opened from the shop.
    void SetData(bool isShop) override { _isShop = isShop; }

    // The multiplied rewards of the gems and the advert claims.
    int32_t CurrencyIncreaseAmount() const;
    int32_t AdIncreaseAmount() const;
    // The input blockers' layer of this opening: the tutorial's while one runs.
    int32_t BlockerLayer() const { return _layer; }

    OfflineRewardProgressBar* Progress() const { return _offlineRewardProgress.Get(); }
    MultiText* MainInfoText() const { return _mainInfoText.Get(); }
    MultiText* ManagerTimer() const { return _managerTimer.Get(); }
    MultiText* CurrencyIncreaseAmountText() const { return _currencyIncreaseAmountText.Get(); }
    MultiText* CurrencyIncreasePriceText() const { return _currencyIncreasePriceText.Get(); }
    MultiText* AdIncreaseAmountText() const { return _adIncreaseAmountText.Get(); }
    Brannock::UI::BaseButton* ClaimButton() const { return _claimButton.Get(); }
    Brannock::UI::BaseButton* AdIncreaseClaimButton() const { return _adIncreaseClaimButton.Get(); }
    Brannock::UI::BaseButton* CurrencyIncreaseClaimButton() const { return _currencyIncreaseClaimButton.Get(); }
    Brannock::UI::BaseButton* BuyButton() const { return _buyButton.Get(); }
    Brannock::UI::BaseButton* CloseButton() const { return _closeButton.Get(); }
    Engine::SceneObject* ClaimButtonBlocker() const { return _cliamButtonBlocker.Get(); }
    const std::vector<ContentModel>& Parts() const { return _parts; }

    Engine::Task<void> OnCreate() override;
    void ReadFields(const nlohmann::json& fields, Engine::TemplateReader& reader) override;
    void RemapReferences(const Engine::ReferenceMap& map) override;

protected:
    Engine::Task<void> OnShowStart() override;
    Engine::Task<void> OnHideComplete() override;

private:
    Engine::Task<void> FillData();
    void UpdateInfo();
    void RecalculatePopup();
    // Whether a reward is there to take: a start in the future gives a negative one, which is not.
    bool HasReward() const;
    void OnClaimButtonClick();
    Engine::Task<void> OnAdIncreaseClaimButtonClick();
    void OnCurrencyIncreaseClaimButtonClick();
    Engine::Task<void> OnBuyButtonClick();
    Engine::Task<void> ApplyReward(int32_t reward);

    Engine::Ref<OfflineRewardProgressBar> _offlineRewardProgress;
    Engine::Ref<MultiText> _currencyIncreaseAmountText;
    Engine::Ref<MultiText> _currencyIncreasePriceText;
    Engine::Ref<MultiText> _mainInfoText;
    Engine::Ref<Brannock::UI::BaseButton> _currencyIncreaseClaimButton;
    Engine::Ref<MultiText> _adIncreaseAmountText;
    Engine::Ref<MultiText> _adIncreasePriceText;
    Engine::Ref<Brannock::UI::BaseButton> _adIncreaseClaimButton;
    Engine::Ref<MultiText> _managerTimer;
    Engine::Ref<Brannock::UI::BaseButton> _buyButton;
    Engine::Ref<Brannock::UI::BaseButton> _claimButton;
    Engine::Ref<Brannock::UI::BaseButton> _closeButton;
    Engine::Ref<Engine::SceneObject> _cliamButtonBlocker;
    std::vector<ContentModel> _parts;

    OfflineRewards::OfflineRewardsService* _offlineRewardsService = nullptr;
    bool _isShop = false;
    int32_t _layer = 11;
    bool _isTutorialRunning = false;
    std::shared_ptr<Shop::PurchaseConfig> _config;
    Shop::OfflineIncomeProduct* _product = nullptr;
    std::vector<Engine::ScopedSubscription> _clicks;
};

}  // namespace UI::OfflineIncome
}  // namespace Geartide
