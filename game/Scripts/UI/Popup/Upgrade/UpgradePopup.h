#pragma once

#include <optional>
#include <vector>

#include "Engine/Core/Event.h"
#include "Engine/Core/Ref.h"
#include "Scripts/UI/UIFlow/IPausingPopup.h"
#include "Scripts/UI/UIFlow/Popup.h"
#include "UIFlow/Contexts/IDataReceiver.h"

namespace Geartide {
class MainTopBar;
}

namespace Geartide::UI::Upgrade {

class BaseUpgradeLayout;
class TabButtonElement;

// What the upgrade popup opens with (UpgradePopup::Data). A new record asks for the skins tab;
// every caller sets it to false.
struct UpgradePopupData {
    bool IsSkinCategory = true;
};

// Where experience tokens buy ability levels and skins are chosen or bought: two tabs, each with
// its layout. While it is open the top bar stands on the popup layer and the world is paused.
// Fields: those of the popup, _skinsButton, _abilitiesButton, _skinsLayout, _abilitiesLayout.
class UpgradePopup final : public Popup, public IPausingPopup, public Brannock::UIFlow::IDataReceiver<UpgradePopupData> {
    ENGINE_COMPONENT(UpgradePopup)

public:
    // Opened without data, the popup shows the abilities tab.
    using Data = UpgradePopupData;

    UpgradePopup() = default;
    // A copy has the template's tabs and layouts, and nothing of an opening.
    UpgradePopup(const UpgradePopup& other);
    ~UpgradePopup() override;

    void SetData(Data data) override { _data = data; }

    BaseUpgradeLayout* CurrentLayout() const { return _currentLayout.Get(); }
    TabButtonElement* AbilitiesButton() const { return _abilitiesButton.Get(); }
    TabButtonElement* SkinsButton() const { return _skinsButton.Get(); }
    BaseUpgradeLayout* SkinsLayout() const { return _skinsLayout.Get(); }
    BaseUpgradeLayout* AbilitiesLayout() const { return _abilitiesLayout.Get(); }

    Engine::Task<void> OnCreate() override;
    void ReadFields(const nlohmann::json& fields, Engine::TemplateReader& reader) override;
    void RemapReferences(const Engine::ReferenceMap& map) override;

protected:
    Engine::Task<void> OnOpenStart() override;
    Engine::Task<void> PlayOpenAnimation() override;
    Engine::Task<void> OnHideStart() override;
    Engine::Task<void> OnCloseComplete() override;

private:
    void SetTabButton(bool isSkinsTab);
    BaseUpgradeLayout* GetTargetLayout(bool isSkins) const;
    Engine::Task<void> ChangeLayout(BaseUpgradeLayout* targetLayout);
    void OnSkinsButtonClick();
    void OnAbilitiesButtonClick();

    Engine::Ref<TabButtonElement> _skinsButton;
    Engine::Ref<TabButtonElement> _abilitiesButton;
    Engine::Ref<BaseUpgradeLayout> _skinsLayout;
    Engine::Ref<BaseUpgradeLayout> _abilitiesLayout;
    std::optional<Data> _data;
    Engine::Ref<MainTopBar> _topBar;
    Engine::Ref<BaseUpgradeLayout> _currentLayout;
    std::vector<Engine::ScopedSubscription> _clicks;
};

}  // namespace Geartide::UI::Upgrade
