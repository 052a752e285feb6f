#pragma once

#include <memory>

#include <glm/vec2.hpp>

#include "Engine/Core/Ref.h"
#include "Engine/Rendering/Material.h"
#include "Engine/Text/TextLabel.h"
#include "Engine/Tweening/Sequence.h"
#include "Scripts/UI/Animations/BaseUIAnimation.h"
#include "Scripts/UI/Elements/MultiText.h"

namespace Geartide {

// A layered text with a glare that sweeps across one of its labels: an extra pass of the glare
// material on the label's renderer, whose "_Move" runs from _bounds.x to _bounds.y. Fields: those of
// MultiText, _textToGlare (a label), _glareMaterial (a material path), _bounds ([x, y]), _params
// (delay, duration, ease), _looping, _loops (0: forever), _interval (seconds between sweeps),
// _playOnAwake.
class MultiTextWithGlare : public MultiText {
    ENGINE_COMPONENT(MultiTextWithGlare)

public:
    static constexpr const char* MovePropertyName = "_Move";
    // Where the glare waits while no sweep runs: off the text.
    static constexpr float ParkedMove = -10000.0f;

    MultiTextWithGlare() = default;
    // A copy makes its own glare pass when it is first enabled.
    MultiTextWithGlare(const MultiTextWithGlare& other);
    ~MultiTextWithGlare() override;

    // A fresh sweep; a running one is stopped first.
    void Play();
    // Pauses the sweep and parks the glare.
    void Stop();

    // The label's own copy of the glare material; null before the first enabling.
    const std::shared_ptr<Engine::Material>& GlareMaterial() const { return _material; }
    const Engine::Sequence& Sweep() const { return _tween; }

    void OnEnable() override;

    void ReadFields(const nlohmann::json& fields, Engine::TemplateReader& reader) override;
    void RemapReferences(const Engine::ReferenceMap& map) override;

private:
    void AddGlarePass();

    Engine::Ref<Engine::TextLabel> _textToGlare;
    std::shared_ptr<Engine::Material> _glareMaterial;
    std::shared_ptr<Engine::Material> _material;
    glm::vec2 _bounds{-1.0f, 1.0f};
    BaseUIAnimation::BaseAnimationParams _params;
    bool _looping = true;
    int _loops = 0;
    float _interval = 1.0f;
    bool _playOnAwake = true;
    Engine::Sequence _tween;
};

}  // namespace Geartide
