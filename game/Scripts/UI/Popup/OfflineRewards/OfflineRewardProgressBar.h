#pragma once

#include <cstdint>

#include "Engine/Core/Ref.h"
#include "Engine/Time/DateTime.h"
#include "UIFramework/Control/ProgressBar.h"

namespace Geartide {

class MultiText;

namespace UI::OfflineIncome {

// The offline income's bar of accumulated time, with the time and the reward as texts.
// Fields: those of the bar, _timerText, _rewardAmount (MultiTexts).
class OfflineRewardProgressBar final : public Brannock::UI::ProgressBar {
    ENGINE_COMPONENT(OfflineRewardProgressBar)

public:
    OfflineRewardProgressBar() = default;
    OfflineRewardProgressBar(const OfflineRewardProgressBar& other)
        : ProgressBar(other), _timerText(other._timerText), _rewardAmount(other._rewardAmount) {}

    // The bucks icon and the amount in display form (from 100,000 on, whole thousands and "k").
    void UpdateRewardAmount(int32_t amount);
    // The time in timer form.
    void UpdateLeftTime(Engine::TimeSpan time);

    MultiText* TimerText() const { return _timerText.Get(); }
    MultiText* RewardAmount() const { return _rewardAmount.Get(); }

    void ReadFields(const nlohmann::json& fields, Engine::TemplateReader& reader) override;
    void RemapReferences(const Engine::ReferenceMap& map) override;

private:
    Engine::Ref<MultiText> _timerText;
    Engine::Ref<MultiText> _rewardAmount;
};

}  // namespace UI::OfflineIncome
}  // namespace Geartide
