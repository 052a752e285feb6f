#pragma once

#include <string>

#include "Engine/Async/Task.h"
#include "Engine/Core/Ref.h"
#include "Engine/Math/Color.h"
#include "Scripts/Currency/GameResource.h"
#include "UIFramework/Element/Element.h"

namespace Brannock::UI {
class Image;
}

namespace Geartide {

class BaseUIAnimation;
class MultiText;

namespace UI::ShopPopups {

// One tile of what a pack gives, from the UI pool: an icon, a background tinted by the popup and a
// text. Fields: RewardIcon (Image), Background (Image), RewardText (MultiText), _animation (its
// show and hide).
class BaseRewardView : public Brannock::UI::Element {
public:
    ~BaseRewardView() override;

    Engine::Task<void> DoShow();
    Engine::Task<void> DoHide();
    // Hidden at once, without the animation.
    void Hide();

    Brannock::UI::Image* RewardIcon() const { return _rewardIcon.Get(); }
    Brannock::UI::Image* Background() const { return _background.Get(); }
    MultiText* RewardText() const { return _rewardText.Get(); }

    void ReadFields(const nlohmann::json& fields, Engine::TemplateReader& reader) override;
    void RemapReferences(const Engine::ReferenceMap& map) override;

protected:
    BaseRewardView() = default;
    BaseRewardView(const BaseRewardView& other) = default;

    // The background takes the colour's red, green and blue and keeps its own alpha.
    void Tint(const Engine::Color32& backgroundColor);
    void SetText(const std::string& text);

private:
    Engine::Ref<Brannock::UI::Image> _rewardIcon;
    Engine::Ref<Brannock::UI::Image> _background;
    Engine::Ref<MultiText> _rewardText;
    Engine::Ref<BaseUIAnimation> _animation;
};

// The no-ads popup's compact tile: the currency's icon and "+amount".
class NoAdsRewardView final : public BaseRewardView {
    ENGINE_COMPONENT(NoAdsRewardView)

public:
    NoAdsRewardView() = default;
    NoAdsRewardView(const NoAdsRewardView& other) = default;

    void SetUp(const GameResource& resource, const Engine::Color32& backgroundColor);
};

// The shop's tile: a currency with its amount and description, or a kind of content by its name
// in the content config.
class ShopRewardView final : public BaseRewardView {
    ENGINE_COMPONENT(ShopRewardView)

public:
    ShopRewardView() = default;
    ShopRewardView(const ShopRewardView& other) = default;

    void SetUp(const GameResource& resource, const Engine::Color32& backgroundColor);
    void SetUp(const std::string& contentName, const Engine::Color32& backgroundColor);
};

}  // namespace UI::ShopPopups
}  // namespace Geartide
