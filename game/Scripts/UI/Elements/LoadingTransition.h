#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "AssetManager/IProgress.h"
#include "Engine/Core/Ref.h"
#include "Engine/Tweening/Sequence.h"
#include "Engine/Tweening/Tween.h"
#include "UIFramework/Element/Element.h"
#include "UIFramework/Recycler/IRecyclable.h"

namespace Engine {
class Transform;
}
namespace Brannock::UI {
class FadeGroup;
class ProgressBar;
}  // namespace Brannock::UI

namespace Geartide {

class MultiText;

// The loading overlay with a progress bar and a percent text, up from the first open Scope to the
// dispose of the last one. Its progress never goes back. Fields: _fadeGroup, _progressBar,
// _progressText (MultiText), _animationDuration (0.3 s), _container.
class LoadingTransition : public Brannock::UI::Element,
                          public Brannock::UI::IRecyclable,
                          public Brannock::IProgress<float> {
    ENGINE_COMPONENT(LoadingTransition)

public:
    // One holder of the overlay; disposing the last one fills the bar and hides the overlay.
    class Scope {
    public:
        explicit Scope(LoadingTransition* transition);
        Scope(const Scope&) = delete;
        Scope& operator=(const Scope&) = delete;
        Scope(Scope&& other) noexcept;
        Scope& operator=(Scope&& other) = delete;
        ~Scope() { Dispose(); }

        LoadingTransition* Transition() const { return _transition.Get(); }
        void Dispose();
        // Run once when the held overlay has faded out.
        void AddOnHideCallback(std::function<void()> action);
        // At least one scope is open.
        static bool HasCurrentTransition();

    private:
        Engine::Ref<LoadingTransition> _transition;
        bool _open = false;
    };

    LoadingTransition() = default;
    LoadingTransition(const LoadingTransition& other);
    ~LoadingTransition() override;

    // Brings the overlay up on the layer when no scope is open, and answers a new scope.
    static Scope Show(int layer = 9);
    // Fades the overlay out and gives it back to the recycler; warns when none is up.
    static void Hide();
    static LoadingTransition* Instance();

    void Report(float progress) override;
    Engine::Transform* Container() const { return _container.Get(); }
    const Engine::Sequence& ShowTween() const { return _showTween; }
    void KillTextChangingSequence();

    void ReadFields(const nlohmann::json& fields, Engine::TemplateReader& reader) override;
    void RemapReferences(const Engine::ReferenceMap& map) override;

private:
    void StartShow();
    void ShowProgress(float value);

    Engine::Ref<Brannock::UI::FadeGroup> _fadeGroup;
    Engine::Ref<Brannock::UI::ProgressBar> _progressBar;
    Engine::Ref<MultiText> _progressText;
    float _animationDuration = 0.3f;
    Engine::Ref<Engine::Transform> _container;
    Engine::Sequence _showTween;
    float _previousProgress = 0;
    Engine::Tween _updateTween;
    std::vector<std::function<void()>> _onHideComplete;
};

}  // namespace Geartide
