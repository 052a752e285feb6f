#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "Engine/Core/Event.h"
#include "Engine/Core/Ref.h"
#include "Scripts/Configs/LevelsConfig.h"
#include "Scripts/Currency/Currency.h"
#include "Scripts/UI/Popup/LevelUp/RewardListControllers.h"
#include "Scripts/UI/UIFlow/Popup.h"
#include "UIFlow/Contexts/IDataReceiver.h"

namespace Brannock::UI {
class FadeGroup;
class Image;
}  // namespace Brannock::UI
namespace Engine {
class Transform;
}

namespace Geartide {

class BaseTopBar;
class MultiText;

namespace UI::Buttons {
class GetOrNoButtonView;
}

// What the level-up popup is opened with: the level reached, the currencies of every level gained
// summed per currency in the order they first appear, and the content those levels open in level
// order.
struct LevelUpPopupData {
    int32_t Level = 0;
    std::vector<std::pair<Currency, int32_t>> Resources;
    std::vector<Configs::ContentModel> ContentToUnlock;
};

// The popup of a player level reached: the level, the currencies earned for the levels gained and
// the content they open. Taking the rewards (once with the take button, or multiplied by the
// reward multiplier after a rewarded advert) grants them, stores the level and closes it; closed
// any other way it leaves the level as it was. Fields: those of the popup, _titleText,
// _background, _mainList, _defaultParent, _rewardContainer, _contentContainer, _contentGroup,
// _rewardGroup, _fadeGroup, _rewardMultiplerText, _getOrNoButton.
class LevelUpPopup : public Popup, public Brannock::UIFlow::IDataReceiver<LevelUpPopupData> {
    ENGINE_COMPONENT(LevelUpPopup)

public:
    using Data = LevelUpPopupData;

    static constexpr int32_t FlyingParticles = 7;
    static constexpr float BothRowsHeight = 820;
    static constexpr float OneRowHeight = 410;

    LevelUpPopup() = default;
    // A copy holds no data, no views and no listeners.
    LevelUpPopup(const LevelUpPopup& other);
    ~LevelUpPopup() override;

    void SetData(Data data) override;
    const Data& GetData() const { return _data; }

    Engine::Task<void> OnCreate() override;

    int32_t AdsMultiplier() const { return _adsMultiplier; }
    // The input blocker's layer while rewards are applied: the tutorial's while one runs.
    int32_t BlockerLayer() const { return _layer; }
    bool IsRewardTaken() const { return _rewardTaken; }
    const UI::LevelUp::CurrencyRewardsController& CurrencyRewards() const { return _currencyRewardsController; }
    const UI::LevelUp::UnlockContentController& UnlockContent() const { return _unlockContentController; }
    MultiText* TitleText() const { return _titleText.Get(); }
    MultiText* RewardMultiplierText() const { return _rewardMultiplerText.Get(); }
    Brannock::UI::Image* Background() const { return _background.Get(); }
    Engine::Transform* MainList() const { return _mainList.Get(); }
    Engine::Transform* RewardContainer() const { return _rewardContainer.Get(); }
    Engine::Transform* ContentContainer() const { return _contentContainer.Get(); }
    UI::Buttons::GetOrNoButtonView* GetOrNoButton() const { return _getOrNoButton.Get(); }

    void ReadFields(const nlohmann::json& fields, Engine::TemplateReader& reader) override;
    void RemapReferences(const Engine::ReferenceMap& map) override;

protected:
    Engine::Task<void> OnShowStart() override;
    Engine::Task<void> PlayOpenAnimation() override;
    Engine::Task<void> PlayCloseAnimation() override;
    Engine::Task<void> OnHideComplete() override;

private:
    void FillData();
    void FillMainList();
    void ParkRows();
    Engine::Task<void> OnAdsButtonClicked();
    Engine::Task<void> OnGetButtonClicked();
    Engine::Task<void> ApplyRewards(bool isAds);
    // The flight of a granted currency into its top-bar entry, from the popup's layer.
    Engine::Task<void> FlyInto(BaseTopBar& entry);
    static void UnlockVehicle(const std::string& vehicleName);

    Engine::Ref<MultiText> _titleText;
    Engine::Ref<Brannock::UI::Image> _background;
    Engine::Ref<Engine::Transform> _mainList;
    Engine::Ref<Engine::Transform> _defaultParent;
    Engine::Ref<Engine::Transform> _rewardContainer;
    Engine::Ref<Engine::Transform> _contentContainer;
    Engine::Ref<Engine::Transform> _contentGroup;
    Engine::Ref<Engine::Transform> _rewardGroup;
    Engine::Ref<Brannock::UI::FadeGroup> _fadeGroup;
    Engine::Ref<MultiText> _rewardMultiplerText;
    Engine::Ref<UI::Buttons::GetOrNoButtonView> _getOrNoButton;

    UI::LevelUp::CurrencyRewardsController _currencyRewardsController;
    UI::LevelUp::UnlockContentController _unlockContentController;
    int32_t _layer = 11;
    int32_t _adsMultiplier = 1;
    bool _isTutorialRunning = false;
    // Set by the first take of this open; a second press while the rewards fly takes nothing.
    bool _rewardTaken = false;
    Data _data;
    Engine::ScopedSubscription _confirm;
    Engine::ScopedSubscription _deny;
};

}  // namespace Geartide
