#pragma once

#include <cstdint>
#include <vector>

#include "Engine/Core/Ref.h"
#include "Engine/Math/Color.h"
#include "Engine/Tweening/Sequence.h"
#include "EngineExtensions/Collections/SerializedDictionary.h"
#include "UIFramework/Element/Element.h"

namespace Engine {
class SkeletonAnimation;
class SpriteRenderer;
class TextLabel;
}  // namespace Engine

namespace Brannock::UI {

class GraphicsObject;

// Fades or tints a fixed set of drawables at once, listed when the screen is authored: framework
// graphics by kind, labels, sprite renderers, skeletons and nested groups. It never looks for
// members itself.
class FadeGroup : public Element {
    ENGINE_COMPONENT(FadeGroup)

public:
    enum class FadeElements : int32_t {
        None = 0,
        Images = 2,
        Texts = 4,
        TextLabels = 8,
        SpriteRenderers = 16,
        SkeletonAnimations = 32,
        FadeGroup = 64,
        All = 126,
    };
    using GraphicsByKind = SerializedDictionary<FadeElements, std::vector<Engine::Ref<GraphicsObject>>>;

    FadeGroup() = default;
    FadeGroup(const FadeGroup& other) = default;
    ~FadeGroup() override;

    GraphicsByKind& GraphicsObjects() { return _graphicsObjects; }
    std::vector<Engine::Ref<Engine::TextLabel>>& TextLabels() { return _textLabels; }
    std::vector<Engine::Ref<Engine::SpriteRenderer>>& SpriteRenderers() { return _spriteRenderers; }
    std::vector<Engine::Ref<Engine::SkeletonAnimation>>& SkeletonAnimations() { return _skeletonAnimations; }
    std::vector<Engine::Ref<FadeGroup>>& FadeGroups() { return _fadeGroups; }

    // At once, every member whatever its kind; nested groups last. Alphas are set, not multiplied.
    void SetAlpha(float value);
    void SetColor(const Engine::Color& color);
    // One sequence fading every selected member in parallel. A graphics list is taken when its
    // kind has no flag outside elements (a list under None always is); nested groups fade whole.
    Engine::Sequence FadeTo(float endValue, float duration, FadeElements elements = FadeElements::All);
    Engine::Sequence ColorTo(const Engine::Color& endValue, float duration, FadeElements elements = FadeElements::All);

    // Fields: _graphicsObjects ({"_dictionary": [{"Key": kind, "Value": [references]}]}),
    // _textLabels, _spriteRenderers, _skeletonAnimations, _fadeGroups (lists of references).
    void ReadFields(const nlohmann::json& fields, Engine::TemplateReader& reader) override;
    void RemapReferences(const Engine::ReferenceMap& map) override;

    static void RegisterEnum();

private:
    template <class FadeGraphic, class FadeOther, class Nested>
    Engine::Sequence Build(FadeElements elements, FadeGraphic graphic, FadeOther other, Nested nested);

    GraphicsByKind _graphicsObjects;
    std::vector<Engine::Ref<Engine::TextLabel>> _textLabels;
    std::vector<Engine::Ref<Engine::SpriteRenderer>> _spriteRenderers;
    std::vector<Engine::Ref<Engine::SkeletonAnimation>> _skeletonAnimations;
    std::vector<Engine::Ref<FadeGroup>> _fadeGroups;
};

}  // namespace Brannock::UI
