/*
 * Swaps the previewed model and picks the one action container that fits the skin's state. SetSkin
 * is the main entry: it stores the config, replaces the model through SetSkinGo, and lets
 * SetSelection choose between in use, unlocked, locked, get and buy. Whichever case applies,
 * SetContainers sets all five containers together, so nothing of the previous skin's state stays
 * visible. Clicks on the three buttons come out as events carrying the id of the config stored
 * last.
 */
#include "Scripts/UI/Popup/Upgrade/SkinInfoPart.h"

#include "Engine/Animation/Animator.h"
#include "Engine/Core/Object.h"
#include "Engine/Rendering/MaterialField.h"
#include "Engine/Rendering/MeshRenderer.h"
#include "Engine/Scene/ReferenceMap.h"
#include "Engine/Scene/SceneObject.h"
#include "Engine/Scene/TemplateReader.h"
#include "FxManager/FxManager.h"
#include "FxManager/PoolableFx.h"
#include "Scripts/CurrencyExtensions.h"
#include "Scripts/Extensions/SceneObjectExtension.h"
#include "Scripts/Generated/SoundsNames.h"
#include "Scripts/Services/Services.h"
#include "Scripts/Skins/SkinConfig.h"
#include "Scripts/Skins/SkinService.h"
#include "Scripts/Sounds/AudiClipExtensions.h"
#include "Scripts/UI/Elements/MultiText.h"
#include "Scripts/UI/Popup/Upgrade/SkinPrice.h"
#include "UIFramework/Control/BaseButton.h"

namespace Geartide::UI::Upgrade {

// The model reference is left out on purpose: this class destroys the model it holds, so a copy
// sharing it would destroy the template's.
SkinInfoPart::SkinInfoPart(const SkinInfoPart& other)
    : Behaviour(other),
      _skinContainer(other._skinContainer),
      _labelDescription(other._labelDescription),
      _skinMaterial(other._skinMaterial),
      _buyButtonText(other._buyButtonText),
      _buttonSelect(other._buttonSelect),
      _buttonGet(other._buttonGet),
      _buyButton(other._buyButton),
      _containerSelect(other._containerSelect),
      _selectedContainer(other._selectedContainer),
      _lockedContainer(other._lockedContainer),
      _getContainer(other._getContainer),
      _skinPriceContainer(other._skinPriceContainer) {}

SkinInfoPart::~SkinInfoPart() = default;

SkinService* SkinInfoPart::Skins() {
    // The service is looked up on first use and then kept; while none is found, each call looks
    // again.
    if (!_skinService) _skinService = Tools::Services::FindService<SkinService>();
    return _skinService;
}

void SkinInfoPart::Awake() {
    Behaviour::Awake();
    // Dropping earlier subscriptions keeps one click from raising its event twice if Awake runs
    // again.
    _clicks.clear();
    // The event is captured by reference, which holds after Awake returns because it is a member
    // of this object. The config is read at click time, so the id is that of the skin shown then,
    // and clicks before the first SetSkin raise nothing.
    const auto raise = [this](Brannock::UI::BaseButton* button, Engine::Event<const std::string&>& event) {
        if (!button) return;
        _clicks.push_back(button->Click.Subscribe([this, &event] {
            if (_config) event.Raise(_config->SkinId());
        }));
    };
    raise(_buttonSelect.Get(), Click);
    raise(_buttonGet.Get(), GetClicked);
    raise(_buyButton.Get(), BuyClicked);
}

void SkinInfoPart::SetSkin(const SkinConfig& config, Engine::SceneObject* skinGo,
                           std::shared_ptr<Engine::AnimatorController> animationController, bool animated) {
    // Only the address is kept, so the config must outlive its use here, including later button
    // clicks.
    _config = &config;
    SetSkinGo(skinGo, std::move(animationController), animated);
    SetDescription(config.Description());
    // Runs after SetDescription because it has the last word on the text: a skin in use or
    // unlocked ends up with an empty description.
    SetSelection(config);
}

void SkinInfoPart::SetSkinGo(Engine::SceneObject* skinGo, std::shared_ptr<Engine::AnimatorController> animationController,
                             bool animated) {
    Engine::SceneObject* container = _skinContainer.Get();
    if (animated) {
        if (Extensions::AudiClipExtensions::Instance()) Extensions::AudiClipExtensions::PlaySound(Brannock::UI_Skin_Change);
        if (container)
            if (PoolableFx* effect = FxManager::Get(ChangeEffect, container->GetTransform())) {
                effect->AutoRelease = true;
                effect->Play();
            }
    }
    // This part owns the model it shows. The old one is destroyed before the new one is stored, so
    // skinGo must not be the model already held. A null skinGo leaves the preview empty.
    if (Engine::SceneObject* previous = _skinGo.Get()) Engine::Object::Destroy(previous);
    _skinGo = skinGo;
    if (!skinGo) return;
    if (container) SceneObjectExtension::SetupToParent(*skinGo, *container);
    auto* animator = skinGo->GetComponentInChildren<Engine::Animator>(true);
    if (animator) animator->SetRuntimeAnimatorController(std::move(animationController));
    // Without a configured material the renderers keep the ones the model came with.
    if (_skinMaterial)
        for (auto* renderer : skinGo->GetComponentsInChildren<Engine::MeshRenderer>(true)) renderer->SetSharedMaterial(_skinMaterial);
    // The idle state is started only if a controller is in place, as a null one may have been
    // passed in.
    if (animator && animator->RuntimeAnimatorController()) animator->Play(IdleState);
}

void SkinInfoPart::SetDescription(const std::string& description) {
    if (auto* label = _labelDescription.Get()) label->SetValue(description);
}

void SkinInfoPart::SetSelection(const SkinConfig& config) {
    SkinService* skins = Skins();
    // The skin in use is tested before the unlocked ones, since it can be unlocked too and would
    // then offer to be put on again. Without a skin service both tests fail, the conditions are
    // empty and the skin shows as locked.
    if (skins && skins->SkinId() == config.SkinId()) {
        SetDescription("");
        SetSelected();
    } else if (skins && skins->IsSkinUnlocked(config.SkinId())) {
        SetDescription("");
        SetContainers(false, true, false, false, false);
    } else {
        SetDescription(config.Description());
        // Gives the reference below something to bind to when there is no service, so it has to
        // live as long as that reference.
        const std::vector<Triggers::TriggerEventParams> none;
        const auto& conditions = skins ? skins->GetTriggerConfig(config.SkinId()) : none;
        if (conditions.empty())
            SetContainers(false, false, true, false, false);
        else
            SetSkinUnlockType(conditions);
    }
}

// The flags follow the order selected, select, locked, get, buy: false, true, false, false, false
// shows just the select container. Containers that aren't set are skipped.
void SkinInfoPart::SetContainers(bool selected, bool select, bool locked, bool get, bool buy) {
    const auto set = [](Engine::SceneObject* container, bool active) {
        if (container) container->SetActive(active);
    };
    set(_selectedContainer.Get(), selected);
    set(_containerSelect.Get(), select);
    set(_lockedContainer.Get(), locked);
    set(_getContainer.Get(), get);
    set(_skinPriceContainer.Get(), buy);
}

void SkinInfoPart::SetSkinUnlockType(const std::vector<Triggers::TriggerEventParams>& triggerParams) {
    if (triggerParams.empty()) return;
    // Only the first condition counts: with Purchased first and another event second, the get
    // container is shown and the second is ignored. Any other first event is treated as a price.
    const Triggers::TriggerEventParams& first = triggerParams.front();
    if (first.EventType == PurchasedEvent) {
        SetContainers(false, false, false, true, false);
        return;
    }
    SetSkinPrice(first);
    SetContainers(false, false, false, false, true);
}

void SkinInfoPart::SetSkinPrice(const Triggers::TriggerEventParams& triggerParam) {
    // Param1 serves as the sprite name, so a condition whose Param1 is Gems gives the Gems sprite
    // at 85% size, followed by the formatted amount.
    const int32_t amount = SkinPriceAmount(triggerParam);
    if (auto* text = _buyButtonText.Get())
        text->SetValue("<size=85%><sprite name=" + triggerParam.Param1 + "></size> " +
                       CurrencyExtensions::GetCurrencyAmountDisplayText(amount));
}

void SkinInfoPart::SetSelected() { SetContainers(true, false, false, false, false); }

// Removes the model only; the config, texts and containers stay as they were. A second call finds
// no model and does nothing.
void SkinInfoPart::Clear() {
    if (Engine::SceneObject* model = _skinGo.Get()) Engine::Object::Destroy(model);
    _skinGo = nullptr;
}

std::string SkinInfoPart::ShownContainer() const {
    const std::pair<const Engine::Ref<Engine::SceneObject>*, const char*> containers[] = {
        {&_selectedContainer, "selected"}, {&_containerSelect, "select"}, {&_lockedContainer, "locked"},
        {&_getContainer, "get"},           {&_skinPriceContainer, "buy"}};
    std::string shown;
    // Names are joined with commas, so if get and buy were both active the result would be
    // "get,buy", which makes a broken one-container rule visible.
    for (const auto& [container, name] : containers)
        if (container->Get() && container->Get()->ActiveSelf()) shown += shown.empty() ? name : std::string(",") + name;
    return shown;
}

void SkinInfoPart::ReadFields(const nlohmann::json& fields, Engine::TemplateReader& reader) {
    Behaviour::ReadFields(fields, reader);
    reader.ReadRef(fields, "_skinContainer", _skinContainer);
    reader.ReadRef(fields, "_labelDescription", _labelDescription);
    Engine::ReadMaterialField(fields, "_skinMaterial", reader, _skinMaterial);
    reader.ReadRef(fields, "_buyButtonText", _buyButtonText);
    reader.ReadRef(fields, "_buttonSelect", _buttonSelect);
    reader.ReadRef(fields, "_buttonGet", _buttonGet);
    reader.ReadRef(fields, "_buyButton", _buyButton);
    reader.ReadRef(fields, "_containerSelect", _containerSelect);
    reader.ReadRef(fields, "_selectedContainer", _selectedContainer);
    reader.ReadRef(fields, "_lockedContainer", _lockedContainer);
    reader.ReadRef(fields, "_getContainer", _getContainer);
    reader.ReadRef(fields, "_skinPriceContainer", _skinPriceContainer);
}

void SkinInfoPart::RemapReferences(const Engine::ReferenceMap& map) {
    Behaviour::RemapReferences(map);
    // The material is absent here because it is a shared asset and not a reference into the scene.
    // A new reference field has to be added here, in ReadFields and in the copy constructor.
    map.Remap(_skinContainer, _labelDescription, _buyButtonText, _buttonSelect, _buttonGet, _buyButton, _containerSelect,
              _selectedContainer, _lockedContainer, _getContainer, _skinPriceContainer);
}

}  // namespace Geartide::UI::Upgrade
