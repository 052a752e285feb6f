#pragma once

#include "Engine/Core/Event.h"
#include "Engine/Core/Ref.h"
#include "ObjectPool/IPoolable.h"
#include "Scripts/Core/Stats/BonusStatConfig.h"
#include "UIFramework/Element/Element.h"

namespace Brannock::UI {
class BaseButton;
class Image;
}  // namespace Brannock::UI
namespace Engine {
class SceneObject;
}

namespace Geartide {
class MultiText;
class SkinConfig;
class SkinService;
}  // namespace Geartide

namespace Geartide::UI::Upgrade {

class SkinMaskHelper;

// One skin card of the skins tab, taken from the UI pool by rarity: the skin's 3D model seen
// through the card's own mask, its bonus, and marks for the skin in use, the selected card and a
// locked skin. Fields: _maskHelper, _skinContainer, _button, _imageMark, _imageBackgroundSelection,
// _imageSelected, _imageOverlayLocked, _imageLock, _containerBonus, _containerBonusOverlay,
// _containerBonusOverlayCurrent, _labelBonus.
class SkinPreviewElement final : public Brannock::UI::Element, public Brannock::ObjectPool::IReleasable {
    ENGINE_COMPONENT(SkinPreviewElement)

public:
    // With the card.
    Engine::Event<SkinPreviewElement*> Click;

    SkinPreviewElement() = default;
    // A copy has the template's parts, no skin and no listeners.
    SkinPreviewElement(const SkinPreviewElement& other);
    ~SkinPreviewElement() override;

    void Init(const SkinConfig& skinConfig, int index);
    void SetSkinView(Engine::SceneObject& skinGo);
    void SetIsLocked(bool isLocked);
    void SetBonus(const BonusStatConfig& bonus);
    void SetCurrent(bool isCurrent);
    void SetSelected(bool isSelected);

    const SkinConfig* Config() const { return _config; }
    Engine::SceneObject* SkinContainer() const { return _skinContainer.Get(); }
    Engine::SceneObject* SkinSceneNode() const { return _skinSceneNode.Get(); }
    SkinMaskHelper* MaskHelper() const { return _maskHelper.Get(); }
    Brannock::UI::BaseButton* Button() const { return _button.Get(); }
    bool IsLockShown() const;
    bool IsCurrentShown() const;
    bool IsSelectedShown() const;
    bool IsBonusShown() const;
    MultiText* LabelBonus() const { return _labelBonus.Get(); }

    void Awake() override;
    void OnReleased() override;

    void ReadFields(const nlohmann::json& fields, Engine::TemplateReader& reader) override;
    void RemapReferences(const Engine::ReferenceMap& map) override;

private:
    Engine::Ref<SkinMaskHelper> _maskHelper;
    Engine::Ref<Engine::SceneObject> _skinContainer;
    Engine::Ref<Brannock::UI::BaseButton> _button;
    Engine::Ref<Brannock::UI::Image> _imageMark;
    Engine::Ref<Brannock::UI::Image> _imageBackgroundSelection;
    Engine::Ref<Brannock::UI::Image> _imageSelected;
    Engine::Ref<Brannock::UI::Image> _imageOverlayLocked;
    Engine::Ref<Brannock::UI::Image> _imageLock;
    Engine::Ref<Engine::SceneObject> _containerBonus;
    Engine::Ref<Engine::SceneObject> _containerBonusOverlay;
    Engine::Ref<Engine::SceneObject> _containerBonusOverlayCurrent;
    Engine::Ref<MultiText> _labelBonus;
    Engine::Ref<Engine::SceneObject> _skinSceneNode;
    SkinService* _skinService = nullptr;
    const SkinConfig* _config = nullptr;
    Engine::ScopedSubscription _buttonClick;
};

}  // namespace Geartide::UI::Upgrade
