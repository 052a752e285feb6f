/*
 * Fills one pooled tooltip line with a currency icon and an amount. SetResource can run again on
 * each reuse, as it overwrites both; the icon comes from the currency config and the amount from
 * the resource itself.
 */
#include "Scripts/Core/Tooltips/TooltipResourceView.h"

#include <string>

#include <nlohmann/json.hpp>

#include "Engine/Scene/ReferenceMap.h"
#include "Engine/Scene/TemplateReader.h"
#include "Scripts/Configs/ConfigsService.h"
#include "Scripts/Configs/CurrencyConfig.h"
#include "Scripts/Services/Services.h"
#include "Scripts/UI/Elements/MultiText.h"

namespace Geartide::Core::Tooltips {

TooltipResourceView::~TooltipResourceView() = default;

void TooltipResourceView::Awake() {
    // The info button is not used on world tooltips.
    if (auto* info = _buttonInfo.Get()) info->SetEnabled(false);
}

void TooltipResourceView::SetResource(const GameResource& resource) {
    if (auto* icon = _icon.Get()) {
        auto* configs = Tools::Services::Get<ConfigsService>();
        auto config = configs ? configs->Get<Geartide::Configs::CurrencyConfig>() : nullptr;
        // The sprite is set even when the service or the config is missing, then as null, instead
        // of leaving the icon from the line's earlier use.
        icon->SetSprite(config ? config->GetCurrencySprite(resource.Currency()) : nullptr);
    }
    // The bare amount is written without a currency name, because the icon beside it tells which
    // currency is meant.
    if (auto* label = _labelAmount.Get()) label->SetValue(std::to_string(resource.Amount()));
}

void TooltipResourceView::ReadFields(const nlohmann::json& fields, Engine::TemplateReader& reader) {
    TooltipPartView::ReadFields(fields, reader);
    reader.ReadRef(fields, "_buttonInfo", _buttonInfo);
    reader.ReadRef(fields, "_icon", _icon);
    reader.ReadRef(fields, "_labelAmount", _labelAmount);
}

void TooltipResourceView::RemapReferences(const Engine::ReferenceMap& map) {
    TooltipPartView::RemapReferences(map);
    map.Remap(_buttonInfo, _icon, _labelAmount);
}

}  // namespace Geartide::Core::Tooltips
