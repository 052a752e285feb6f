#pragma once

#include <memory>
#include <vector>

#include "Engine/Core/Ref.h"
#include "UIFramework/Element/Element.h"

namespace Engine {
class Sprite;
}
namespace Brannock::UI {
class Image;
}

namespace Geartide {

class ProgressbarElement;

// The loading page's content: the bar, and a mechanic picture that changes with every report.
// Fields: _progressbar (ProgressbarElement), _mechanicSprites (["<atlas>/<sprite>", ...]),
// _mechanicImage (Image).
class LoadingView : public Brannock::UI::Element {
    ENGINE_COMPONENT(LoadingView)

public:
    LoadingView() = default;
    LoadingView(const LoadingView& other) = default;
    ~LoadingView() override;

    // The next picture, then the bar at the value at once. Without pictures the picture stays
    // (logged as an error: the view's asset needs at least one).
    void SetProgress(float progress);

    ProgressbarElement* Progressbar() const { return _progressbar.Get(); }
    Brannock::UI::Image* MechanicImage() const { return _mechanicImage.Get(); }
    const std::vector<std::shared_ptr<Engine::Sprite>>& MechanicSprites() const { return _mechanicSprites; }
    int SpriteIndex() const { return _spriteIndex; }

    void ReadFields(const nlohmann::json& fields, Engine::TemplateReader& reader) override;
    void RemapReferences(const Engine::ReferenceMap& map) override;

private:
    static constexpr float ProgressDuration = 0.5f;

    void ChangeMechanicSprite();

    Engine::Ref<ProgressbarElement> _progressbar;
    std::vector<std::shared_ptr<Engine::Sprite>> _mechanicSprites;
    Engine::Ref<Brannock::UI::Image> _mechanicImage;
    int _spriteIndex = 0;
};

}  // namespace Geartide
