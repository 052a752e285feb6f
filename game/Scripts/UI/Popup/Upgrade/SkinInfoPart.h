#pragma once

#include <memory>
#include <string>
#include <vector>

#include "Engine/Core/Event.h"
#include "Engine/Core/Ref.h"
#include "Engine/Rendering/Material.h"
#include "Engine/Scene/Behaviour.h"
#include "Scripts/Triggers/TriggerEventParams.h"

namespace Brannock::UI {
class BaseButton;
}
namespace Engine {
class AnimatorController;
class SceneObject;
}  // namespace Engine

namespace Geartide {
class MultiText;
class SkinConfig;
class SkinService;
}  // namespace Geartide

namespace Geartide::UI::Upgrade {

// The skins tab's large preview: the selected skin's model, its description and the one action
// its state allows (in use, put on, get it in the shop, buy it, or locked). Fields: _skinContainer,
// _labelDescription, _skinMaterial, _buyButtonText, _buttonSelect, _buttonGet, _buyButton,
// _containerSelect, _selectedContainer, _lockedContainer, _getContainer, _skinPriceContainer.
class SkinInfoPart final : public Engine::Behaviour {
    ENGINE_COMPONENT(SkinInfoPart)

public:
    static constexpr const char* ChangeEffect = "CharacterSelectVfx";
    static constexpr const char* PurchasedEvent = "Purchased";
    static constexpr const char* IdleState = "Idle";

    // With the shown skin's id: put it on, get it, buy it.
    Engine::Event<const std::string&> Click;
    Engine::Event<const std::string&> GetClicked;
    Engine::Event<const std::string&> BuyClicked;

    SkinInfoPart() = default;
    // A copy has the template's parts, no model and no listeners.
    SkinInfoPart(const SkinInfoPart& other);
    ~SkinInfoPart() override;

    void SetSkin(const SkinConfig& config, Engine::SceneObject* skinGo,
                 std::shared_ptr<Engine::AnimatorController> animationController, bool animated);
    void SetSkinGo(Engine::SceneObject* skinGo, std::shared_ptr<Engine::AnimatorController> animationController,
                   bool animated);
    void SetDescription(const std::string& description);
    void SetSelection(const SkinConfig& config);
    void SetContainers(bool selected, bool select, bool locked, bool get, bool buy);
    void SetSkinUnlockType(const std::vector<Triggers::TriggerEventParams>& triggerParams);
    void SetSkinPrice(const Triggers::TriggerEventParams& triggerParam);
    void SetSelected();
    void Clear();

    const SkinConfig* Config() const { return _config; }
    Engine::SceneObject* SkinGo() const { return _skinGo.Get(); }
    MultiText* LabelDescription() const { return _labelDescription.Get(); }
    MultiText* BuyButtonText() const { return _buyButtonText.Get(); }
    Brannock::UI::BaseButton* ButtonSelect() const { return _buttonSelect.Get(); }
    Brannock::UI::BaseButton* ButtonGet() const { return _buttonGet.Get(); }
    Brannock::UI::BaseButton* BuyButton() const { return _buyButton.Get(); }
    // The name of the one action container shown: "selected", "select", "locked", "get", "buy"
    // (empty when none is).
    std::string ShownContainer() const;

    void Awake() override;
    void ReadFields(const nlohmann::json& fields, Engine::TemplateReader& reader) override;
    void RemapReferences(const Engine::ReferenceMap& map) override;

private:
    SkinService* Skins();

    Engine::Ref<Engine::SceneObject> _skinContainer;
    Engine::Ref<MultiText> _labelDescription;
    std::shared_ptr<Engine::Material> _skinMaterial;
    Engine::Ref<MultiText> _buyButtonText;
    Engine::Ref<Brannock::UI::BaseButton> _buttonSelect;
    Engine::Ref<Brannock::UI::BaseButton> _buttonGet;
    Engine::Ref<Brannock::UI::BaseButton> _buyButton;
    Engine::Ref<Engine::SceneObject> _containerSelect;
    Engine::Ref<Engine::SceneObject> _selectedContainer;
    Engine::Ref<Engine::SceneObject> _lockedContainer;
    Engine::Ref<Engine::SceneObject> _getContainer;
    Engine::Ref<Engine::SceneObject> _skinPriceContainer;
    Engine::Ref<Engine::SceneObject> _skinGo;
    SkinService* _skinService = nullptr;
    const SkinConfig* _config = nullptr;
    std::vector<Engine::ScopedSubscription> _clicks;
};

}  // namespace Geartide::UI::Upgrade
