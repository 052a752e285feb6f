/*
 * Lets static callers switch named render features through one running toggler, which Start puts
 * in a shared slot. A timed enable switches the feature on at once and stores a sequence in a map,
 * keyed by feature, that switches it off later. Further timed calls compare their duration with
 * what is left of that sequence. Start has to run first; until then the switching calls only log a
 * warning.
 */
#include "VFX/Scripts/RenderFeatureToggler.h"

#include <stdexcept>

#include <nlohmann/json.hpp>

#include "Engine/Core/Debug.h"
#include "Engine/Core/HostLocal.h"
#include "Engine/Core/Ref.h"
#include "Engine/Rendering/RenderFeatures.h"
#include "Engine/Scene/TemplateReader.h"
#include "Engine/Tweening/Tweens.h"

namespace Geartide {

namespace {
// Set by Start and read by the static methods. A later Start replaces it, so the toggler started
// last is the one that answers.
Engine::HostLocal<Engine::Ref<RenderFeatureToggler>> s_instance;
}

RenderFeatureToggler::~RenderFeatureToggler() = default;

const char* RenderFeatureToggler::NameOf(Feature feature) {
    switch (feature) {
        case Feature::GrabScreenFeature: return "GrabScreenFeature";
        case Feature::KawaseBlurMessageBox: return "KawaseBlurMessageBox";
        case Feature::KawaseBlurPopup: return "KawaseBlurPopup";
    }
    throw std::out_of_range("feature");
}

void RenderFeatureToggler::SetActiveFeature(Feature feature, bool isEnabled) {
    const std::string name = NameOf(feature);
    if (auto* toggler = s_instance.Get().Get()) {
        for (const auto& entry : toggler->_renderFeatures) {
            // An exact, case-sensitive comparison with the configured name.
            if (entry.Feature != name) continue;
            Engine::RenderFeatures::SetEnabled(entry.Feature, isEnabled);
            return;
        }
    }
    // Reached both without a running toggler and when no configured entry has the name.
    Engine::Debug::LogWarning("Feature " + name + " not found!");
}

void RenderFeatureToggler::EnableFeature(Feature feature, float duration) {
    const char* name = NameOf(feature);
    RenderFeatureToggler* toggler = s_instance.Get().Get();
    if (!toggler) {
        Engine::Debug::LogWarning(std::string("Feature ") + name + " not found!");
        return;
    }
    auto& pending = toggler->_disableTweens;
    if (auto it = pending.find(feature); it != pending.end() && it->second.IsActive()) {
        // With 3 seconds left, a call for 2 seconds changes nothing, while a call for 5 kills the
        // old sequence and starts a new one of 5. The feature is already on in this branch, so it
        // is not switched on again.
        const float left = it->second.Duration() - it->second.Elapsed();
        if (duration <= left) return;
        it->second.Kill();
    } else {
        SetActiveFeature(feature, true);
    }
    // The callback runs later, so it holds a Ref and tests it before touching the map.
    Engine::Ref<RenderFeatureToggler> self(toggler);
    Engine::Sequence switchOff = Engine::Tweens::NewSequence();
    switchOff.AppendInterval(duration).AppendCallback([self, feature] {
        if (RenderFeatureToggler* owner = self.Get()) owner->_disableTweens.erase(feature);
        SetActiveFeature(feature, false);
    });
    switchOff.SetTarget(toggler);
    // Replaces a killed or finished sequence under the same key, which keeps one switch-off per
    // feature.
    pending[feature] = switchOff;
    switchOff.Play();
}

std::optional<float> RenderFeatureToggler::PendingSwitchOff(Feature feature) {
    RenderFeatureToggler* toggler = s_instance.Get().Get();
    if (!toggler) return std::nullopt;
    auto it = toggler->_disableTweens.find(feature);
    // A sequence that is no longer active may still be in the map; it counts as nothing pending.
    if (it == toggler->_disableTweens.end() || !it->second.IsActive()) return std::nullopt;
    return it->second.Duration() - it->second.Elapsed();
}

void RenderFeatureToggler::OnDestroy() {
    for (auto& [feature, tween] : _disableTweens) tween.Kill();
    _disableTweens.clear();
}

void RenderFeatureToggler::Start() {
    s_instance.Get() = this;
    // Goes straight to the pipeline by configured name, so an entry that matches no Feature member
    // still gets its default.
    for (const auto& entry : _renderFeatures) Engine::RenderFeatures::SetEnabled(entry.Feature, entry.DefaultValue);
}

void RenderFeatureToggler::ReadFields(const nlohmann::json& fields, Engine::TemplateReader& reader) {
    Behaviour::ReadFields(fields, reader);
    auto it = fields.find("_renderFeatures");
    // A missing or non-array value keeps the current list; an array replaces it whole, so an empty
    // one clears it.
    if (it == fields.end() || !it->is_array()) return;
    _renderFeatures.clear();
    for (const auto& entry : *it) {
        RenderFeatures features;
        reader.Read(entry, "Feature", features.Feature);
        reader.Read(entry, "DefaultValue", features.DefaultValue);
        _renderFeatures.push_back(std::move(features));
    }
}

}  // namespace Geartide
