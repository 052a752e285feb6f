#pragma once

#include "Engine/Core/Ref.h"
#include "Scripts/UI/UIFlow/Window.h"
#include "UIFlow/Views/BasePage.h"

namespace Geartide {

class BaseUIAnimation;

// The base of the game's pages. Its show takes the full-screen fade down over FadeHideDuration
// while its animation plays from hidden; it takes no touches from a show's start to its end and
// from a hide's start on. Field: _animation (optional).
class Page : public Window<Brannock::UIFlow::BasePage, Page> {
public:
    static constexpr float FadeHideDuration = 0.5f;

    ~Page() override;

    bool IsInteractable = true;

    BaseUIAnimation* Animation() const { return _animation.Get(); }

    Engine::Task<void> OnPrepare() override;

    void ReadFields(const nlohmann::json& fields, Engine::TemplateReader& reader) override;
    void RemapReferences(const Engine::ReferenceMap& map) override;

protected:
    Page() = default;
    Page(const Page& other) : Window(other), _animation(other._animation) {}

    Engine::Task<void> OnShowStart() override;
    Engine::Task<void> OnShowComplete() override;
    Engine::Task<void> PlayOpenAnimation() override;
    Engine::Task<void> OnHideStart() override;
    Engine::Task<void> OnHideComplete() override;
    Engine::Task<void> PlayCloseAnimation() override;

private:
    Engine::Ref<BaseUIAnimation> _animation;
};

}  // namespace Geartide
