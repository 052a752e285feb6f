#pragma once

#include <memory>

#include "Engine/Core/Event.h"
#include "Engine/Core/Ref.h"
#include "Scripts/Configs/Abilities/AbilitiesConfig.h"
#include "Scripts/UI/UIFlow/MessageBox.h"
#include "UIFlow/Contexts/IDataReceiver.h"

namespace Brannock::UI {
class BaseButton;
class Image;
}  // namespace Brannock::UI
namespace Engine {
class Sprite;
}

namespace Geartide {

class BaseUIAnimation;
class MultiText;

// What the new-ability message box shows (NewAbilityMessageBox::AbilityParam).
struct NewAbilityParam {
    Core::Configs::Abilities::AbilityInfo Info;
    std::shared_ptr<Engine::Sprite> Icon;
};

// Announces a skill just bought in the abilities tab: its title, description and icon, over the
// upgrade popup until the player closes it. Fields: those of the message box, _closeButton,
// _animation, _title, _description, _icon.
class NewAbilityMessageBox final : public MessageBox, public Brannock::UIFlow::IDataReceiver<NewAbilityParam> {
    ENGINE_COMPONENT(NewAbilityMessageBox)

public:
    using AbilityParam = NewAbilityParam;
    // The icon shows at its sprite's native size times this.
    static constexpr float IconScale = 1.9f;

    NewAbilityMessageBox() = default;
    // A copy has the template's parts and no data.
    NewAbilityMessageBox(const NewAbilityMessageBox& other);
    ~NewAbilityMessageBox() override;

    void SetData(AbilityParam data) override { _data = std::move(data); }

    MultiText* Title() const { return _title.Get(); }
    MultiText* Description() const { return _description.Get(); }
    Brannock::UI::Image* Icon() const { return _icon.Get(); }
    Brannock::UI::BaseButton* CloseButton() const { return _closeButton.Get(); }

    Engine::Task<void> OnCreate() override;
    void ReadFields(const nlohmann::json& fields, Engine::TemplateReader& reader) override;
    void RemapReferences(const Engine::ReferenceMap& map) override;

protected:
    Engine::Task<void> OnOpenStart() override;
    Engine::Task<void> PlayOpenAnimation() override;
    Engine::Task<void> PlayCloseAnimation() override;

private:
    void OnCloseButtonClicked() { Close(); }

    Engine::Ref<Brannock::UI::BaseButton> _closeButton;
    Engine::Ref<BaseUIAnimation> _animation;
    Engine::Ref<MultiText> _title;
    Engine::Ref<MultiText> _description;
    Engine::Ref<Brannock::UI::Image> _icon;
    AbilityParam _data;
    Engine::ScopedSubscription _closeClick;
};

}  // namespace Geartide
