#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "Engine/Async/Task.h"
#include "Engine/Core/Event.h"
#include "Engine/Core/Ref.h"
#include "Engine/Time/DateTime.h"
#include "Scripts/Currency/Currency.h"
#include "Scripts/Shop/Data/PurchaseReason.h"
#include "Scripts/Shop/SpecialOffersDataManager.h"
#include "UIFramework/Element/Element.h"
#include "UIFramework/Recycler/Blocker.h"

class PoolableFx;

namespace Brannock::UI {
class BaseButton;
class Image;
}  // namespace Brannock::UI
namespace Engine {
class ParticleSystem;
class SceneObject;
class Sprite;
}  // namespace Engine

namespace Geartide {

class BaseUIAnimation;
class MultiText;

namespace Shop {
class BucksExchangeConfig;
class CurrencyProduct;
class PurchaseViewConfig;
}  // namespace Shop

namespace UI::ShopPage {

// One tile of a shop category: a picture, an amount and a price label, a button and the picture's
// two pooled effects (one played as the tile is set up, one highlight the category fires in its
// loop). Fields: _iconLoot (Image), _button, _labelAmount, _labelPrice (MultiText), _bgVfx (an
// optional particle system).
class BaseCurrencyPackView : public Brannock::UI::Element {
public:
    static constexpr int32_t FlyingParticles = 7;

    ~BaseCurrencyPackView() override;

    Engine::Event<Currency> NotEnoughCurrency;

    void Awake() override;

    void Setup(Shop::PurchaseReason purchaseReason, bool playVfx);
    void SetIcon(std::shared_ptr<Engine::Sprite> sprite);
    void SetAmount(const std::string& text);
    void SetPrice(const std::string& text);
    void PlayHighlightVfx();
    void StopVfx();

    const Shop::PurchaseReason& Reason() const { return _purchaseReason; }
    MultiText* LabelAmount() const { return _labelAmount.Get(); }
    MultiText* LabelPrice() const { return _labelPrice.Get(); }
    Brannock::UI::Image* IconLoot() const { return _iconLoot.Get(); }
    Brannock::UI::BaseButton* Button() const { return _button.Get(); }
    PoolableFx* ItemVfx() const { return _itemVfx.Get(); }
    PoolableFx* HighlightVfx() const { return _highlightVfx.Get(); }

    // The button's press; public for the tests of a tile without a template.
    virtual Engine::Task<void> OnClick() = 0;

    void ReadFields(const nlohmann::json& fields, Engine::TemplateReader& reader) override;
    void RemapReferences(const Engine::ReferenceMap& map) override;

protected:
    BaseCurrencyPackView() = default;
    // A copy is subscribed to nothing and holds no effects.
    BaseCurrencyPackView(const BaseCurrencyPackView& other);

    // Plays the picture's set-up effect and readies its highlight, named after the picture's sprite.
    virtual void SetUp(bool playVfx);
    // The picture of the key in the view config, loaded once and kept; the picture is left as it
    // is when the key has none.
    Engine::Task<void> LoadIcon(const std::string& key);
    // Takes the input blocker of a press, on the page layer, until the scope ends.
    static void BlockInput(std::optional<Brannock::UI::Blocker::Scope>& blocker);

    std::shared_ptr<Shop::PurchaseViewConfig> _purchaseViewConfig;

private:
    PoolableFx* TakeFx(const std::string& name, bool play);
    // Stops the picture's two effects and gives them back to their pool.
    void ReleaseEffects();

    Engine::Ref<Brannock::UI::Image> _iconLoot;
    Engine::Ref<Brannock::UI::BaseButton> _button;
    Engine::Ref<MultiText> _labelAmount;
    Engine::Ref<MultiText> _labelPrice;
    Engine::Ref<Engine::ParticleSystem> _bgVfx;
    Shop::PurchaseReason _purchaseReason;
    Engine::Ref<PoolableFx> _itemVfx;
    Engine::Ref<PoolableFx> _highlightVfx;
    Engine::ScopedSubscription _click;
};

// Bucks for gems: the pack's bucks are its config's percentage of the station's income estimate.
class BucksExchangePackView final : public BaseCurrencyPackView {
    ENGINE_COMPONENT(BucksExchangePackView)

public:
    BucksExchangePackView() = default;
    BucksExchangePackView(const BucksExchangePackView& other) = default;

    // Ceil(estimate × 0.01 × percentage) in 32-bit float arithmetic.
    static int32_t BucksAmount(int32_t commonSum, int32_t percentage);

    void Setup(std::shared_ptr<Shop::PurchaseViewConfig> purchaseViewConfig, int32_t commonSum,
               const Shop::BucksExchangeConfig& config, Shop::PurchaseReason purchaseReason);
    int32_t Amount() const { return _bucksAmount; }
    int32_t GemsPrice() const { return _gemsAmount; }

    Engine::Task<void> OnClick() override;

protected:
    void SetUp(bool playVfx) override;

private:
    Engine::Task<void> SetUpAsync(bool playVfx);

    std::string _viewId;
    int32_t _percentage = 0;
    int32_t _gemsAmount = 0;
    int32_t _commonSum = 0;
    int32_t _bucksAmount = 0;
};

// A gem pack sold in the store at the store's price.
class GemsPackView final : public BaseCurrencyPackView {
    ENGINE_COMPONENT(GemsPackView)

public:
    GemsPackView() = default;
    GemsPackView(const GemsPackView& other) = default;

    void Setup(std::shared_ptr<Shop::PurchaseViewConfig> purchaseViewConfig, Shop::CurrencyProduct& product,
               Shop::PurchaseReason purchaseReason);
    Shop::CurrencyProduct* Product() const { return _product; }

    Engine::Task<void> OnClick() override;

protected:
    void SetUp(bool playVfx) override;

private:
    Engine::Task<void> SetUpAsync(bool playVfx);

    // Owned by the purchase service's config, which lives for the run.
    Shop::CurrencyProduct* _product = nullptr;
};

// A special offer: an amount of a currency for nothing or for a rewarded advert, a few takes per
// refill, with a sold-out face and its countdown once they are used up. Fields besides the base's:
// _adsAmountText, _timer (MultiText), _defaultContainer, _sloldOutContainer, and their animations
// _defaultContainerAnimation, _soldOutConatinerAnimation.
class SpecialOffersPackView final : public BaseCurrencyPackView {
    ENGINE_COMPONENT(SpecialOffersPackView)

public:
    static constexpr const char* FreePrice = "FREE";
    static constexpr const char* AdsPrice = "<sprite name=\"Icon_AD\"> FREE";

    SpecialOffersPackView() = default;
    SpecialOffersPackView(const SpecialOffersPackView& other);

    // Raised after a take was granted.
    Engine::Event<SpecialOffersPackView&> Clicked;

    void Setup(std::shared_ptr<Shop::PurchaseViewConfig> purchaseViewConfig, Geartide::Currency currency,
               const std::string& iconId, Shop::PurchaseReason purchaseReason);
    void UpdateView(const Shop::OfferModel& model, bool animated);
    void UpdateTimer(Engine::TimeSpan timeLeft);

    Geartide::Currency Currency() const { return _currency; }
    int32_t Amount() const { return _amount; }
    bool IsAd() const { return _isAd; }
    bool IsSoldOut() const { return _isSoldOut; }
    MultiText* AdsAmountText() const { return _adsAmountText.Get(); }
    MultiText* Timer() const { return _timer.Get(); }
    Engine::SceneObject* DefaultContainer() const { return _defaultContainer.Get(); }
    Engine::SceneObject* SoldOutContainer() const { return _sloldOutContainer.Get(); }

    Engine::Task<void> OnClick() override;

    void ReadFields(const nlohmann::json& fields, Engine::TemplateReader& reader) override;
    void RemapReferences(const Engine::ReferenceMap& map) override;

private:
    Engine::Task<void> SetupAsync(std::string iconId);
    // Stored once the picture is in, before the effects are taken.
    Shop::PurchaseReason _pendingReason;
    Engine::Task<void> SwitchSoldOutStates(bool soldOut, bool animated);

    Engine::Ref<MultiText> _adsAmountText;
    Engine::Ref<MultiText> _timer;
    Engine::Ref<Engine::SceneObject> _defaultContainer;
    Engine::Ref<Engine::SceneObject> _sloldOutContainer;
    Engine::Ref<BaseUIAnimation> _defaultContainerAnimation;
    Engine::Ref<BaseUIAnimation> _soldOutConatinerAnimation;
    int32_t _amount = 0;
    bool _isAd = false;
    bool _isSoldOut = false;
    Shop::OfferModel _offerModel;
    Geartide::Currency _currency = Geartide::Currency::Unknown;
};

}  // namespace UI::ShopPage
}  // namespace Geartide
