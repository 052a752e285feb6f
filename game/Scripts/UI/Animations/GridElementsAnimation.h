#pragma once

#include <vector>

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "Engine/Core/Ref.h"
#include "Engine/Tweening/Sequence.h"
#include "Scripts/UI/Animations/BaseUIAnimation.h"

namespace Geartide {

// A grid of cells appearing row by row: a row starts _interval.y after the row above, a cell
// _interval.x after the one before it in its row; each cell fades in and grows from _startScale.
// One sequence, built on first use, is played forwards to show and backwards to hide. Fields:
// _animationParams (the shared tuning plus _interval, _fadeDuration, _startScale, _hideDelay,
// _hideSpeed), _elements (the cells, in order).
class GridElementsAnimation : public BaseUIAnimation {
    ENGINE_COMPONENT(GridElementsAnimation)

public:
    struct Params : BaseAnimationParams {
        glm::vec2 _interval{0.07f, 0.13f};
        float _fadeDuration = 0.15f;
        glm::vec3 _startScale{0.5f};
        float _hideDelay = 0;
        float _hideSpeed = 1;
    };

    GridElementsAnimation() = default;
    // A copy builds its own sequence.
    GridElementsAnimation(const GridElementsAnimation& other)
        : BaseUIAnimation(other), _animationParams(other._animationParams), _elements(other._elements) {}
    ~GridElementsAnimation() override;

    const std::vector<Engine::Ref<Engine::Component>>& Elements() const { return _elements; }

    // (Re)builds the sequence, every cell put into its hidden look; the old one is stopped first,
    // finished when complete is set.
    void Initialize(bool complete);
    // Stops the sequence (finishing it), forgets it and empties the cells.
    void Clear();

    void Show() override;
    void Hide() override;
    // A run overtaken by the opposite one ends when the sequence next reaches either end.
    Engine::Task<void> DoShow(float delay) override;
    Engine::Task<void> DoHide(float delay) override;

    void ReadFields(const nlohmann::json& fields, Engine::TemplateReader& reader) override;
    void RemapReferences(const Engine::ReferenceMap& map) override;

private:
    void EnsureBuilt();
    Engine::Task<void> Run(float delay, bool show);

    Params _animationParams;
    std::vector<Engine::Ref<Engine::Component>> _elements;
    Engine::Sequence _animation;
};

}  // namespace Geartide
