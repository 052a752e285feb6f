/*
 * Keeps a list of badge references and derives the whole layout from it. Add lists a pooled badge
 * and removal drops its entry, then both run UpdateLayout, which places the badges in list order
 * and fits the background. The coroutines gather their tweens and wait for them together, so an
 * object needed after a wait is held by a Ref and tested again.
 */
#include "Scripts/Core/Offers/OffersViewContainer.h"

#include <algorithm>
#include <utility>

#include "Engine/Async/Tasks.h"
#include "Engine/Scene/ReferenceMap.h"
#include "Engine/Scene/TemplateReader.h"
#include "Engine/Tweening/TransformTweens.h"
#include "Engine/Tweening/Tweens.h"
#include "Scripts/Core/Offers/OfferBadgeView.h"
#include "Scripts/Pool/UIPool.h"
#include "Scripts/UI/Animations/BaseUIAnimation.h"
#include "UIFramework/Element/Image.h"

namespace Geartide::Core::Offers {

// IActor is a virtual base, so the most derived class must initialise it; a class derived from
// this one would have to do so itself.
OffersViewContainer::OffersViewContainer(const OffersViewContainer& other)
    : IActor(other), Element(other), _background(other._background), _backgroundAnimation(other._backgroundAnimation),
      _counterAnimation(other._counterAnimation), _badgeSize(other._badgeSize), _offset(other._offset),
      _padding(other._padding) {}

OffersViewContainer::~OffersViewContainer() = default;

void OffersViewContainer::Awake() {
    Element::Awake();
    if (auto* animation = _backgroundAnimation.Get()) animation->Hide();
    if (auto* animation = _counterAnimation.Get()) animation->Hide();
}

Engine::Task<void> OffersViewContainer::Init(Brannock::IWorld&) { return Engine::Task<void>::CompletedTask(); }

Engine::Task<OfferBadgeView*> OffersViewContainer::Add(std::string id, float duration) {
    auto* badge = Brannock::ObjectPool::UIPool::Get<OfferBadgeView>(BadgeKey);
    if (!badge) co_return nullptr;
    badge->SetData(id, duration);
    Engine::Transform* transform = badge->GetTransform();
    transform->SetParent(GetTransform(), false);
    glm::vec3 local = transform->LocalPosition();
    local.z = BadgeZ;
    transform->SetLocalPosition(local);
    // Listed before UpdateLayout runs, because that places only the badges in the list.
    _badges.emplace_back(badge);

    std::vector<Engine::Task<void>> tasks;
    if (_badges.size() == 1) {
        tasks.push_back(badge->DOShow());
        if (auto* animation = _backgroundAnimation.Get()) tasks.push_back(animation->DoShow(0));
    }
    tasks.push_back(UpdateLayout());
    // The badge may be destroyed during the wait; the Ref then yields null instead of a dangling
    // pointer.
    Engine::Ref<OfferBadgeView> kept(badge);
    co_await Engine::Tasks::WhenAll(tasks);
    co_return kept.Get();
}

Engine::Task<void> OffersViewContainer::UpdateLayout() {
    std::vector<Engine::Task<void>> tasks;
    float y = 0;
    int shown = 0;
    for (const auto& reference : _badges) {
        OfferBadgeView* badge = reference.Get();
        if (!badge) continue;
        Engine::Tween move = Engine::TransformTweens::LocalMoveY(*badge->GetTransform(), y, LayoutDuration);
        move.SetEase(Engine::Ease::OutQuad);
        tasks.push_back(BaseUIAnimation::Await(move));
        tasks.push_back(badge->DOShow());
        // With a size of 100 and an offset of 10, badges go to 0, -110 and -220. A null reference
        // takes no slot.
        y -= _badgeSize + _offset;
        ++shown;
    }
    // There is one gap fewer than badges: three of size 100 with offset 10 and padding 5 give 300
    // + 20 + 10 = 330.
    const float height = _badgeSize * static_cast<float>(shown) + _offset * static_cast<float>(shown - 1) + 2 * _padding;
    tasks.push_back(TweenBackgroundHeight(height, LayoutDuration, Engine::Ease::OutQuad));
    co_await Engine::Tasks::WhenAll(tasks);
}

Engine::Task<void> OffersViewContainer::TweenBackgroundHeight(float height, float duration, Engine::Ease ease) {
    Brannock::UI::Image* background = _background.Get();
    if (!background) co_return;
    Engine::Ref<Brannock::UI::Image> image(background);
    // The lambdas hold a Ref because the image can go before the tween ends; they then read 0 and
    // write nothing. The width is read afresh at each step, so only the height is driven.
    Engine::Tween tween = Engine::Tweens::To(
        [image] { return image ? image->SizeDelta().y : 0.0f; },
        [image](float value) {
            if (image) image->SetSizeDelta({image->SizeDelta().x, value});
        },
        height, duration);
    tween.SetEase(ease).SetTarget(background);
    co_await BaseUIAnimation::Await(tween);
}

void OffersViewContainer::Remove(const std::string& id) { RemoveAsync(id).Forget(); }

Engine::Task<void> OffersViewContainer::RemoveAsync(std::string id) {
    auto found = std::find_if(_badges.begin(), _badges.end(), [&id](const Engine::Ref<OfferBadgeView>& badge) {
        return badge && badge->Id() == id;
    });
    if (found == _badges.end()) co_return;
    // The pointer is read before the erase, which invalidates the iterator. The erase comes before
    // UpdateLayout, which would otherwise give the leaving badge a place and show it again.
    OfferBadgeView* badge = found->Get();
    _badges.erase(found);
    std::vector<Engine::Task<void>> tasks{DestroyBadge(badge), UpdateLayout()};
    if (_badges.empty())
        if (auto* animation = _backgroundAnimation.Get()) tasks.push_back(animation->DoHide(0));
    co_await Engine::Tasks::WhenAll(tasks);
}

Engine::Task<void> OffersViewContainer::DestroyBadge(OfferBadgeView* badge) {
    Engine::Ref<OfferBadgeView> kept(badge);
    co_await badge->DOHide();
    // Released only once the hide has ended, so the pool can't hand the badge out in the middle of
    // it.
    if (kept) Brannock::ObjectPool::UIPool::Release(*kept);
}

Engine::Task<void> OffersViewContainer::Close() {
    std::vector<Engine::Task<void>> tasks;
    // Starts at 1 because the first badge stays up. The folded ones remain in _badges, so the next
    // UpdateLayout spreads and shows them again.
    for (std::size_t i = 1; i < _badges.size(); ++i) {
        OfferBadgeView* badge = _badges[i].Get();
        if (!badge) continue;
        Engine::Tween move = Engine::TransformTweens::LocalMoveY(*badge->GetTransform(), 0, CloseDuration);
        move.SetEase(Engine::Ease::InQuad);
        tasks.push_back(BaseUIAnimation::Await(move));
        tasks.push_back(badge->DOHide());
    }
    // The same height UpdateLayout computes for a single badge.
    tasks.push_back(TweenBackgroundHeight(_badgeSize + 2 * _padding, CloseDuration, Engine::Ease::InQuad));
    co_await Engine::Tasks::WhenAll(tasks);
}

void OffersViewContainer::ReadFields(const nlohmann::json& fields, Engine::TemplateReader& reader) {
    Element::ReadFields(fields, reader);
    reader.ReadRef(fields, "_background", _background);
    reader.ReadRef(fields, "_backgroundAnimation", _backgroundAnimation);
    reader.ReadRef(fields, "_counterAnimation", _counterAnimation);
    reader.Read(fields, "_badgeSize", _badgeSize);
    reader.Read(fields, "_offset", _offset);
    reader.Read(fields, "_padding", _padding);
}

void OffersViewContainer::RemapReferences(const Engine::ReferenceMap& map) {
    Element::RemapReferences(map);
    map.Remap(_background, _backgroundAnimation, _counterAnimation);
}

}  // namespace Geartide::Core::Offers
