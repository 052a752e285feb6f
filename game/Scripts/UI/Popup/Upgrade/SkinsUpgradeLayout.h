#pragma once

#include <memory>
#include <string>
#include <vector>

#include "Engine/Core/Event.h"
#include "Engine/Core/Ref.h"
#include "Scripts/Core/Markers/Navigation/GetNavigationController.h"
#include "Scripts/UI/Popup/Upgrade/BaseUpgradeLayout.h"

namespace Engine {
class RectTransform;
}

namespace Geartide {
class LoadService;
class SkinConfig;
class SkinService;
}  // namespace Geartide

namespace Geartide::UI::Upgrade {

class SkinInfoPart;
class SkinPreviewElement;

// The skins tab: a card for every enabled skin (unlocked ones first) and a large preview of the
// selected one, from which it is put on, got in the shop or bought. Putting a skin on swaps the
// player's skin bonus. Fields: _skinsContainer, _skinInfoPart.
class SkinsUpgradeLayout final : public BaseUpgradeLayout {
    ENGINE_COMPONENT(SkinsUpgradeLayout)

public:
    SkinsUpgradeLayout() = default;
    // A copy has the template's parts, no cards and no listeners.
    SkinsUpgradeLayout(const SkinsUpgradeLayout& other);
    ~SkinsUpgradeLayout() override;

    bool NeedChangeTobBarLayer() const override { return true; }
    Engine::Task<void> Preload() override;
    Engine::Task<void> Init() override;
    void Clear() override;

    void OnClick(SkinPreviewElement* skinElement);
    void SetSelectedElement(SkinPreviewElement& view, bool animated);
    // Puts the skin on.
    void SelectedElement(const std::string& skinId);
    void SetCurrentElement(SkinPreviewElement& view);
    void OnSkinSelectClick(const std::string& skinId);
    void OnGetSkiClicked(const std::string& skinId);
    void SkinInfoPartOnBuyClicked(const std::string& skinId);

    SkinInfoPart* InfoPart() const { return _skinInfoPart.Get(); }
    std::vector<SkinPreviewElement*> PreviewElements() const;
    SkinPreviewElement* SelectedCard() const { return _selectedElement.Get(); }
    SkinPreviewElement* CurrentCard() const { return _currentElement.Get(); }
    const std::vector<const SkinConfig*>& SkinsList() const { return _skinsList; }

    void Awake() override;
    void ReadFields(const nlohmann::json& fields, Engine::TemplateReader& reader) override;
    void RemapReferences(const Engine::ReferenceMap& map) override;

private:
    SkinPreviewElement* CardOf(const std::string& skinId) const;

    Engine::Ref<Engine::RectTransform> _skinsContainer;
    Engine::Ref<SkinInfoPart> _skinInfoPart;
    SkinService* _skinService = nullptr;
    LoadService* _loadingService = nullptr;
    std::vector<Engine::Ref<SkinPreviewElement>> _previewElements;
    std::vector<const SkinConfig*> _skinsList;
    Engine::Ref<SkinPreviewElement> _selectedElement;
    Engine::Ref<SkinPreviewElement> _currentElement;
    GetNavigationController _getNavigationController;
    std::vector<Engine::ScopedSubscription> _subscriptions;
    std::vector<Engine::ScopedSubscription> _cardClicks;
};

}  // namespace Geartide::UI::Upgrade
