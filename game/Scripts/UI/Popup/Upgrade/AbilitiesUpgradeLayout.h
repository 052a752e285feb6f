#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "Engine/Core/Event.h"
#include "Engine/Core/Ref.h"
#include "Scripts/Configs/Abilities/AbilitiesConfig.h"
#include "Scripts/UI/Popup/Upgrade/BaseUpgradeLayout.h"

namespace Brannock::UI {
class BaseButton;
class FadeGroup;
class ScrollView;
}  // namespace Brannock::UI
namespace Engine {
class SceneObject;
class Transform;
}  // namespace Engine

namespace Geartide {
class BaseUIAnimation;
class MultiText;
namespace Skills {
class AbilitiesDataManager;
}
}  // namespace Geartide

namespace Geartide::UI::Upgrade {

class AbilityLevelView;

// The abilities tab: every level of the ability track as a scrolled column of rows, the next level
// to buy with its price against the token balance, and a buy button (a free button for a level
// that costs nothing). Too few tokens close the popup and open the tokens purchase for the rest.
// Fields: _upgradeItems, _layout, _scrollRect, _levelText, _priceText, _upgradeButton, _freeButton,
// _fadeGroup, _freeContainer, _upgradeContainer, _freeAnimation, _upgradeAnimation.
class AbilitiesUpgradeLayout final : public BaseUpgradeLayout {
    ENGINE_COMPONENT(AbilitiesUpgradeLayout)

public:
    static constexpr const char* EnoughColor = "#71FF71";
    static constexpr const char* LackColor = "#FF7171";
    static constexpr float ScrollDuration = 0.5f;

    AbilitiesUpgradeLayout() = default;
    // A copy has the template's parts and no rows.
    AbilitiesUpgradeLayout(const AbilitiesUpgradeLayout& other);
    ~AbilitiesUpgradeLayout() override;

    bool NeedChangeTobBarLayer() const override { return _needChangeLayer; }
    Engine::Task<void> Preload() override;
    Engine::Task<void> ScrollToTargetObject(bool withAnimation) override;
    Engine::Task<void> Unload() override;

    void UpdatePrice(bool withAnimation);
    void UpdateView();
    void ChangeButtons(bool isFree, bool withAnimation);
    Engine::Task<void> ScrollToCurrentAbilities(int32_t index, bool withAnimation);
    void UpdateScrollViewPosition(float positionY);
    // The purchase of the next level; both buttons start it.
    Engine::Task<void> OnUpgradeButtonClicked();
    void ShowNewAbilityMessageBox(const AbilityLevelView& upgradedView);

    Brannock::UI::BaseButton* FreeButton() const { return _freeButton.Get(); }
    Brannock::UI::BaseButton* UpgradeButton() const { return _upgradeButton.Get(); }
    MultiText* LevelText() const { return _levelText.Get(); }
    MultiText* PriceText() const { return _priceText.Get(); }
    Engine::SceneObject* UpgradeItems() const { return _upgradeItems.Get(); }
    Engine::Transform* FreeContainer() const { return _freeContainer.Get(); }
    Engine::Transform* UpgradeContainer() const { return _upgradeContainer.Get(); }
    Brannock::UI::ScrollView* ScrollRect() const { return _scrollRect.Get(); }
    // The rows, in config order.
    std::vector<AbilityLevelView*> Views() const;
    int32_t BoughtAmount() const { return _boughtAmount; }

    void ReadFields(const nlohmann::json& fields, Engine::TemplateReader& reader) override;
    void RemapReferences(const Engine::ReferenceMap& map) override;

private:
    AbilityLevelView* ViewAt(int32_t index) const;

    Engine::Ref<Engine::SceneObject> _upgradeItems;
    Engine::Ref<Engine::Transform> _layout;
    Engine::Ref<Brannock::UI::ScrollView> _scrollRect;
    Engine::Ref<MultiText> _levelText;
    Engine::Ref<MultiText> _priceText;
    Engine::Ref<Brannock::UI::BaseButton> _upgradeButton;
    Engine::Ref<Brannock::UI::BaseButton> _freeButton;
    Engine::Ref<Brannock::UI::FadeGroup> _fadeGroup;
    Engine::Ref<Engine::Transform> _freeContainer;
    Engine::Ref<Engine::Transform> _upgradeContainer;
    Engine::Ref<BaseUIAnimation> _freeAnimation;
    Engine::Ref<BaseUIAnimation> _upgradeAnimation;

    std::vector<Engine::Ref<AbilityLevelView>> _views;
    bool _needChangeLayer = true;
    Skills::AbilitiesDataManager* _dataManager = nullptr;
    std::shared_ptr<const Core::Configs::Abilities::AbilitiesConfig> _abilitiesConfig;
    int32_t _boughtAmount = 0;
    std::vector<Engine::ScopedSubscription> _clicks;
};

}  // namespace Geartide::UI::Upgrade
