#include "VFX/Scripts/RenderFeatureToggler.h"

#include <stdexcept>

#include <nlohmann/json.hpp>

#include "Engine/Core/Debug.h"
#include "Engine/Core/HostLocal.h"
#include "Engine/Core/Ref.h"
#include "Engine/Rendering/RenderFeatures.h"
#include "Engine/Scene/TemplateReader.h"

namespace Geartide {

namespace {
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
            if (entry.Feature != name) continue;
            Engine::RenderFeatures::SetEnabled(entry.Feature, isEnabled);
            return;
        }
    }
    Engine::Debug::LogWarning("Feature " + name + " not found!");
}

void RenderFeatureToggler::Start() {
    s_instance.Get() = this;
    for (const auto& entry : _renderFeatures) Engine::RenderFeatures::SetEnabled(entry.Feature, entry.DefaultValue);
}

void RenderFeatureToggler::ReadFields(const nlohmann::json& fields, Engine::TemplateReader& reader) {
    Behaviour::ReadFields(fields, reader);
    auto it = fields.find("_renderFeatures");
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
