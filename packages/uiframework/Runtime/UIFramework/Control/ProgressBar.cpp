#include "UIFramework/Control/ProgressBar.h"

#include "Engine/Scene/ReferenceMap.h"
#include "Engine/Scene/TemplateReader.h"
#include "UIFramework/Element/Image.h"

namespace Brannock::UI {

ProgressBar::~ProgressBar() = default;

float ProgressBar::Value() const {
    auto* image = _progressImage.Get();
    return image ? image->FillAmount() : 0.0f;
}

void ProgressBar::SetValue(float value) {
    if (auto* image = _progressImage.Get()) image->SetFillAmount(value);
    Changed.Raise(value);
}

void ProgressBar::ReadFields(const nlohmann::json& fields, Engine::TemplateReader& reader) {
    Element::ReadFields(fields, reader);
    reader.ReadRef(fields, "_progressImage", _progressImage);
}

void ProgressBar::RemapReferences(const Engine::ReferenceMap& map) {
    Element::RemapReferences(map);
    map.Remap(_progressImage);
}

}  // namespace Brannock::UI
