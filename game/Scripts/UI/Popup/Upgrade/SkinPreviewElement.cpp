/*
 * Takes one skin card through a pooled life: Awake hooks up the button, SetSkinView brings in the
 * model, Init fills the card from a config, and OnReleased strips it for the next use. Lock,
 * current and selected have no fields of their own; they exist only as active flags on the scene
 * objects, which the setters write and the Shown getters read back. A part whose reference is
 * empty is skipped, so a template may leave parts out.
 */
#include "Scripts/UI/Popup/Upgrade/SkinPreviewElement.h"

#include "Engine/Core/Object.h"
#include "Engine/Scene/ReferenceMap.h"
#include "Engine/Scene/SceneObject.h"
#include "Engine/Scene/TemplateReader.h"
#include "Scripts/Extensions/SceneObjectExtension.h"
#include "Scripts/Services/Services.h"
#include "Scripts/Skins/SkinConfig.h"
#include "Scripts/Skins/SkinService.h"
#include "Scripts/UI/Elements/MultiText.h"
#include "Scripts/UI/Popup/Upgrade/SkinMaskHelper.h"
#include "UIFramework/Control/BaseButton.h"
#include "UIFramework/Element/Image.h"

namespace Geartide::UI::Upgrade {

namespace {

void SetActive(Engine::Component* component, bool active) {
    if (component) component->GetSceneObject()->SetActive(active);
}
void SetActive(Engine::SceneObject* object, bool active) {
    if (object) object->SetActive(active);
}
// A missing component counts as not shown.
bool Shown(const Engine::Component* component) { return component && component->GetSceneObject()->ActiveSelf(); }

}  // namespace

// The model, the config and the subscriptions are left out on purpose: with a copied
// _skinSceneNode, two cards would destroy the same model in OnReleased. A new template field must
// be added here, in ReadFields and, if it is a Ref, in RemapReferences.
SkinPreviewElement::SkinPreviewElement(const SkinPreviewElement& other)
    : Element(other),
      _maskHelper(other._maskHelper),
      _skinContainer(other._skinContainer),
      _button(other._button),
      _imageMark(other._imageMark),
      _imageBackgroundSelection(other._imageBackgroundSelection),
      _imageSelected(other._imageSelected),
      _imageOverlayLocked(other._imageOverlayLocked),
      _imageLock(other._imageLock),
      _containerBonus(other._containerBonus),
      _containerBonusOverlay(other._containerBonusOverlay),
      _containerBonusOverlayCurrent(other._containerBonusOverlayCurrent),
      _labelBonus(other._labelBonus) {}

SkinPreviewElement::~SkinPreviewElement() = default;

void SkinPreviewElement::Awake() {
    Element::Awake();
    // Turns the button's plain click into one that carries the card. This subscription is not
    // dropped in OnReleased, so a reused card still responds without another Awake.
    if (auto* button = _button.Get()) _buttonClick = button->Click.Subscribe([this] { Click.Raise(this); });
}

// Call it after SetSkinView, since the materials are assigned to what is under the container now.
// Without a skin service the card shows as unlocked.
void SkinPreviewElement::Init(const SkinConfig& skinConfig, int index) {
    _skinService = Tools::Services::FindService<SkinService>();
    if (auto* helper = _maskHelper.Get()) helper->SetupMaterials(index);
    SetIsLocked(_skinService && !_skinService->IsSkinUnlocked(skinConfig.SkinId()));
    SetBonus(skinConfig.Bonus());
    // Only the address is kept, so the config must outlive the card's use, up to OnReleased.
    _config = &skinConfig;
}

// The card takes over the model here: it remembers it even when there is no container, and
// OnReleased destroys it.
void SkinPreviewElement::SetSkinView(Engine::SceneObject& skinGo) {
    if (Engine::SceneObject* container = _skinContainer.Get()) SceneObjectExtension::SetupToParent(skinGo, *container);
    _skinSceneNode = &skinGo;
}

void SkinPreviewElement::SetIsLocked(bool isLocked) {
    SetActive(_imageOverlayLocked.Get(), isLocked);
    SetActive(_imageLock.Get(), isLocked);
}

void SkinPreviewElement::SetBonus(const BonusStatConfig& bonus) {
    // A bonus without a stat type hides the whole container; the label is written either way, but
    // belongs to a bonus that is not shown.
    SetActive(_containerBonus.Get(), bonus.GetStatType() != StatType::None);
    if (auto* label = _labelBonus.Get()) label->SetValue(bonus.GetIncreaseLabel());
}

// Exactly one of the two bonus overlays is switched on: for the current skin the mark, the
// background and the "current" overlay are on and the ordinary overlay is off, and for other skins
// the reverse.
void SkinPreviewElement::SetCurrent(bool isCurrent) {
    SetActive(_imageMark.Get(), isCurrent);
    SetActive(_imageBackgroundSelection.Get(), isCurrent);
    SetActive(_containerBonusOverlay.Get(), !isCurrent);
    SetActive(_containerBonusOverlayCurrent.Get(), isCurrent);
}

void SkinPreviewElement::SetSelected(bool isSelected) { SetActive(_imageSelected.Get(), isSelected); }

bool SkinPreviewElement::IsLockShown() const { return Shown(_imageLock.Get()); }
bool SkinPreviewElement::IsCurrentShown() const { return Shown(_imageMark.Get()); }
bool SkinPreviewElement::IsSelectedShown() const { return Shown(_imageSelected.Get()); }
bool SkinPreviewElement::IsBonusShown() const { return _containerBonus && _containerBonus->ActiveSelf(); }

// Undoes Init and SetSkinView but leaves the mark, selection and lock flags as they were, so the
// next user has to set them again.
void SkinPreviewElement::OnReleased() {
    if (auto* helper = _maskHelper.Get()) helper->Clear();
    if (Engine::SceneObject* model = _skinSceneNode.Get()) Engine::Object::Destroy(model);
    _skinSceneNode = nullptr;
    // From here Config() is null, which is how a lookup by skin id passes over a released card.
    _config = nullptr;
    // Drops outside listeners, so the next user of the card does not trigger handlers of the last
    // one.
    Click.Clear();
}

void SkinPreviewElement::ReadFields(const nlohmann::json& fields, Engine::TemplateReader& reader) {
    Element::ReadFields(fields, reader);
    reader.ReadRef(fields, "_maskHelper", _maskHelper);
    reader.ReadRef(fields, "_skinContainer", _skinContainer);
    reader.ReadRef(fields, "_button", _button);
    reader.ReadRef(fields, "_imageMark", _imageMark);
    reader.ReadRef(fields, "_imageBackgroundSelection", _imageBackgroundSelection);
    reader.ReadRef(fields, "_imageSelected", _imageSelected);
    reader.ReadRef(fields, "_imageOverlayLocked", _imageOverlayLocked);
    reader.ReadRef(fields, "_imageLock", _imageLock);
    reader.ReadRef(fields, "_containerBonus", _containerBonus);
    reader.ReadRef(fields, "_containerBonusOverlay", _containerBonusOverlay);
    reader.ReadRef(fields, "_containerBonusOverlayCurrent", _containerBonusOverlayCurrent);
    reader.ReadRef(fields, "_labelBonus", _labelBonus);
}

void SkinPreviewElement::RemapReferences(const Engine::ReferenceMap& map) {
    Element::RemapReferences(map);
    // _skinSceneNode is absent because it is set at run time and is not part of the template.
    map.Remap(_maskHelper, _skinContainer, _button, _imageMark, _imageBackgroundSelection, _imageSelected,
              _imageOverlayLocked, _imageLock, _containerBonus, _containerBonusOverlay, _containerBonusOverlayCurrent,
              _labelBonus);
}

}  // namespace Geartide::UI::Upgrade
