#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "Engine/Scene/Behaviour.h"
#include "Engine/Tweening/Sequence.h"

namespace Geartide {

// The switchboard of the render pipeline's optional features; one in the scene. Each configured
// entry names a pipeline feature object, which must be named like a Feature member. Field:
// _renderFeatures ([{ Feature: object name, DefaultValue }]).
class RenderFeatureToggler : public Engine::Behaviour {
    ENGINE_COMPONENT(RenderFeatureToggler)

public:
    enum class Feature { GrabScreenFeature = 0, KawaseBlurMessageBox = 1, KawaseBlurPopup = 2 };

    struct RenderFeatures {
        std::string Feature;
        bool DefaultValue = false;
    };

    RenderFeatureToggler() = default;
    RenderFeatureToggler(const RenderFeatureToggler& other) = default;
    ~RenderFeatureToggler() override;

    // The member's name; throws std::out_of_range ("feature") for a value outside them.
    static const char* NameOf(Feature feature);
    // Switches the first entry of the running toggler for the member; with none, a warning.
    static void SetActiveFeature(Feature feature, bool isEnabled);
    // Switches the feature on now and off again after the duration (seconds). A switch-off already
    // pending is moved later when the new one ends later, else kept; without a running toggler,
    // the warning of SetActiveFeature.
    static void EnableFeature(Feature feature, float duration);
    // Seconds left before the feature's pending switch-off; none when nothing is pending.
    static std::optional<float> PendingSwitchOff(Feature feature);

    void ReadFields(const nlohmann::json& fields, Engine::TemplateReader& reader) override;

protected:
    // Becomes the running toggler and puts every entry at its default.
    void Start() override;
    // Pending switch-offs end with the toggler, unrun.
    void OnDestroy() override;

private:
    std::vector<RenderFeatures> _renderFeatures;
    std::map<Feature, Engine::Sequence> _disableTweens;
};

}  // namespace Geartide
