#pragma once

#include <memory>
#include <string>
#include <vector>

#include "Engine/Async/Task.h"
#include "Engine/Core/Event.h"
#include "Engine/Core/Ref.h"
#include "ObjectPool/IPoolable.h"
#include "Scripts/Currency/GameResource.h"
#include "UIFramework/Element/Element.h"

namespace Brannock::UI {
class BaseButton;
class Image;
}  // namespace Brannock::UI
namespace Engine {
class Sprite;
class Transform;
}  // namespace Engine
namespace Geartide {
class BaseUIAnimation;
}

namespace Geartide::UI::ChooseItem {

class UpgradeRewardItemView;

// A design-choice card of the UI pool: a look's preview picture and its reward lines, previewed by
// a tap on its body (Clicked) and taken with its get button (Selected; how a kind pays for it is
// the kind's own). Releasing it drops the popup's listeners and returns its reward lines.
// Fields: _rewardsContainer, _animation, _viewButton, _getButton, Background, MainIcon.
class BaseChooseItemView : public Brannock::UI::Element,
                           public Brannock::ObjectPool::ICreatable,
                           public Brannock::ObjectPool::IReceivable,
                           public Brannock::ObjectPool::IReleasable {
public:
    ~BaseChooseItemView() override;

    Engine::Event<BaseChooseItemView*> Clicked;
    Engine::Event<BaseChooseItemView*> Selected;

    // The bracketed kind of the card's pool keys: "Common", "Premium", "Premium with gems".
    virtual std::string Postfix() const = 0;

    // The main picture, and one reward line per resource, in order.
    void SetData(std::shared_ptr<Engine::Sprite> sprite, const std::vector<GameResource>& rewards);
    // Shown only by the kind paid for with gems.
    virtual void SetPrice(const GameResource& price);
    virtual void Preview(bool value) = 0;
    // Raises Selected.
    void Select();
    // The card's and all its lines' show (or hide) together.
    Engine::Task<void> ShowAnimated();
    Engine::Task<void> HideAnimated();

    Brannock::UI::Image* Background() const { return _background.Get(); }
    Brannock::UI::Image* MainIcon() const { return _mainIcon.Get(); }
    Brannock::UI::BaseButton* ViewButton() const { return _viewButton.Get(); }
    Brannock::UI::BaseButton* GetButton() const { return _getButton.Get(); }
    const std::vector<Engine::Ref<UpgradeRewardItemView>>& Views() const { return _views; }
    // Counts the card's returns to the pool: an answer that comes after a return is not for it.
    int Releases() const { return _releases; }

    void OnCreated() override;
    void OnReceived() override;
    void OnReleased() override;

    void ReadFields(const nlohmann::json& fields, Engine::TemplateReader& reader) override;
    void RemapReferences(const Engine::ReferenceMap& map) override;

protected:
    BaseChooseItemView() = default;
    // A copy has no listeners, lines or subscriptions of its own.
    BaseChooseItemView(const BaseChooseItemView& other);

    virtual void OnGetButtonClick();

private:
    void OnViewButtonClick();

    Engine::Ref<Engine::Transform> _rewardsContainer;
    Engine::Ref<BaseUIAnimation> _animation;
    Engine::Ref<Brannock::UI::BaseButton> _viewButton;
    Engine::Ref<Brannock::UI::BaseButton> _getButton;
    Engine::Ref<Brannock::UI::Image> _background;
    Engine::Ref<Brannock::UI::Image> _mainIcon;
    std::vector<Engine::Ref<UpgradeRewardItemView>> _views;
    int _releases = 0;
    Engine::ScopedSubscription _viewClick;
    Engine::ScopedSubscription _getClick;
};

}  // namespace Geartide::UI::ChooseItem
