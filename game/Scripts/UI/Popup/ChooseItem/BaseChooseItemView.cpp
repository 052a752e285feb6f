/*
 * Carries a pooled choice card through its life: buttons are hooked up at creation, the card is
 * hidden when taken from the pool, filled by SetData, shown and hidden, and emptied at release.
 * Its reward lines are pooled too and tracked in _views, which SetData fills, both animations walk
 * and OnReleased clears. Button taps become the Clicked and Selected events.
 */
#include "Scripts/UI/Popup/ChooseItem/BaseChooseItemView.h"

#include "Engine/Async/Tasks.h"
#include "Engine/Scene/ReferenceMap.h"
#include "Engine/Scene/TemplateReader.h"
#include "Engine/Scene/Transform.h"
#include "Scripts/Pool/PoolKeys.h"
#include "Scripts/Pool/UIPool.h"
#include "Scripts/UI/Animations/BaseUIAnimation.h"
#include "Scripts/UI/Popup/ChooseItem/UpgradeRewardItemView.h"
#include "UIFramework/Control/BaseButton.h"
#include "UIFramework/Element/Image.h"

namespace Geartide::UI::ChooseItem {

using Brannock::ObjectPool::UIPool;

namespace {
constexpr float RewardLineZ = -0.5f;
}

// Copies the references only. _releases starts at 0 again, and the copy hooks up its buttons in
// its own OnCreated.
BaseChooseItemView::BaseChooseItemView(const BaseChooseItemView& other)
    : Element(other),
      _rewardsContainer(other._rewardsContainer),
      _animation(other._animation),
      _viewButton(other._viewButton),
      _getButton(other._getButton),
      _background(other._background),
      _mainIcon(other._mainIcon) {}

BaseChooseItemView::~BaseChooseItemView() = default;

void BaseChooseItemView::OnCreated() {
    // Made at creation and left alone by OnReleased, so the buttons keep working each time the
    // card is reused.
    if (auto* view = _viewButton.Get()) _viewClick = view->Click.Subscribe([this] { OnViewButtonClick(); });
    if (auto* get = _getButton.Get()) _getClick = get->Click.Subscribe([this] { OnGetButtonClick(); });
}

void BaseChooseItemView::OnReceived() {
    if (auto* animation = _animation.Get()) animation->Hide();
}

void BaseChooseItemView::OnReleased() {
    // Whoever waits for an answer can note Releases() first and compare later: noted 2 and now 3
    // means the card has gone back since.
    ++_releases;
    Clicked.Clear();
    Selected.Clear();
    for (auto& line : _views) {
        if (UpgradeRewardItemView* view = line.Get()) UIPool::Release(*view);
    }
    // Without this the next release would give the same lines back again.
    _views.clear();
}

// Adds lines to those already in _views and drops none, so it is meant to be called once between
// two releases.
void BaseChooseItemView::SetData(std::shared_ptr<Engine::Sprite> sprite, const std::vector<GameResource>& rewards) {
    if (auto* icon = _mainIcon.Get()) icon->SetSprite(std::move(sprite));
    const std::string key = PoolKeys::UpgradeRewardItemView(Postfix());
    for (const GameResource& reward : rewards) {
        auto* line = UIPool::Get<UpgradeRewardItemView>(key);
        // A reward the pool has no line for is skipped and the rest go on, so _views can be
        // shorter than rewards.
        if (!line) continue;
        Engine::Transform* transform = line->GetTransform();
        transform->SetParent(_rewardsContainer.Get(), false);
        // Only z is replaced; x and y stay as they are after the line joins its container.
        glm::vec3 position = transform->LocalPosition();
        position.z = RewardLineZ;
        transform->SetLocalPosition(position);
        line->SetData(reward);
        _views.emplace_back(line);
    }
}

void BaseChooseItemView::SetPrice(const GameResource& price) { (void)price; }

void BaseChooseItemView::Select() { Selected.Raise(this); }

// Virtual so that a kind can put a step of its own between the tap and Select.
void BaseChooseItemView::OnGetButtonClick() { Select(); }

void BaseChooseItemView::OnViewButtonClick() { Clicked.Raise(this); }

// The card and its lines are awaited together, so this ends with the slowest of them.
Engine::Task<void> BaseChooseItemView::ShowAnimated() {
    std::vector<Engine::Task<void>> shows;
    if (auto* animation = _animation.Get()) shows.push_back(animation->DoShow(0));
    for (auto& line : _views) {
        if (UpgradeRewardItemView* view = line.Get()) shows.push_back(view->ShowAnimated());
    }
    co_await Engine::Tasks::WhenAll(shows);
}

// The lines stay in _views after hiding; only the release gives them back.
Engine::Task<void> BaseChooseItemView::HideAnimated() {
    std::vector<Engine::Task<void>> hides;
    if (auto* animation = _animation.Get()) hides.push_back(animation->DoHide(0));
    for (auto& line : _views) {
        if (UpgradeRewardItemView* view = line.Get()) hides.push_back(view->HideAnimated());
    }
    co_await Engine::Tasks::WhenAll(hides);
}

void BaseChooseItemView::ReadFields(const nlohmann::json& fields, Engine::TemplateReader& reader) {
    Element::ReadFields(fields, reader);
    reader.ReadRef(fields, "_rewardsContainer", _rewardsContainer);
    reader.ReadRef(fields, "_animation", _animation);
    reader.ReadRef(fields, "_viewButton", _viewButton);
    reader.ReadRef(fields, "_getButton", _getButton);
    // These two keys have no leading underscore, unlike the members they fill.
    reader.ReadRef(fields, "Background", _background);
    reader.ReadRef(fields, "MainIcon", _mainIcon);
}

void BaseChooseItemView::RemapReferences(const Engine::ReferenceMap& map) {
    Element::RemapReferences(map);
    map.Remap(_rewardsContainer, _animation, _viewButton, _getButton, _background, _mainIcon);
}

}  // namespace Geartide::UI::ChooseItem
