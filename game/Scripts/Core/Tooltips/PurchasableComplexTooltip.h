#pragma once

#include <span>
#include <vector>

#include "Engine/Core/Ref.h"
#include "ObjectPool/IPoolable.h"
#include "Scripts/Core/Tooltips/BasePurchasableTooltip.h"
#include "Scripts/Core/Tooltips/TooltipButtonView.h"
#include "Scripts/Core/Tooltips/TooltipResourceView.h"
#include "Scripts/Currency/GameResource.h"
#include "Scripts/UI/Animations/AnimationsSet.h"

namespace Geartide::Core::Tooltips {

// The rest of a purchase with several prices: a line per resource still due, then a gem button
// for all of them and, when allowed, an advert button. Its lines and buttons are pooled views,
// given back when it is cleared or itself returned to the pool.
class PurchasableComplexTooltip : public BasePurchasableTooltip, public Brannock::ObjectPool::IReleasable {
    ENGINE_COMPONENT(PurchasableComplexTooltip)

public:
    PurchasableComplexTooltip() = default;
    // A copy keeps the template's settings, with no lines, buttons or listeners.
    PurchasableComplexTooltip(const PurchasableComplexTooltip& other);
    ~PurchasableComplexTooltip() override;

    Engine::Event<>& Purchased() override { return _purchased; }

    // A line per resource, in order.
    void SetResources(std::span<const GameResource> resources);
    // A gem button when the gem price is at least 1, then an advert button when isAds.
    void SetPrice(const GameResource& gemPrice, bool isAds);

    const std::vector<Engine::Ref<TooltipResourceView>>& ResourceViews() const { return _resourceViews; }
    const std::vector<Engine::Ref<TooltipButtonView>>& ButtonViews() const { return _buttonViews; }

    // Gives its lines and buttons back.
    void OnReleased() override;

    // Fields: those of every tooltip, _resourcesContainer, _buttonsContainer (transforms),
    // _animationSet (AnimationsSet).
    void ReadFields(const nlohmann::json& fields, Engine::TemplateReader& reader) override;
    void RemapReferences(const Engine::ReferenceMap& map) override;

private:
    void AddButton(const char* key, const GameResource& price);
    void OnButtonPurchased();
    void ClearResources();
    void ClearButtons();

    Engine::Ref<Engine::Transform> _resourcesContainer;
    Engine::Ref<Engine::Transform> _buttonsContainer;
    Engine::Ref<AnimationsSet> _animationSet;
    std::vector<Engine::Ref<TooltipResourceView>> _resourceViews;
    std::vector<Engine::Ref<TooltipButtonView>> _buttonViews;
    std::vector<Engine::ScopedSubscription> _buttonSubscriptions;
    Engine::Event<> _purchased;
};

}  // namespace Geartide::Core::Tooltips
