#pragma once

#include <memory>

#include "Engine/Async/Task.h"
#include "Engine/Core/Ref.h"
#include "Engine/Math/Color.h"
#include "Engine/Tweening/Sequence.h"
#include "Engine/Tweening/Tween.h"
#include "ObjectPool/IPoolable.h"
#include "Scripts/Configs/Abilities/AbilitiesConfig.h"
#include "UIFramework/Element/Element.h"

namespace Brannock::UI {
class FadeGroup;
class Image;
}  // namespace Brannock::UI
namespace Engine {
class RectTransform;
class Sprite;
class Transform;
}  // namespace Engine

namespace Geartide {
class BaseUIAnimation;
class MultiText;
}  // namespace Geartide

namespace Geartide::UI::Upgrade {

// One level of the ability track, taken from the UI pool. Its state follows the purchase count b
// and its index i: received (i < b, the last of them the previous row), current (i = b) and locked
// (i >= b, so the current row is locked too). Fields: _levelContainer, _descriptionContainer,
// _levelText, _lockedLevelText, _bonusText, _description, _fadeGroup, _levelBadge, _bonusIcon,
// _frame, _abilityIcon, _overlay, _progressBar, _progress, _levelBadgeSprite,
// _levelBadgeLockedSprite, _bonusIconSprite, _bonusIconLockedSprite, _lockedTextColor,
// _bonusTextColor, _descriptionColor, _lockedColor, _currentFrameColor, _receveidFrameColor,
// _lockedLevelTextAniamtion, _unlockedLevelTextAnimation.
class AbilityLevelView final : public Brannock::UI::Element, public Brannock::ObjectPool::IReleasable {
    ENGINE_COMPONENT(AbilityLevelView)

public:
    using AbilityLevelConfig = Core::Configs::Abilities::AbilityLevelConfig;
    using AbilitiesConfig = Core::Configs::Abilities::AbilitiesConfig;

    static constexpr float ProgressDuration = 0.3f;
    static constexpr float FrameColorDuration = 0.3f;
    static constexpr const char* UpgradeLevelVfx = "UpgradeLevelVfx";
    static constexpr const char* UpgradeAbilityVfx = "UpgradeAbilityVfx";

    AbilityLevelView() = default;
    // A copy has the template's parts and no level.
    AbilityLevelView(const AbilityLevelView& other);
    ~AbilityLevelView() override;

    void Init(std::shared_ptr<const AbilitiesConfig> config, const AbilityLevelConfig& levelConfig, bool isLocked,
              bool isCurrent, bool isPrev);
    Engine::Task<void> UpdateView(bool isCurrent, bool isPrev, bool isLocked, bool withAnimation);
    Engine::Task<void> DoChangeFrameColorToReceived();
    Engine::Task<void> ChangeLevelTextState(bool isLocked, bool withAnimation);
    // A current row: the token balance over the price (full for a free level), at most 1; any
    // other row: 0 when locked, 1 when received.
    float CalculateProgress(bool isCurrent, bool isLocked) const;
    Engine::Task<void> UpdateProgressBar(bool withAnimation);
    Engine::Task<void> UpdateProgress(float value, bool withAnimation);
    // A locked row turns received (the previous one now), animated; otherwise nothing.
    Engine::Task<void> OnUpgraded();

    const AbilityLevelConfig* LevelConfig() const { return _levelConfig; }
    int32_t Level() const { return _levelConfig ? _levelConfig->Level() : 0; }
    int32_t TokensAmount() const { return _levelConfig ? _levelConfig->TokensAmount() : 0; }
    bool IsSpecialSkill() const { return _isSpecialSkill; }
    bool IsLocked() const { return _isLocked; }
    Brannock::UI::FadeGroup* FadeGroup() const { return _fadeGroup.Get(); }
    Brannock::UI::Image* Progress() const { return _progress.Get(); }
    Brannock::UI::Image* Frame() const { return _frame.Get(); }
    Brannock::UI::Image* LevelBadge() const { return _levelBadge.Get(); }
    Brannock::UI::Image* Overlay() const { return _overlay.Get(); }
    MultiText* LevelText() const { return _levelText.Get(); }
    MultiText* LockedLevelText() const { return _lockedLevelText.Get(); }
    MultiText* BonusText() const { return _bonusText.Get(); }
    MultiText* Description() const { return _description.Get(); }

    void OnReleased() override;

    void ReadFields(const nlohmann::json& fields, Engine::TemplateReader& reader) override;
    void RemapReferences(const Engine::ReferenceMap& map) override;

private:
    void KillTweens();

    Engine::Ref<Engine::Transform> _levelContainer;
    Engine::Ref<Engine::Transform> _descriptionContainer;
    Engine::Ref<MultiText> _levelText;
    Engine::Ref<MultiText> _lockedLevelText;
    Engine::Ref<MultiText> _bonusText;
    Engine::Ref<MultiText> _description;
    Engine::Ref<Brannock::UI::FadeGroup> _fadeGroup;
    Engine::Ref<Brannock::UI::Image> _levelBadge;
    Engine::Ref<Brannock::UI::Image> _bonusIcon;
    Engine::Ref<Brannock::UI::Image> _frame;
    Engine::Ref<Brannock::UI::Image> _abilityIcon;
    Engine::Ref<Brannock::UI::Image> _overlay;
    Engine::Ref<Engine::RectTransform> _progressBar;
    Engine::Ref<Brannock::UI::Image> _progress;
    std::shared_ptr<Engine::Sprite> _levelBadgeSprite;
    std::shared_ptr<Engine::Sprite> _levelBadgeLockedSprite;
    std::shared_ptr<Engine::Sprite> _bonusIconSprite;
    std::shared_ptr<Engine::Sprite> _bonusIconLockedSprite;
    Engine::Color _lockedTextColor = Engine::Color::White();
    Engine::Color _bonusTextColor = Engine::Color::White();
    Engine::Color _descriptionColor = Engine::Color::White();
    Engine::Color _lockedColor = Engine::Color::White();
    Engine::Color _currentFrameColor = Engine::Color::White();
    Engine::Color _receveidFrameColor = Engine::Color::White();
    Engine::Ref<BaseUIAnimation> _lockedLevelTextAniamtion;
    Engine::Ref<BaseUIAnimation> _unlockedLevelTextAnimation;

    std::shared_ptr<const AbilitiesConfig> _abilitiesConfig;
    const AbilityLevelConfig* _levelConfig = nullptr;
    Engine::Sequence _unlockTween;
    Engine::Tween _progressTween;
    bool _isLocked = false;
    bool _isSpecialSkill = false;
};

}  // namespace Geartide::UI::Upgrade
