/*
 * Extends the progress bar with two texts, a reward amount and a time, which the owner sets
 * separately from the bar's own value. Either text may be absent, in which case its update does
 * nothing.
 */
#include "Scripts/UI/Popup/OfflineRewards/OfflineRewardProgressBar.h"

#include "Engine/Scene/ReferenceMap.h"
#include "Engine/Scene/TemplateReader.h"
#include "Scripts/CurrencyExtensions.h"
#include "Scripts/Extensions/TimeSpanExtensions.h"
#include "Scripts/UI/Elements/MultiText.h"

namespace Geartide::UI::OfflineIncome {

void OfflineRewardProgressBar::UpdateRewardAmount(int32_t amount) {
    if (MultiText* text = _rewardAmount.Get())
        text->SetValue("<sprite name=\"Bucks\"> " + CurrencyExtensions::GetCurrencyAmountDisplayText(amount));
}

void OfflineRewardProgressBar::UpdateLeftTime(Engine::TimeSpan time) {
    if (MultiText* text = _timerText.Get()) text->SetValue(TimeSpanExtensions::LocalizedTimeFormat(time));
}

void OfflineRewardProgressBar::ReadFields(const nlohmann::json& fields, Engine::TemplateReader& reader) {
    ProgressBar::ReadFields(fields, reader);
    reader.ReadRef(fields, "_timerText", _timerText);
    reader.ReadRef(fields, "_rewardAmount", _rewardAmount);
}

// The base bar remaps its own references first; a text reference added to this class has to be
// listed here, in ReadFields and in the copy constructor.
void OfflineRewardProgressBar::RemapReferences(const Engine::ReferenceMap& map) {
    ProgressBar::RemapReferences(map);
    map.Remap(_timerText, _rewardAmount);
}

}  // namespace Geartide::UI::OfflineIncome
