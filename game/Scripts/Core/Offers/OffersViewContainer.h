#pragma once

#include <string>
#include <vector>

#include "Engine/Async/Task.h"
#include "Engine/Core/Ref.h"
#include "Engine/Tweening/Ease.h"
#include "UIFramework/Element/Element.h"
#include "World/IActor.h"

namespace Brannock::UI {
class Image;
}

namespace Geartide {
class BaseUIAnimation;
}

namespace Geartide::Core::Offers {

class OfferBadgeView;

// The in-game page's stack of running offers' badges, top first in the order they came, over a
// background that grows and shrinks with them. It joins the running world as an actor, which is
// how the offer systems find it.
// Fields: _background (an image), _backgroundAnimation, _counterAnimation, _badgeSize, _offset,
// _padding.
class OffersViewContainer : public Brannock::UI::Element, public virtual Brannock::IActor {
    ENGINE_COMPONENT(OffersViewContainer)

public:
    static constexpr const char* BadgeKey = "OfferBadgeView";
    static constexpr float LayoutDuration = 0.3f;
    static constexpr float CloseDuration = 0.2f;
    static constexpr float BadgeZ = -3;

    OffersViewContainer() = default;
    // A copy shows no badges.
    OffersViewContainer(const OffersViewContainer& other);
    ~OffersViewContainer() override;

    Engine::Task<void> Init(Brannock::IWorld& world) override;

    // A badge for the key from the UI pool, stacked below the others; null when the pool has none.
    Engine::Task<OfferBadgeView*> Add(std::string id, float duration);
    // Hides and returns the first badge of the key; nothing when none has it.
    void Remove(const std::string& id);
    // Moves every badge to its place and fits the background.
    Engine::Task<void> UpdateLayout();
    // Folds the stack onto its first badge.
    Engine::Task<void> Close();
    Engine::Task<void> DestroyBadge(OfferBadgeView* badge);

    const std::vector<Engine::Ref<OfferBadgeView>>& Badges() const { return _badges; }
    float BadgeSize() const { return _badgeSize; }
    float Offset() const { return _offset; }
    float Padding() const { return _padding; }
    Brannock::UI::Image* Background() const { return _background.Get(); }

    void ReadFields(const nlohmann::json& fields, Engine::TemplateReader& reader) override;
    void RemapReferences(const Engine::ReferenceMap& map) override;

protected:
    void Awake() override;

private:
    Engine::Task<void> RemoveAsync(std::string id);
    Engine::Task<void> TweenBackgroundHeight(float height, float duration, Engine::Ease ease);

    Engine::Ref<Brannock::UI::Image> _background;
    Engine::Ref<BaseUIAnimation> _backgroundAnimation;
    Engine::Ref<BaseUIAnimation> _counterAnimation;
    float _badgeSize = 0;
    float _offset = 0;
    float _padding = 0;
    std::vector<Engine::Ref<OfferBadgeView>> _badges;
};

}  // namespace Geartide::Core::Offers
