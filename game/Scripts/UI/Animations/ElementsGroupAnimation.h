#pragma once

#include <vector>

#include "Engine/Core/Ref.h"
#include "Engine/Tweening/Sequence.h"
#include "Scripts/UI/Animations/BaseUIAnimation.h"

namespace Engine {
class Transform;
}

namespace Geartide {

// The x and y scale of a list of elements, each started an interval after the one before; with
// _disableElements the elements are switched on as their show starts and off as their hide ends.
// Fields: _showParams, _hideParams (the shared tuning plus _interval and _scale),
// _disableElements, _elements (transforms, in order).
class ElementsGroupAnimation : public BaseUIAnimation {
    ENGINE_COMPONENT(ElementsGroupAnimation)

public:
    struct Params : BaseAnimationParams {
        float _interval = 0;
        float _scale = 1;
    };

    ElementsGroupAnimation() = default;
    // A copy has no running sequence.
    ElementsGroupAnimation(const ElementsGroupAnimation& other)
        : BaseUIAnimation(other),
          _showParams(other._showParams),
          _hideParams(other._hideParams),
          _disableElements(other._disableElements),
          _elements(other._elements) {}
    ~ElementsGroupAnimation() override;

    const std::vector<Engine::Ref<Engine::Transform>>& Elements() const { return _elements; }

    void Show() override { SetState(_showParams, true); }
    void Hide() override { SetState(_hideParams, false); }
    Engine::Task<void> DoShow(float delay) override { return Run(_showParams, true, delay); }
    Engine::Task<void> DoHide(float delay) override { return Run(_hideParams, false, delay); }

    void ReadFields(const nlohmann::json& fields, Engine::TemplateReader& reader) override;
    void RemapReferences(const Engine::ReferenceMap& map) override;

private:
    void SetState(const Params& params, bool show);
    Engine::Task<void> Run(Params params, bool show, float delay);

    Params _showParams;
    Params _hideParams;
    bool _disableElements = false;
    std::vector<Engine::Ref<Engine::Transform>> _elements;
    Engine::Sequence _animation;
};

}  // namespace Geartide
