/*
 * Shows the icon and description of one unlocked content and passes show and hide on to an
 * animation. Init looks both up in the content config by the content's name, the icon by its type
 * as well. The references come from ReadFields, and an empty one only leaves out its own part of
 * the view.
 */
#include "Scripts/UI/Popup/LevelUp/UnlockContentView.h"

#include "Engine/Scene/ReferenceMap.h"
#include "Engine/Scene/TemplateReader.h"
#include "Scripts/Configs/ConfigsService.h"
#include "Scripts/Configs/ContentConfig.h"
#include "Scripts/Services/Services.h"
#include "Scripts/UI/Animations/BaseUIAnimation.h"
#include "Scripts/UI/Elements/MultiText.h"
#include "Scripts/UI/Popup/LevelUp/CurrencyRewardView.h"
#include "UIFramework/Element/Image.h"

namespace Geartide::UI::LevelUp {

UnlockContentView::~UnlockContentView() = default;

void UnlockContentView::Init(const Configs::ContentModel& content) {
    auto* configs = Tools::Services::Get<ConfigsService>();
    auto config = configs ? configs->Get<Configs::ContentConfig>() : nullptr;
    if (auto* icon = _icon.Get()) icon->SetSprite(config ? config->GetIcon(content.Type(), content.Name()) : nullptr);
    if (MultiText* text = _amountText.Get()) {
        // With no config or no description the text is set to empty rather than left alone, so a
        // view reused from the pool does not keep the former content's words.
        const std::string* description = config ? config->GetDescription(content.Name()) : nullptr;
        text->SetValue(description ? *description : std::string());
        FitRewardText(*text);
    }
}

// Without an animation a default task is returned, so the row still collects one task per live
// view.
Engine::Task<void> UnlockContentView::DoShow() {
    if (BaseUIAnimation* animation = _animation.Get()) return animation->DoShow(0);
    return {};
}

Engine::Task<void> UnlockContentView::DoHide() {
    if (BaseUIAnimation* animation = _animation.Get()) return animation->DoHide(0);
    return {};
}

void UnlockContentView::Hide() {
    if (BaseUIAnimation* animation = _animation.Get()) animation->Hide();
}

void UnlockContentView::ReadFields(const nlohmann::json& fields, Engine::TemplateReader& reader) {
    Element::ReadFields(fields, reader);
    reader.ReadRef(fields, "_icon", _icon);
    reader.ReadRef(fields, "_amountText", _amountText);
    reader.ReadRef(fields, "_animation", _animation);
}

void UnlockContentView::RemapReferences(const Engine::ReferenceMap& map) {
    Element::RemapReferences(map);
    map.Remap(_icon, _amountText, _animation);
}

}  // namespace Geartide::UI::LevelUp
