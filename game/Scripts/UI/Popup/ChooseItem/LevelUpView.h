#pragma once

#include <cstdint>

#include "Engine/Async/Cancellation.h"
#include "Engine/Async/Task.h"
#include "Engine/Core/Ref.h"
#include "Engine/Tweening/Sequence.h"
#include "ObjectPool/IPoolable.h"
#include "UIFramework/Element/Element.h"

namespace Brannock::UI {
class FadeGroup;
class Image;
}  // namespace Brannock::UI
namespace Engine {
class Transform;
}
namespace Geartide {
class MultiText;
}

namespace Geartide::UI::ChooseItem {

// The "LEVEL {0}" header of the design-choice popup, from the UI pool: taken collapsed (half
// height, transparent, at its first height), it grows in and out with its own tweens; a new show
// or hide kills the one before and goes on from where it was. Fields: _background, _texts,
// _levelText, _container, _targetContainerYPos, _showDuration, _hideDuration (seconds).
class LevelUpView : public Brannock::UI::Element,
                    public Brannock::ObjectPool::ICreatable,
                    public Brannock::ObjectPool::IReceivable {
    ENGINE_COMPONENT(LevelUpView)

public:
    static constexpr float BackgroundAlpha = 0.33f;

    LevelUpView() = default;
    // A copy has no tweens running.
    LevelUpView(const LevelUpView& other);
    ~LevelUpView() override;

    void SetData(int32_t level);
    // Awaited to its end; a cancellation kills it.
    Engine::Task<void> ShowAnimated(Engine::CancellationToken cancellation = {});
    Engine::Task<void> HideAnimated(Engine::CancellationToken cancellation = {});

    MultiText* LevelText() const { return _levelText.Get(); }
    Engine::Transform* Container() const { return _container.Get(); }
    float InitialPositionY() const { return _initialPositionY; }
    float TextsAlpha() const { return _textsAlpha; }

    void OnCreated() override;
    void OnReceived() override;

    void ReadFields(const nlohmann::json& fields, Engine::TemplateReader& reader) override;
    void RemapReferences(const Engine::ReferenceMap& map) override;

private:
    struct Motion {
        float scaleY;
        float scaleDuration;
        float positionY;
        Engine::Ease positionEase;
        bool positionEaseSet;
        float backgroundAlpha;
        float textsAlpha;
        Engine::Ease textsEase;
        float duration;
    };
    Engine::Task<void> Play(Motion motion, Engine::CancellationToken cancellation);
    void SetTextsAlpha(float alpha);

    Engine::Ref<Brannock::UI::Image> _background;
    Engine::Ref<Brannock::UI::FadeGroup> _texts;
    Engine::Ref<MultiText> _levelText;
    Engine::Ref<Engine::Transform> _container;
    float _targetContainerYPos = 0;
    float _showDuration = 0.3f;
    float _hideDuration = 0.2f;
    float _initialPositionY = 0;
    float _textsAlpha = 0;
    Engine::Sequence _sequence;
};

}  // namespace Geartide::UI::ChooseItem
