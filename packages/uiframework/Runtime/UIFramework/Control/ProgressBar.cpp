/*
 * Presents an image's fill amount as a value and keeps no number of its own, so Value reads back
 * whatever the image holds.
 */
#include "UIFramework/Control/ProgressBar.h"

#include <nlohmann/json.hpp>

#include "Engine/Scene/ReferenceMap.h"
#include "Engine/Scene/TemplateReader.h"
#include "UIFramework/Element/Image.h"

namespace Brannock::UI {

ProgressBar::~ProgressBar() = default;

Image* ProgressBar::ProgressSprite() const { return _progressSprite.Get(); }

void ProgressBar::SetProgressSprite(Image* image) { _progressSprite = image; }

float ProgressBar::Value() const {
    auto* image = _progressSprite.Get();
    return image ? image->FillAmount() : 0.0f;
}

void ProgressBar::SetValue(float value) {
    if (auto* image = _progressSprite.Get()) image->SetFillAmount(value);
    // Raised even without an image, when Value still returns 0. With an image, writing 1.5 reports
    // 1.5 to the handlers while Value gives the fill the image kept.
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
