/*
 * Raises a button's click events, from the one-shot handlers to the event shared by all buttons,
 * and toggles its object.
 */
#include "UIFramework/Control/BaseButton.h"

#include "Engine/Scene/SceneObject.h"

namespace Brannock::UI {

BaseButton::~BaseButton() = default;

void BaseButton::OnClick() {
    ClickOnce.Raise();
    ClickOnce.Clear();
    Click.Raise();
    StaticClick.Raise(this);
}

void BaseButton::SetVisible(bool isVisible) { GetSceneObject()->SetActive(isVisible); }

}  // namespace Brannock::UI
