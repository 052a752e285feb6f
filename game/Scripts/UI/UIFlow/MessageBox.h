#pragma once

#include "Engine/Core/Ref.h"
#include "Scripts/UI/UIFlow/Window.h"
#include "UIFlow/Views/BaseMessageBox.h"

namespace Engine {
class Transform;
}

namespace Geartide {

// The base of the game's message boxes: the content pops in from scale 0 and shrinks back out.
// Field: _container (the content's root).
class MessageBox : public Window<Brannock::UIFlow::BaseMessageBox, MessageBox> {
public:
    static constexpr float ScaleDuration = 0.3f;

    ~MessageBox() override;

    Engine::Transform* Container() const { return _container.Get(); }

    Engine::Task<void> OnPrepare() override;

    void ReadFields(const nlohmann::json& fields, Engine::TemplateReader& reader) override;
    void RemapReferences(const Engine::ReferenceMap& map) override;

protected:
    MessageBox() = default;
    MessageBox(const MessageBox& other) : Window(other), _container(other._container) {}

    Engine::Task<void> OnShowStart() override;
    Engine::Task<void> OnShowComplete() override;
    Engine::Task<void> PlayOpenAnimation() override;
    Engine::Task<void> OnHideStart() override;
    Engine::Task<void> OnHideComplete() override;
    Engine::Task<void> PlayCloseAnimation() override;

private:
    Engine::Ref<Engine::Transform> _container;
};

}  // namespace Geartide
