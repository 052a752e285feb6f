#pragma once

#include <glm/vec2.hpp>

#include "Engine/Core/Event.h"
#include "Engine/Core/Ref.h"
#include "UIFramework/Element/Element.h"
#include "UIFramework/Element/IRectRoot.h"

namespace Engine {
class FitCamera;
}

namespace Brannock::UI {

// Sizes, places and scales the root rect of a UI layer so that the design resolution fills the
// view of the layer's fit camera, blending between matching the width (0) and the height (1),
// and optionally growing by the unsafe margins so the design lands on the safe area. Refits when
// the first UI camera comes and whenever the screen size changes.
class RectScaler : public Element, public IRectRoot {
    ENGINE_COMPONENT(RectScaler)

public:
    RectScaler() = default;
    RectScaler(const RectScaler& other)
        : Element(other),
          _targetResolution(other._targetResolution),
          _matchWidthOrHeight(other._matchWidthOrHeight),
          _includeSafeArea(other._includeSafeArea) {}
    ~RectScaler() override;

    float MatchWidthOrHeight() const { return _matchWidthOrHeight; }
    void SetMatchWidthOrHeight(float value) { _matchWidthOrHeight = value; }
    bool IncludeSafeArea() const { return _includeSafeArea; }
    void SetIncludeSafeArea(bool value) { _includeSafeArea = value; }

    // Fields: _matchWidthOrHeight (0..1), _includeSafeArea; _targetResolution is read and then
    // replaced by the rect settings' design size.
    void ReadFields(const nlohmann::json& fields, Engine::TemplateReader& reader) override;

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    Engine::FitCamera* FitCameraOfLayer();
    void Fit();

    glm::vec2 _targetResolution{1080, 1920};
    float _matchWidthOrHeight = 1;
    bool _includeSafeArea = true;
    Engine::Ref<Engine::FitCamera> _fitCamera;
    // A layout that would divide by zero is skipped; said once.
    bool _reportedBadLayout = false;
    Engine::ScopedSubscription _cameraAdded;
    Engine::ScopedSubscription _resolutionChanged;
};

}  // namespace Brannock::UI
