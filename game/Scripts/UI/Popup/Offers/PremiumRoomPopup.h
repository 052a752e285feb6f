#pragma once

#include <cstdint>

#include "Engine/Core/Event.h"
#include "Engine/Core/Ref.h"
#include "Scripts/UI/UIFlow/Popup.h"
#include "UIFlow/Contexts/IDataSender.h"

namespace Brannock::UI {
class BaseButton;
}

namespace Geartide {

class MultiText;

namespace Core::Configs::Markers {
class MarkerConfigs;
}

namespace UI::Offers {

// The premium decor offer of a premium pad: how much more tips the premium decor brings, taken for
// a rewarded advert. The result is whether the advert was watched. Fields: those of the popup,
// _freeButton, _rewardText.
class PremiumRoomPopup : public Popup, public Brannock::UIFlow::IDataSender<bool> {
    ENGINE_COMPONENT(PremiumRoomPopup)

public:
    PremiumRoomPopup() = default;
    // A copy has no listener and no result.
    PremiumRoomPopup(const PremiumRoomPopup& other)
        : Popup(other), _freeButton(other._freeButton), _rewardText(other._rewardText) {}
    ~PremiumRoomPopup() override;

    bool Result() const override { return _result; }

    // The premium tier's top-grade tips over the first tier's, in per cent above it; 0 without
    // the configs. A first tier without tips gives -100, as the integer quotient is then 0.
    static int32_t TipsBonusPercent(const Core::Configs::Markers::MarkerConfigs* configs);

    Brannock::UI::BaseButton* FreeButton() const { return _freeButton.Get(); }
    MultiText* RewardText() const { return _rewardText.Get(); }

    Engine::Task<void> OnCreate() override;

    void ReadFields(const nlohmann::json& fields, Engine::TemplateReader& reader) override;
    void RemapReferences(const Engine::ReferenceMap& map) override;

protected:
    Engine::Task<void> OnShowStart() override;
    Engine::Task<void> OnFreeButtonClick();

private:
    Engine::Ref<Brannock::UI::BaseButton> _freeButton;
    Engine::Ref<MultiText> _rewardText;
    bool _result = false;
    Engine::ScopedSubscription _freeClick;
};

}  // namespace UI::Offers
}  // namespace Geartide
