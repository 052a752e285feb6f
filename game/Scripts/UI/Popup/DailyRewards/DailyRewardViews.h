#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "Engine/Async/Task.h"
#include "Engine/Core/Ref.h"
#include "Scripts/Currency/GameResource.h"
#include "Scripts/DailyRewards/DailyRewardsConfig.h"
#include "Scripts/UI/TopBar/MultiAnimatedCurrencyIndicator.h"
#include "UIFramework/Control/ProgressBar.h"
#include "UIFramework/Element/Element.h"

namespace Brannock::UI {
class Image;
}
namespace Engine {
class RectTransform;
class Transform;
}  // namespace Engine
class PoolableFx;

namespace Geartide {

class BaseUIAnimation;
class MultiText;

namespace UI::DailyRewards {

using Geartide::DailyRewards::ContentDayReward;
using Geartide::DailyRewards::DayRewardModel;
using Geartide::DailyRewards::DayRewardsConfig;
using Geartide::DailyRewards::ProgressBarRewardsConfig;

// Particles a daily reward flies into its top-bar entry.
constexpr int32_t FlyingParticles = 7;

// Puts the amount in the wallet (top bar untouched) and flies it from the source into the
// currency's top-bar entry, bringing the entry to the source's layer for the flight.
Engine::Task<void> GrantAndFly(const GameResource& resource, Engine::Component& source);
// Starts the vehicle's ride in the running core for its configured or given seconds times the
// multiplier; a kind without a vehicle config grants nothing.
Engine::Task<void> GrantVehicle(ContentDayReward content, float multiplier);

// One reward of a day slot, from the UI pool. Fields: RewardInfo (MultiText), Icon (Image),
// _animation (its show and hide).
class BaseDailyRewardView : public Brannock::UI::Element {
public:
    ~BaseDailyRewardView() override;

    virtual Engine::Task<void> ApplyRewards(float multiplier) = 0;
    Engine::Task<void> DoShow();
    Engine::Task<void> DoHide();

    MultiText* RewardInfo() const { return _rewardInfo.Get(); }
    Brannock::UI::Image* Icon() const { return _icon.Get(); }

    void ReadFields(const nlohmann::json& fields, Engine::TemplateReader& reader) override;
    void RemapReferences(const Engine::ReferenceMap& map) override;

protected:
    BaseDailyRewardView() = default;
    BaseDailyRewardView(const BaseDailyRewardView& other) = default;

private:
    Engine::Ref<MultiText> _rewardInfo;
    Engine::Ref<Brannock::UI::Image> _icon;
    Engine::Ref<BaseUIAnimation> _animation;
};

// A currency amount of a day.
class ResourceDailyRewardView final : public BaseDailyRewardView {
    ENGINE_COMPONENT(ResourceDailyRewardView)

public:
    ResourceDailyRewardView() = default;
    ResourceDailyRewardView(const ResourceDailyRewardView& other) = default;

    // The amount times the multiplier, rounded up; a product that float rounding puts a hair above a
    // whole number (1.2 × 100) stays on it.
    static int32_t MultipliedAmount(int32_t amount, float multiplier);

    void Init(const GameResource& resource);
    // Grants MultipliedAmount.
    Engine::Task<void> ApplyRewards(float multiplier) override;
    const GameResource& Resource() const { return _resource; }

private:
    GameResource _resource;
};

// A temporary vehicle ride of a day.
class VehicleDailyRewardView final : public BaseDailyRewardView {
    ENGINE_COMPONENT(VehicleDailyRewardView)

public:
    VehicleDailyRewardView() = default;
    VehicleDailyRewardView(const VehicleDailyRewardView& other) = default;

    void Init(const ContentDayReward& content);
    // The ride lasts its seconds times the multiplier.
    Engine::Task<void> ApplyRewards(float multiplier) override;
    const std::string& VehicleName() const { return _vehicleName; }

private:
    std::string _vehicleName;
    ContentDayReward _contentDayReward;
};

// One day of the week: locked (its number only), current (its rewards with the idle effect) or
// claimed (its rewards under the received mark). Fields: _layout (receives the reward views),
// _dayNumberText, _selectedGlow (Image), _receivedContainer, _recivedRewardAnimation.
class DailyRewardsSlotView final : public Brannock::UI::Element {
    ENGINE_COMPONENT(DailyRewardsSlotView)

public:
    DailyRewardsSlotView() = default;
    DailyRewardsSlotView(const DailyRewardsSlotView& other);
    ~DailyRewardsSlotView() override;

    // "DailyRewardIdle_Day7_Vfx" on the seventh day, "DailyRewardIdle_Day1_Vfx" on the others.
    static std::string IdleEffectName(int32_t dayNumber);

    void Init(const DayRewardsConfig& day, int32_t dayNumber, bool isCurrent, bool isLocked);
    void FillDayRewards(const std::vector<DayRewardModel>& models);
    void AddResourceReward(const GameResource& resource);
    void AddContentReward(const ContentDayReward& content);
    Engine::Task<void> ApplyRewards(float multiplier);
    Engine::Task<void> PlayReceiveAnimation();
    Engine::Task<void> DoShow();
    Engine::Task<void> DoHide();
    // Gives the reward views back to the pool and the idle effect to the registry.
    void Dispose();

    const std::vector<Engine::Ref<BaseDailyRewardView>>& RewardViews() const { return _rewardViews; }
    MultiText* DayNumberText() const { return _dayNumberText.Get(); }
    Engine::Transform* ReceivedContainer() const { return _receivedContainer.Get(); }
    PoolableFx* IdleVfx() const { return _idleVfx.Get(); }

    void ReadFields(const nlohmann::json& fields, Engine::TemplateReader& reader) override;
    void RemapReferences(const Engine::ReferenceMap& map) override;

private:
    template <class TView, class TEntry>
    void AddReward(const char* key, const TEntry& entry);
    void ReleaseIdleVfx();

    Engine::Ref<Engine::RectTransform> _layout;
    Engine::Ref<MultiText> _dayNumberText;
    Engine::Ref<Brannock::UI::Image> _selectedGlow;
    Engine::Ref<Engine::Transform> _receivedContainer;
    Engine::Ref<BaseUIAnimation> _recivedRewardAnimation;
    std::vector<Engine::Ref<BaseDailyRewardView>> _rewardViews;
    Engine::Ref<PoolableFx> _idleVfx;
};

// A gift of the session bar. Fields: _dayNumberText, _receivedContainer, _receivedContainerAnimation.
class GiftPointView final : public Brannock::UI::Element {
    ENGINE_COMPONENT(GiftPointView)

public:
    GiftPointView() = default;
    GiftPointView(const GiftPointView& other);
    ~GiftPointView() override;

    void Init(const ProgressBarRewardsConfig& config, bool isReceived);
    // Grants every line of the gift as configured.
    Engine::Task<void> ApplyReward();
    Engine::Task<void> ApplyReward(const GameResource& resource);
    Engine::Task<void> ApplyContent(const ContentDayReward& content);
    Engine::Task<void> PlayReceivedAnimation();

    const std::string& ID() const;
    Engine::Transform* ReceivedContainer() const { return _receivedContainer.Get(); }
    MultiText* DayNumberText() const { return _dayNumberText.Get(); }

    void ReadFields(const nlohmann::json& fields, Engine::TemplateReader& reader) override;
    void RemapReferences(const Engine::ReferenceMap& map) override;

private:
    Engine::Ref<MultiText> _dayNumberText;
    Engine::Ref<Engine::Transform> _receivedContainer;
    Engine::Ref<BaseUIAnimation> _receivedContainerAnimation;
    ProgressBarRewardsConfig _config;
};

// The claimed-days counter on the session bar.
class DailyRewardBar final : public MultiAnimatedCurrencyIndicator {
    ENGINE_COMPONENT(DailyRewardBar)

public:
    DailyRewardBar() = default;
    DailyRewardBar(const DailyRewardBar& other) = default;

    int32_t CurrencyValue() override;
    std::string FxName() const override { return "FlightChallengePoints"; }
    bool UseUniversalTrail() const override { return true; }
    Brannock::SoundsNames Sound() const override { return Brannock::SoundsNames::Undefined; }
    Brannock::SoundsNames MovedOnSound() const override { return Brannock::SoundsNames::Undefined; }

protected:
    void Start() override;
};

// The session bar: the fill of claimed days and the day count. Fields: those of the progress bar,
// _dailyRewardBar, _dayNumberText.
class DailyProgressBarView final : public Brannock::UI::ProgressBar {
    ENGINE_COMPONENT(DailyProgressBarView)

public:
    DailyProgressBarView() = default;
    DailyProgressBarView(const DailyProgressBarView& other);
    ~DailyProgressBarView() override;

    void SetDayNumber(int32_t dayNumber, bool withAnimation);
    Engine::Task<void> SetProgress(float progress, bool withAnimation);

    MultiText* DayNumberText() const { return _dayNumberText.Get(); }

    void ReadFields(const nlohmann::json& fields, Engine::TemplateReader& reader) override;
    void RemapReferences(const Engine::ReferenceMap& map) override;

private:
    Engine::Ref<DailyRewardBar> _dailyRewardBar;
    Engine::Ref<MultiText> _dayNumberText;
};

// The seven slots of the current week.
class DailySlotsController {
public:
    void Init(const std::vector<Engine::Ref<DailyRewardsSlotView>>& slots);
    Engine::Task<void> DoShow();
    Engine::Task<void> DoHide();
    Engine::Task<void> ApplyRewards(bool useMultiplier);
    void Dispose();

    DailyRewardsSlotView* CurrentView() const { return _currentView.Get(); }
    const std::vector<Engine::Ref<DailyRewardsSlotView>>& Slots() const { return _slots; }

private:
    std::vector<Engine::Ref<DailyRewardsSlotView>> _slots;
    Engine::Ref<DailyRewardsSlotView> _currentView;
};

// The session bar and its gifts.
class DailyProgressBarController {
public:
    void Init(DailyProgressBarView* view, const std::vector<Engine::Ref<GiftPointView>>& gifts);
    Engine::Task<void> SetProgress(int32_t dayNumber, float progress, bool withAnimation);
    // Moves the bar, then grants the gift due at exactly this day count, if any.
    Engine::Task<void> TryApplyReward(int32_t dayNumber, float progress);
    GiftPointView* GetCurrentGift(int32_t dayNumber) const;

private:
    Engine::Ref<DailyProgressBarView> _dailyProgressBarView;
    std::vector<Engine::Ref<GiftPointView>> _gifts;
};

}  // namespace UI::DailyRewards
}  // namespace Geartide
