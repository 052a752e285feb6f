#pragma once

#include <vector>

#include "Engine/Core/Event.h"
#include "Engine/Core/Ref.h"
#include "Scripts/Currency/GameResource.h"
#include "Scripts/UI/Page/Shop/ShopCategoryViews.h"

namespace Geartide::UI::ShopPage {

// A pack of the store shown as what it gives, with a button that opens its purchase popup; once
// the popup reports the pack bought, the category has nothing left to sell. Fields besides the
// base's: _getButton, _icons (Image, one per resource), _rewards (MultiText, one per resource).
class PackOfferCategoryView : public BaseCategoryView {
public:
    Brannock::UI::BaseButton* GetButton() const { return _getButton.Get(); }
    const std::vector<Engine::Ref<Brannock::UI::Image>>& Icons() const { return _icons; }
    const std::vector<Engine::Ref<MultiText>>& Rewards() const { return _rewards; }

    void FillViews(std::shared_ptr<Shop::PurchaseViewConfig> purchaseViewConfig) override;
    void OnReleased() override { _getClick.Reset(); }

    void ReadFields(const nlohmann::json& fields, Engine::TemplateReader& reader) override;
    void RemapReferences(const Engine::ReferenceMap& map) override;

protected:
    PackOfferCategoryView() = default;
    PackOfferCategoryView(const PackOfferCategoryView& other)
        : BaseCategoryView(other), _getButton(other._getButton), _icons(other._icons), _rewards(other._rewards) {}

    // The pack's resources in the purchase config.
    virtual const std::vector<GameResource>& PackResources() const = 0;
    // Opens the pack's popup; true once the pack was bought through it.
    virtual Engine::Task<bool> OpenPopup() = 0;

private:
    Engine::Task<void> OnGetClicked();

    Engine::Ref<Brannock::UI::BaseButton> _getButton;
    std::vector<Engine::Ref<Brannock::UI::Image>> _icons;
    std::vector<Engine::Ref<MultiText>> _rewards;
    Engine::ScopedSubscription _getClick;
};

// The premium pack; bought, the page takes the no-ads category away with it.
class PremiumCategoryView final : public PackOfferCategoryView {
    ENGINE_COMPONENT(PremiumCategoryView)

public:
    PremiumCategoryView() = default;
    PremiumCategoryView(const PremiumCategoryView& other) = default;

protected:
    const std::vector<GameResource>& PackResources() const override;
    Engine::Task<bool> OpenPopup() override;
};

// The no-ads pack, its popup in the shop's layout.
class NoAdsCategoryView final : public PackOfferCategoryView {
    ENGINE_COMPONENT(NoAdsCategoryView)

public:
    NoAdsCategoryView() = default;
    NoAdsCategoryView(const NoAdsCategoryView& other) = default;

protected:
    const std::vector<GameResource>& PackResources() const override;
    Engine::Task<bool> OpenPopup() override;
};

// The offline-income upgrade: its button brings the offline income's figures up to date and opens
// the offline rewards popup as the shop's. Field besides the base's: _hireButton.
class OfflineRewardCategoryView final : public BaseCategoryView {
    ENGINE_COMPONENT(OfflineRewardCategoryView)

public:
    OfflineRewardCategoryView() = default;
    OfflineRewardCategoryView(const OfflineRewardCategoryView& other)
        : BaseCategoryView(other), _hireButton(other._hireButton) {}

    Brannock::UI::BaseButton* HireButton() const { return _hireButton.Get(); }

    void OnCreated() override;

    void ReadFields(const nlohmann::json& fields, Engine::TemplateReader& reader) override;
    void RemapReferences(const Engine::ReferenceMap& map) override;

private:
    Engine::Ref<Brannock::UI::BaseButton> _hireButton;
    Engine::ScopedSubscription _hireClick;
};

}  // namespace Geartide::UI::ShopPage
