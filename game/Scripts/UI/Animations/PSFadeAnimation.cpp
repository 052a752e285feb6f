/*
 * Fades a list of particle systems by two separate routes. The instant route writes one alpha into
 * the fade colour of each renderer's own material and, where trails are on, into a fresh copy of
 * the trail material. The animated route gathers one tween per material into a single sequence,
 * plays it and suspends until it ends. Both routes pass over an entry whose system, renderer or
 * own material is missing and go on with the next. They drive different colour properties, so
 * neither overwrites the alpha that the other has set.
 */
#include "Scripts/UI/Animations/PSFadeAnimation.h"

#include <memory>

#include <nlohmann/json.hpp>

#include "Engine/Rendering/Material.h"
#include "Engine/Rendering/Renderer.h"
#include "Engine/Scene/ReferenceMap.h"
#include "Engine/Scene/TemplateReader.h"
#include "Engine/Tweening/Sequence.h"
#include "Engine/Tweening/Tweens.h"

namespace Geartide {

namespace {

// The colour property an animated fade drives: "_Color", else "_TintColor"; none without either.
const char* TintProperty(const Engine::Material& material) {
    // The order decides for a material that has both: only "_Color" is tweened and "_TintColor"
    // keeps its alpha.
    if (material.HasProperty("_Color")) return "_Color";
    if (material.HasProperty("_TintColor")) return "_TintColor";
    return nullptr;
}

void SetFadeAlpha(Engine::Material& material, float alpha) {
    // The current colour is read first so that red, green and blue survive. Callers check that the
    // property exists before they come here.
    Engine::Color color = material.GetColor(PSFadeAnimation::FadeColor);
    color.a = alpha;
    material.SetColor(PSFadeAnimation::FadeColor, color);
}

// Both lambdas hold the shared pointer by value, which keeps the material alive for as long as the
// tween does. The property is a bare pointer, so it has to outlive the tween too; the literals
// from TintProperty do.
Engine::Tween FadeTween(const std::shared_ptr<Engine::Material>& material, const char* property, float alpha,
                        float duration) {
    // The target is today's colour with a new alpha: (1, 0.5, 0, 0.8) faded to 0 aims at (1, 0.5,
    // 0, 0).
    Engine::Color target = material->GetColor(property);
    target.a = alpha;
    return Engine::Tweens::To([material, property] { return material->GetColor(property); },
                              [material, property](Engine::Color value) { material->SetColor(property, value); },
                              target, duration);
}

}  // namespace

PSFadeAnimation::~PSFadeAnimation() = default;

void PSFadeAnimation::SetAlpha(float alpha) {
    for (const auto& held : _particleSystems) {
        Engine::ParticleSystem* system = held.Get();
        auto* renderer = system ? system->GetComponent<Engine::ParticleSystemRenderer>() : nullptr;
        if (!renderer) continue;
        const std::shared_ptr<Engine::Material>& own = renderer->OwnMaterial();
        if (!own || !own->HasProperty(FadeColor)) continue;
        SetFadeAlpha(*own, alpha);
        if (!system->Trails().enabled || !renderer->TrailMaterial()) continue;
        // The trail's material may be shared with other effects: this one fades its own copy.
        auto trail = std::make_shared<Engine::Material>(*renderer->TrailMaterial());
        renderer->SetTrailMaterial(trail);
        if (trail->HasProperty(FadeColor)) SetFadeAlpha(*trail, alpha);
    }
}

// A coroutine keeps params as a reference and does not copy it. DoShow and DoHide pass members,
// which live as long as the component; a temporary would not be enough.
Engine::Task<void> PSFadeAnimation::Fade(const BaseAnimationParams& params, float alpha, float delay) {
    Engine::Sequence sequence = Engine::Tweens::NewSequence();
    sequence.SetTarget(this);
    const float startDelay = params.Delay() + delay;
    auto join = [&](const std::shared_ptr<Engine::Material>& material, const char* property) {
        Engine::Tween tween = FadeTween(material, property, alpha, params.Duration());
        params.SetupEase(tween);
        // Each tween gets the same wait, so own materials and trails start together: 0.2
        // configured plus 0.1 from the caller is 0.3 for all of them.
        tween.SetDelay(startDelay);
        sequence.Join(tween);
    };
    for (const auto& held : _particleSystems) {
        Engine::ParticleSystem* system = held.Get();
        auto* renderer = system ? system->GetComponent<Engine::ParticleSystemRenderer>() : nullptr;
        if (!renderer) continue;
        const std::shared_ptr<Engine::Material>& own = renderer->OwnMaterial();
        const char* property = own ? TintProperty(*own) : nullptr;
        if (!property) continue;
        join(own, property);
        if (!system->Trails().enabled) continue;
        if (const std::shared_ptr<Engine::Material>& trail = renderer->TrailMaterial()) {
            if (const char* trailProperty = TintProperty(*trail)) join(trail, trailProperty);
        }
    }
    sequence.Play();
    co_await sequence.AwaitCompletion();
}

void PSFadeAnimation::ReadFields(const nlohmann::json& fields, Engine::TemplateReader& reader) {
    BaseUIAnimation::ReadFields(fields, reader);
    reader.ReadRefs(fields, "_particleSystems", _particleSystems);
    if (auto it = fields.find("_showParams"); it != fields.end()) _showParams.Read(*it, reader);
    if (auto it = fields.find("_hideParams"); it != fields.end()) _hideParams.Read(*it, reader);
}

void PSFadeAnimation::RemapReferences(const Engine::ReferenceMap& map) {
    BaseUIAnimation::RemapReferences(map);
    for (auto& held : _particleSystems) map.Remap(held);
}

}  // namespace Geartide
