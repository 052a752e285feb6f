/*
 * Fills two containers with pooled views, resource lines and payment buttons, and passes a
 * button's purchase on as its own. Each view taken is parented, has its animation joined to the
 * shared set and is stored, and clearing undoes this before the view goes back to the pool.
 * Setting resources or prices clears the old views of that kind first, so either call can be
 * repeated.
 */
#include "Scripts/Core/Tooltips/PurchasableComplexTooltip.h"

#include <nlohmann/json.hpp>

#include "Engine/Scene/ReferenceMap.h"
#include "Engine/Scene/TemplateReader.h"
#include "Engine/Scene/Transform.h"
#include "Scripts/Pool/CoreTooltipPool.h"
#include "Scripts/Pool/PoolKeys.h"

namespace Geartide::Core::Tooltips {

using Brannock::ObjectPool::CoreTooltipPool;

// The pooled views are left out because they belong to the original: two tooltips holding the same
// view would both release it.
PurchasableComplexTooltip::PurchasableComplexTooltip(const PurchasableComplexTooltip& other)
    : BasePurchasableTooltip(other),
      _resourcesContainer(other._resourcesContainer),
      _buttonsContainer(other._buttonsContainer),
      _animationSet(other._animationSet) {}

PurchasableComplexTooltip::~PurchasableComplexTooltip() = default;

void PurchasableComplexTooltip::SetResources(std::span<const GameResource> resources) {
    ClearResources();
    for (const GameResource& resource : resources) {
        auto* view = CoreTooltipPool::Get<TooltipResourceView>(PoolKeys::TooltipResourceView);
        // If the pool gives no view, that line is left out and the rest still appear.
        if (!view) continue;
        view->SetResource(resource);
        PlaceUnder(*view->GetTransform(), _resourcesContainer.Get());
        if (auto* set = _animationSet.Get()) set->Add(view->Animation());
        _resourceViews.emplace_back(view);
    }
}

void PurchasableComplexTooltip::SetPrice(const GameResource& gemPrice, bool isAds) {
    ClearButtons();
    // A gem amount of 0 adds no gem button, so with isAds false as well the tooltip shows only its
    // resource lines.
    if (gemPrice.Amount() >= 1) AddButton(PoolKeys::TooltipButtonView, gemPrice);
    // The advert button has no price to show, hence the zero amount of an unknown currency.
    if (isAds) AddButton(PoolKeys::TooltipButtonViewAd, GameResource(0, Currency::Unknown));
}

void PurchasableComplexTooltip::AddButton(const char* key, const GameResource& price) {
    auto* view = CoreTooltipPool::Get<TooltipButtonView>(key);
    if (!view) return;
    view->SetResource(price);
    PlaceUnder(*view->GetTransform(), _buttonsContainer.Get());
    // The subscription is kept apart from the view, so the buttons can be silenced while they stay
    // on screen.
    _buttonSubscriptions.emplace_back(view->Purchased.Subscribe([this] { OnButtonPurchased(); }));
    if (auto* set = _animationSet.Get()) set->Add(view->Animation());
    _buttonViews.emplace_back(view);
}

void PurchasableComplexTooltip::OnButtonPurchased() {
    // Dropped before raising, so one offer reports at most one purchase even if the other button
    // fires later. The buttons stay deaf until SetPrice builds new ones.
    _buttonSubscriptions.clear();
    _purchased.Raise();
}

void PurchasableComplexTooltip::ClearResources() {
    for (auto& view : _resourceViews) {
        if (!view) continue;
        // Has to happen before the release, or the set would go on driving the animation of a view
        // that is back in the pool.
        if (auto* set = _animationSet.Get()) set->Remove(view->Animation());
        CoreTooltipPool::Release(*view);
    }
    _resourceViews.clear();
}

void PurchasableComplexTooltip::ClearButtons() {
    // Pooled buttons outlive this use, so a subscription left behind would report another owner's
    // purchase here.
    _buttonSubscriptions.clear();
    for (auto& view : _buttonViews) {
        if (!view) continue;
        if (auto* set = _animationSet.Get()) set->Remove(view->Animation());
        CoreTooltipPool::Release(*view);
    }
    _buttonViews.clear();
}

void PurchasableComplexTooltip::OnReleased() {
    ClearResources();
    ClearButtons();
}

void PurchasableComplexTooltip::ReadFields(const nlohmann::json& fields, Engine::TemplateReader& reader) {
    BasePurchasableTooltip::ReadFields(fields, reader);
    reader.ReadRef(fields, "_resourcesContainer", _resourcesContainer);
    reader.ReadRef(fields, "_buttonsContainer", _buttonsContainer);
    reader.ReadRef(fields, "_animationSet", _animationSet);
}

void PurchasableComplexTooltip::RemapReferences(const Engine::ReferenceMap& map) {
    BasePurchasableTooltip::RemapReferences(map);
    map.Remap(_resourcesContainer, _buttonsContainer, _animationSet);
}

}  // namespace Geartide::Core::Tooltips
