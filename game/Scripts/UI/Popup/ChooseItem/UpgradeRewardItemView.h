#pragma once

#include "Engine/Async/Task.h"
#include "Engine/Core/Ref.h"
#include "ObjectPool/IPoolable.h"
#include "Scripts/Currency/GameResource.h"
#include "UIFramework/Element/Element.h"

namespace Brannock::UI {
class Image;
}

namespace Geartide {
class BaseUIAnimation;
class MultiText;
}  // namespace Geartide

namespace Geartide::UI::ChooseItem {

// One reward line of a design-choice card: the currency's icon and "+" with the amount; taken from
// the UI pool hidden. Fields: _animation, _background, _icon, _text.
class UpgradeRewardItemView : public Brannock::UI::Element, public Brannock::ObjectPool::IReceivable {
    ENGINE_COMPONENT(UpgradeRewardItemView)

public:
    UpgradeRewardItemView() = default;
    UpgradeRewardItemView(const UpgradeRewardItemView& other) = default;
    ~UpgradeRewardItemView() override;

    void SetData(const GameResource& resource);
    Engine::Task<void> ShowAnimated();
    Engine::Task<void> HideAnimated();

    Brannock::UI::Image* Icon() const { return _icon.Get(); }
    MultiText* Text() const { return _text.Get(); }

    void OnReceived() override;

    void ReadFields(const nlohmann::json& fields, Engine::TemplateReader& reader) override;
    void RemapReferences(const Engine::ReferenceMap& map) override;

private:
    Engine::Ref<BaseUIAnimation> _animation;
    Engine::Ref<Brannock::UI::Image> _background;
    Engine::Ref<Brannock::UI::Image> _icon;
    Engine::Ref<MultiText> _text;
};

}  // namespace Geartide::UI::ChooseItem
