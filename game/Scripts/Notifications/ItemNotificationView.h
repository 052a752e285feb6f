#pragma once

#include <cstdint>

#include "Engine/Async/Task.h"
#include "Engine/Core/Ref.h"
#include "Engine/Tweening/Sequence.h"
#include "UIFramework/Element/Element.h"

namespace Engine {
class SkeletonAnimation;
}

namespace Geartide {
class BaseUIAnimation;
}

namespace Geartide::Notifications {

// A badge shown while its value is above 0, with an idle animation on its skeleton. It hides when
// its object is switched off and shows again only on the next value it is given.
// Fields: _animation (the badge's show/hide), _skeleton, _useSkeletonIdle, _ignoreHierarchyState
// (take values also while the object is inactive).
class ItemNotificationView : public Brannock::UI::Element {
    ENGINE_COMPONENT(ItemNotificationView)

public:
    static constexpr const char* IdleAnimation = "NotificationIdle";
    static constexpr const char* InitAnimation = "NotificationInit";

    ItemNotificationView() = default;
    // A copy plays no idle and runs no count.
    ItemNotificationView(const ItemNotificationView& other);
    ~ItemNotificationView() override;

    // The running count of a counter badge.
    Engine::Sequence Sequence;
    // The value shown.
    float CurrentValue = 0;

    // At once; shown or hidden only while the object is active (or the hierarchy is ignored).
    virtual void SetValue(int32_t value);
    // With the show or hide animation; the value shown is not changed.
    virtual Engine::Task<void> DoSetValue(int32_t value);

    void Show();
    void Hide();
    Engine::Task<void> DoShow();
    Engine::Task<void> DoHide();
    void PlayIdle();
    void StopIdle();
    bool IsPlayingIdle() const { return _isPlayingIdle; }

    void ReadFields(const nlohmann::json& fields, Engine::TemplateReader& reader) override;
    void RemapReferences(const Engine::ReferenceMap& map) override;

protected:
    void Awake() override;
    void OnDisable() override;
    // Stops the running count without finishing it.
    void StopSequence();

private:
    Engine::Ref<BaseUIAnimation> _animation;
    Engine::Ref<Engine::SkeletonAnimation> _skeleton;
    bool _useSkeletonIdle = false;
    bool _ignoreHierarchyState = false;
    bool _isPlayingIdle = false;
};

}  // namespace Geartide::Notifications
