#pragma once

#include "Engine/Async/Task.h"
#include "Engine/Core/Ref.h"
#include "Scripts/Configs/LevelsConfig.h"
#include "UIFramework/Element/Element.h"

namespace Brannock::UI {
class Image;
}

namespace Geartide {

class BaseUIAnimation;
class MultiText;

namespace UI::LevelUp {

// One piece of content a level opens, from the UI pool: its icon and description from the content
// config. Fields: _icon (Image), _amountText (MultiText, the description), _animation.
class UnlockContentView : public Brannock::UI::Element {
    ENGINE_COMPONENT(UnlockContentView)

public:
    UnlockContentView() = default;
    UnlockContentView(const UnlockContentView& other) = default;
    ~UnlockContentView() override;

    void Init(const Configs::ContentModel& content);
    Engine::Task<void> DoShow();
    Engine::Task<void> DoHide();
    void Hide();

    Brannock::UI::Image* Icon() const { return _icon.Get(); }
    MultiText* AmountText() const { return _amountText.Get(); }

    void ReadFields(const nlohmann::json& fields, Engine::TemplateReader& reader) override;
    void RemapReferences(const Engine::ReferenceMap& map) override;

private:
    Engine::Ref<Brannock::UI::Image> _icon;
    Engine::Ref<MultiText> _amountText;
    Engine::Ref<BaseUIAnimation> _animation;
};

}  // namespace UI::LevelUp
}  // namespace Geartide
