#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include "Engine/Core/Event.h"
#include "Engine/Core/Ref.h"
#include "Engine/Math/Color.h"
#include "Scripts/UI/Popup/Shop/RewardControllers.h"
#include "Scripts/UI/UIFlow/Popup.h"
#include "UIFlow/Contexts/IDataReceiver.h"
#include "UIFlow/Contexts/IDataSender.h"

namespace Brannock::UI {
class BaseButton;
}
namespace Engine {
class SceneObject;
class Transform;
}  // namespace Engine

namespace Geartide {

class MultiText;

namespace Shop {
class NoAdsProduct;
class PremiumProduct;
class PurchaseConfig;
}  // namespace Shop

namespace UI::ShopPopups {

// The layouts of the no-ads popup: the in-game page's, and the shop category's.
enum class NoAdsStates : int32_t { Default = 0, Shop = 1 };

struct NoAdsPopupData {
    NoAdsStates State = NoAdsStates::Default;
};

// The no-ads pack's offer: the store's price and the pack's extras as tiles, a buy that flies the
// extras into the top bar and closes once they are in; its result is whether the pack was bought.
// Fields: those of the popup, _models ([{"Key": "Default"|"Shop", "Value": {_container,
// _closeButton, _buyButton, _gridLayout, _price}}], one layout per state), _rewardBackgroundColor.
class NoAdsPopup final : public Popup,
                         public Brannock::UIFlow::IDataReceiver<NoAdsPopupData>,
                         public Brannock::UIFlow::IDataSender<bool> {
    ENGINE_COMPONENT(NoAdsPopup)

public:
    using Data = NoAdsPopupData;

    // One layout, editable in the template.
    struct Model {
        Engine::Ref<Engine::SceneObject> _container;
        Engine::Ref<Brannock::UI::BaseButton> _closeButton;
        Engine::Ref<Brannock::UI::BaseButton> _buyButton;
        Engine::Ref<Engine::Transform> _gridLayout;
        Engine::Ref<MultiText> _price;
    };

    NoAdsPopup() = default;
    // A copy has its layouts and colour, and no listeners, product or tiles.
    NoAdsPopup(const NoAdsPopup& other);
    ~NoAdsPopup() override;

    void SetData(Data data) override { _data = data; }
    // True once the pack was bought through this popup.
    bool Result() const override { return _result; }

    // The layout of the state; null when the template has none.
    const Model* GetModel(NoAdsStates state) const;
    // The layout shown now; null while hidden.
    const Model* CurrentModel() const { return _currentModel; }
    const NoAdsRewardController& NoAdsRewards() const { return _noAdsRewardsController; }
    const ShopRewardsController& ShopRewards() const { return _shopRewardsController; }

    Engine::Task<void> OnCreate() override;
    void ReadFields(const nlohmann::json& fields, Engine::TemplateReader& reader) override;
    void RemapReferences(const Engine::ReferenceMap& map) override;

protected:
    Engine::Task<void> OnShowStart() override;
    Engine::Task<void> PlayOpenAnimation() override;
    Engine::Task<void> OnHideComplete() override;
    Engine::Task<void> PlayCloseAnimation() override;

private:
    Engine::Task<void> TryPurchase();

    std::vector<std::pair<NoAdsStates, Model>> _models;
    Engine::Color32 _rewardBackgroundColor{255, 255, 255, 255};
    NoAdsRewardController _noAdsRewardsController;
    ShopRewardsController _shopRewardsController;
    Data _data;
    const Model* _currentModel = nullptr;
    std::shared_ptr<Shop::PurchaseConfig> _config;
    Shop::NoAdsProduct* _product = nullptr;
    bool _result = false;
    std::vector<Engine::ScopedSubscription> _clicks;
};

// The premium pack's offer: the store's price and the pack's currencies and kinds of content as
// tiles, a buy that flies the currencies into the top bar, unlocks the pack's vehicles and closes
// once the flights are in; its result is whether the pack was bought. It has no close button of its
// own: the base popup's back button and collider close it.
// Fields: those of the popup, _buyButton, _price (MultiText), _gridLayout, _rewardBackgroundColor.
class PremiumPackPopup final : public Popup, public Brannock::UIFlow::IDataSender<bool> {
    ENGINE_COMPONENT(PremiumPackPopup)

public:
    PremiumPackPopup() = default;
    PremiumPackPopup(const PremiumPackPopup& other);
    ~PremiumPackPopup() override;

    bool Result() const override { return _result; }
    const ShopRewardsController& ShopRewards() const { return _shopRewardsController; }
    MultiText* Price() const { return _price.Get(); }
    Brannock::UI::BaseButton* BuyButton() const { return _buyButton.Get(); }

    Engine::Task<void> OnCreate() override;
    void ReadFields(const nlohmann::json& fields, Engine::TemplateReader& reader) override;
    void RemapReferences(const Engine::ReferenceMap& map) override;

protected:
    Engine::Task<void> OnShowStart() override;
    Engine::Task<void> PlayOpenAnimation() override;
    Engine::Task<void> OnHideComplete() override;
    Engine::Task<void> PlayCloseAnimation() override;

private:
    Engine::Task<void> TryPurchase();

    Engine::Ref<Brannock::UI::BaseButton> _buyButton;
    Engine::Ref<MultiText> _price;
    Engine::Ref<Engine::Transform> _gridLayout;
    Engine::Color32 _rewardBackgroundColor{255, 255, 255, 255};
    ShopRewardsController _shopRewardsController;
    std::shared_ptr<Shop::PurchaseConfig> _config;
    Shop::PremiumProduct* _product = nullptr;
    bool _result = false;
    Engine::ScopedSubscription _buyClick;
};

}  // namespace UI::ShopPopups
}  // namespace Geartide
