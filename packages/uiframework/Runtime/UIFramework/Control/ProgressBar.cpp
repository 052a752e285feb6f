#include "UIFramework/Control/ProgressBar.h"

#include <nlohmann/json.hpp>

#include "Engine/Scene/ReferenceMap.h"
#include "Engine/Scene/TemplateReader.h"
#include "UIFramework/Element/Image.h"

namespace Brannock::UI {

ProgressBar::~ProgressBar() = default;

float ProgressBar::Value() const { return _progressSprite->FillAmount(); }

void ProgressBar::SetValue(float value) {
    _progressSprite->SetFillAmount(value);
    Changed.Raise(value);
}

void ProgressBar::ReadFields(const nlohmann::json& fields, Engine::TemplateReader& reader) {
    Element::ReadFields(fields, reader);
    reader.ReadRef(fields, "ProgressSprite", _progressSprite);
}

void ProgressBar::RemapReferences(const Engine::ReferenceMap& map) {
    Element::RemapReferences(map);
    map.Remap(_progressSprite);
}

}  // namespace Brannock::UI
