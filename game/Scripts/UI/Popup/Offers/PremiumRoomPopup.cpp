/*
 * Shows how much more the premium tier tips than the base tier and trades a rewarded advert for
 * it. Showing resets the answer and writes the percentage; a press on the free button runs the
 * advert, stores whether it was watched and closes the popup, after which Result gives the opener
 * that answer.
 */
#include "Scripts/UI/Popup/Offers/PremiumRoomPopup.h"

#include <string>

#include "Engine/Scene/ReferenceMap.h"
#include "Engine/Scene/TemplateReader.h"
#include "Scripts/Ads/Service/AdsService.h"
#include "Scripts/Configs/ConfigsService.h"
#include "Scripts/Configs/Markers/MarkerConfigs.h"
#include "Scripts/Services/Services.h"
#include "Scripts/UI/Elements/MultiText.h"
#include "UIFramework/Control/BaseButton.h"

namespace Geartide::UI::Offers {

namespace {

constexpr int32_t PremiumTier = 2;
constexpr int32_t BaseTier = 0;
constexpr int32_t TopGrade = 2;

// A missing tier or grade counts as 0 tips, so the caller needs no null checks.
int32_t TopGradeTips(const Core::Configs::Markers::MarkerConfigs& configs, int32_t tier) {
    const auto* tierConfig = configs.GetTierConfig(tier);
    const auto* grade = tierConfig ? tierConfig->GetGradeConfig(TopGrade) : nullptr;
    return grade ? grade->TipsAmount() : 0;
}

}  // namespace

PremiumRoomPopup::~PremiumRoomPopup() = default;

// Premium tips of 25 over base tips of 10 give 2500 / 10 = 250, less 100, so 150. The division
// drops fractions: 10 over 3 gives 333, so 233. The product is taken in 64 bits so that tips * 100
// cannot overflow.
int32_t PremiumRoomPopup::TipsBonusPercent(const Core::Configs::Markers::MarkerConfigs* configs) {
    if (!configs) return 0;
    const int64_t tips = TopGradeTips(*configs, PremiumTier);
    const int64_t base = TopGradeTips(*configs, BaseTier);
    const int64_t quotient = base == 0 ? 0 : tips * 100 / base;
    return static_cast<int32_t>(quotient - 100);
}

Engine::Task<void> PremiumRoomPopup::OnCreate() {
    if (auto* free = _freeButton.Get()) _freeClick = free->Click.Subscribe([this] { OnFreeButtonClick().Forget(); });
    return {};
}

Engine::Task<void> PremiumRoomPopup::OnShowStart() {
    // Cleared on each showing, so an earlier answer is not reported again.
    _result = false;
    if (MultiText* text = _rewardText.Get()) {
        auto* configs = Tools::Services::FindService<ConfigsService>();
        const auto markers = configs ? configs->Get<Core::Configs::Markers::MarkerConfigs>() : nullptr;
        text->SetValue("<sprite name=\"Bucks\"> +" + std::to_string(TipsBonusPercent(markers.get())) + "%");
    }
    return Popup::OnShowStart();
}

Engine::Task<void> PremiumRoomPopup::OnFreeButtonClick() {
    Engine::Ref<PremiumRoomPopup> self(this);
    auto* ads = Tools::Services::Get<Ads::AdsService>();
    bool watched = false;
    if (ads) watched = co_await ads->ShowRewardWithMessage(Ads::RewardAdsPlacement::decor_premium, nullptr);
    // The popup may be gone once the advert ends, so no member is touched before this check.
    // Without the ads service the answer stays false and the popup still closes.
    if (!self) co_return;
    _result = watched;
    Close();
}

void PremiumRoomPopup::ReadFields(const nlohmann::json& fields, Engine::TemplateReader& reader) {
    Popup::ReadFields(fields, reader);
    reader.ReadRef(fields, "_freeButton", _freeButton);
    reader.ReadRef(fields, "_rewardText", _rewardText);
}

void PremiumRoomPopup::RemapReferences(const Engine::ReferenceMap& map) {
    Popup::RemapReferences(map);
    map.Remap(_freeButton, _rewardText);
}

}  // namespace Geartide::UI::Offers
