#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "Engine/Async/Task.h"
#include "Engine/Core/Event.h"
#include "Engine/Core/Ref.h"
#include "Engine/Scene/Behaviour.h"
#include "Engine/Tweening/Sequence.h"
#include "ObjectPool/IPoolable.h"
#include "Scripts/Currency/Currency.h"
#include "Scripts/Shop/Data/IShopPages.h"
#include "Scripts/Shop/Data/PurchaseReason.h"

namespace Brannock::UI {
class BaseButton;
class Image;
}  // namespace Brannock::UI
namespace Engine {
class ParticleSystem;
}

namespace Geartide {

class BaseUIAnimation;
class MultiText;

namespace Shop {
class ISpecialOffers;
class PurchaseConfig;
class PurchaseViewConfig;
}  // namespace Shop

namespace UI::ShopPage {

class BaseCurrencyPackView;
class BucksExchangePackView;
class GemsPackView;
class SpecialOffersPackView;

using Shop::ShopCategoryType;

// One block of the shop page, a pooled object of the shop pool: a show and hide animation, an
// optional background effect and the kind's own content. It tells the page when the player lacks
// a currency and when it has nothing left to sell. Fields: _animation, _categoryType, _bgVfx.
class BaseCategoryView : public Engine::Behaviour,
                         public Brannock::ObjectPool::ICreatable,
                         public Brannock::ObjectPool::IReceivable,
                         public Brannock::ObjectPool::IReleasable {
public:
    ~BaseCategoryView() override;

    Engine::Event<Currency> NotEnoughCurrency;
    Engine::Event<BaseCategoryView&> BecomeEmpty;

    ShopCategoryType CategoryType() const { return _categoryType; }
    const std::shared_ptr<Shop::PurchaseConfig>& Config() const { return _config; }
    // The running highlight loop; none while no loop runs.
    const std::optional<Engine::Sequence>& ItemsAnimation() const { return _itemsAnimation; }

    void OnCreated() override;
    void OnReceived() override;
    void OnReleased() override {}
    virtual void FillViews(std::shared_ptr<Shop::PurchaseViewConfig> purchaseViewConfig);
    virtual void StopVfx();

    Engine::Task<void> DoShow(float delay);
    Engine::Task<void> DoHide();
    void InvokeNotEnoughCurrency(Currency currency) { NotEnoughCurrency.Raise(currency); }
    void OnBecomeEmpty() { BecomeEmpty.Raise(*this); }

    void ReadFields(const nlohmann::json& fields, Engine::TemplateReader& reader) override;
    void RemapReferences(const Engine::ReferenceMap& map) override;

protected:
    BaseCategoryView() = default;
    // A copy holds no config, no loop and no listeners.
    BaseCategoryView(const BaseCategoryView& other)
        : Behaviour(other), _animation(other._animation), _categoryType(other._categoryType), _bgVfx(other._bgVfx) {}

    // The loop that lights the packs up one after another in a random order, each followed by a
    // pause of 1.2 to 3 s drawn as it is built; one at a time.
    void StartHighlightLoop(const std::vector<BaseCurrencyPackView*>& packs);

    // Empty: purchases started from the shop's packs carry no reason.
    Shop::PurchaseReason _purchaseReason;
    std::shared_ptr<Shop::PurchaseConfig> _config;
    std::shared_ptr<Shop::PurchaseViewConfig> _purchaseViewConfig;

private:
    Engine::Ref<BaseUIAnimation> _animation;
    ShopCategoryType _categoryType = ShopCategoryType::None;
    Engine::Ref<Engine::ParticleSystem> _bgVfx;
    std::optional<Engine::Sequence> _itemsAnimation;
};

// A category with a row of pack views of one kind. Field: _items (the pack views).
template <class TPack>
class PackRowCategoryView : public BaseCategoryView {
public:
    const std::vector<Engine::Ref<TPack>>& Items() const { return _items; }
    // The pack view at the index; null past the end.
    TPack* GetView(std::size_t index) const { return index < _items.size() ? _items[index].Get() : nullptr; }
    void StopVfx() override;

    void ReadFields(const nlohmann::json& fields, Engine::TemplateReader& reader) override;
    void RemapReferences(const Engine::ReferenceMap& map) override;

protected:
    PackRowCategoryView() = default;
    PackRowCategoryView(const PackRowCategoryView& other) : BaseCategoryView(other), _items(other._items) {}

    // The row's pack views, each with its config; a config list shorter than the row is an error
    // of the config, reported once, and the row is filled as far as it goes.
    template <class TConfig>
    std::size_t CheckRow(const std::vector<TConfig>& configs, const char* what) const;
    void StartHighlightLoop();

    std::vector<Engine::Ref<TPack>> _items;
};

// Bucks packs sold for gems, sized from the station's income estimate.
class BucksCategoryView final : public PackRowCategoryView<BucksExchangePackView> {
    ENGINE_COMPONENT(BucksCategoryView)

public:
    BucksCategoryView() = default;
    BucksCategoryView(const BucksCategoryView& other) : PackRowCategoryView(other) {}

    // The money one customer per unlocked bay and the stocked snacks bring with the player's
    // bonuses, in 32-bit integers; 0 without a running station. The bucks packs are sized from it.
    static int32_t GetCommonSum();

    void FillViews(std::shared_ptr<Shop::PurchaseViewConfig> purchaseViewConfig) override;
    void OnReleased() override;

private:
    std::vector<Engine::ScopedSubscription> _packEvents;
};

// Gem packs sold in the store.
class GemsCategoryView final : public PackRowCategoryView<GemsPackView> {
    ENGINE_COMPONENT(GemsCategoryView)

public:
    GemsCategoryView() = default;
    GemsCategoryView(const GemsCategoryView& other) : PackRowCategoryView(other) {}

    void FillViews(std::shared_ptr<Shop::PurchaseViewConfig> purchaseViewConfig) override;
};

// The free and advert-rewarded special offers, refreshed with their takes.
class ShopSpecialOffersCategoryView final : public PackRowCategoryView<SpecialOffersPackView> {
    ENGINE_COMPONENT(ShopSpecialOffersCategoryView)

public:
    ShopSpecialOffersCategoryView() = default;
    ShopSpecialOffersCategoryView(const ShopSpecialOffersCategoryView& other) : PackRowCategoryView(other) {}

    void FillViews(std::shared_ptr<Shop::PurchaseViewConfig> purchaseViewConfig) override;
    void OnReleased() override;
    void Update() override;

private:
    void RefreshAll(bool animated);
    void OnPackClicked(SpecialOffersPackView& pack);

    Shop::ISpecialOffers* _data = nullptr;
    Engine::ScopedSubscription _refreshed;
    std::vector<Engine::ScopedSubscription> _packEvents;
};

}  // namespace UI::ShopPage
}  // namespace Geartide
