/*
 * Builds tweens from pairs of getter and setter lambdas over a drawable and hands them to the
 * tween library. A tween can outlive the call that made it, so its lambdas need protection from a
 * drawable that is gone. Some capture a bare pointer and name the drawable as the tween's target;
 * the others go through Guarded, which tests a reference at each call. A new tween here needs one
 * of the two.
 */
#include "UIFramework/Extensions/Tweens/GraphicTweens.h"

#include "Engine/Core/Ref.h"
#include "Engine/Rendering/SkeletonAnimation.h"
#include "Engine/Rendering/SpriteRenderer.h"
#include "Engine/Text/TextLabel.h"
#include "Engine/Tweening/Tweens.h"
#include "UIFramework/Element/Image.h"

namespace Brannock::UI {
namespace {

// A getter and setter of a colour over a drawable the tween has no target for: once it is gone
// the getter reads clear and the setter writes nothing.
template <class T, class Read, class Write>
auto Guarded(T& target, Read read, Write write) {
    // Both lambdas copy this reference, so they stay valid after Guarded returns. The empty value
    // in the getter has the type that read returns, which keeps both branches of the conditional
    // the same type.
    Engine::Ref<T> ref(&target);
    return std::pair{[ref, read] { return ref ? read(*ref) : decltype(read(*ref)){}; },
                     [ref, write](auto value) {
                         if (ref) write(*ref, value);
                     }};
}

}  // namespace

Engine::Tween GraphicTweens::FadeTo(GraphicsObject& target, float endValue, float duration) {
    GraphicsObject* g = &target;
    // The graphic holds its colour as bytes while the tween works in floats, so both lambdas
    // convert. The bare pointer relies on SetTarget below to end the tween with the graphic.
    return Engine::Tweens::ToAlpha([g] { return Engine::ToColor(g->Color()); },
                                   [g](Engine::Color c) { g->SetColor(Engine::ToColor32(c)); }, endValue, duration)
        .SetTarget(&target);
}

Engine::Tween GraphicTweens::ColorTo(GraphicsObject& target, const Engine::Color& endValue, float duration) {
    GraphicsObject* g = &target;
    return Engine::Tweens::To([g] { return Engine::ToColor(g->Color()); },
                              [g](Engine::Color c) { g->SetColor(Engine::ToColor32(c)); }, endValue, duration)
        .SetTarget(&target);
}

Engine::Tween GraphicTweens::ColorTo(Image& target, const Engine::Gradient& gradient, float duration) {
    Image* image = &target;
    // The tweened number is the time in the gradient, not a colour: it starts at 0 whatever colour
    // the image has, and t = 0.25 writes the gradient's colour at 0.25. The gradient is captured
    // by value, so the caller's own may go before the tween ends.
    return Engine::Tweens::To([] { return 0.0f; },
                              [image, gradient](float t) { image->SetColor(Engine::ToColor32(gradient.Evaluate(t))); },
                              1.0f, duration)
        .SetTarget(&target);
}

Engine::Tween GraphicTweens::SizeTo(Image& target, const glm::vec2& endValue, float duration) {
    auto [get, set] = Guarded(target, [](Image& i) { return i.Size(); }, [](Image& i, glm::vec2 s) { i.SetSize(s); });
    // The setter from Guarded takes auto, so the std::function types are what state that this
    // tween runs on vec2.
    return Engine::Tweens::To(std::function<glm::vec2()>(get), std::function<void(glm::vec2)>(set), endValue,
                              duration);
}

Engine::Tween GraphicTweens::ColorTo(Engine::SkeletonAnimation& target, const Engine::Color& endValue, float duration) {
    auto [get, set] = Guarded(target, [](Engine::SkeletonAnimation& s) { return s.Color(); },
                              [](Engine::SkeletonAnimation& s, Engine::Color c) { s.SetColor(c); });
    return Engine::Tweens::To(std::function<Engine::Color()>(get), std::function<void(Engine::Color)>(set), endValue,
                              duration);
}

Engine::Tween GraphicTweens::FadeTo(Engine::SkeletonAnimation& target, float endValue, float duration) {
    Engine::SkeletonAnimation* s = &target;
    return Engine::Tweens::ToAlpha([s] { return s->Color(); }, [s](Engine::Color c) { s->SetColor(c); }, endValue,
                                   duration)
        .SetTarget(&target);
}

Engine::Tween GraphicTweens::ColorTo(Engine::SpriteRenderer& target, const Engine::Color& endValue, float duration) {
    Engine::SpriteRenderer* r = &target;
    return Engine::Tweens::To([r] { return r->Color(); }, [r](Engine::Color c) { r->SetColor(c); }, endValue, duration)
        .SetTarget(&target);
}

Engine::Tween GraphicTweens::FadeTo(Engine::TextLabel& target, float endValue, float duration) {
    const Engine::Color made = target.Color();  // the tint of this moment holds for the whole fade
    // Each step rebuilds the colour from made, so a colour set on the label during the fade is
    // overwritten by the next step.
    auto [get, set] = Guarded(target, [](Engine::TextLabel& l) { return l.Alpha(); },
                              [made](Engine::TextLabel& l, float a) { l.SetColor(made.WithAlpha(a)); });
    return Engine::Tweens::To(std::function<float()>(get), std::function<void(float)>(set), endValue, duration);
}

Engine::Tween GraphicTweens::ColorTo(Engine::TextLabel& target, const Engine::Color& endValue, float duration) {
    auto [get, set] = Guarded(target, [](Engine::TextLabel& l) { return l.Color(); },
                              [](Engine::TextLabel& l, Engine::Color c) { l.SetColor(c); });
    return Engine::Tweens::To(std::function<Engine::Color()>(get), std::function<void(Engine::Color)>(set), endValue,
                              duration);
}

}  // namespace Brannock::UI
