/*
 * The lookup runs afresh at each call and keeps nothing, so an icon asked for before the configs
 * service is registered comes back null, and a later call can still find it.
 */
#include "Scripts/UI/Popup/ChooseItem/CurrencyIcons.h"

#include "Scripts/Configs/ConfigsService.h"
#include "Scripts/Configs/CurrencyConfig.h"
#include "Scripts/Services/Services.h"

namespace Geartide::UI::ChooseItem {

std::shared_ptr<Engine::Sprite> CurrencyIcon(Currency currency) {
    auto* configs = Tools::Services::Get<ConfigsService>();
    auto currencies = configs ? configs->Get<Configs::CurrencyConfig>() : nullptr;
    return currencies ? currencies->GetCurrencySprite(currency) : nullptr;
}

}  // namespace Geartide::UI::ChooseItem
