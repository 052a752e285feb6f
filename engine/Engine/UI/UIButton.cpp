/*
 * Raises onClick for a left click, provided the button is active, enabled and interactable at that
 * moment.
 */
#include "Engine/UI/UIButton.h"

namespace Engine {

UIButton::~UIButton() = default;

void UIButton::OnPointerClick(PointerEventData& eventData) {
    if (eventData.button != PointerEventData::InputButton::Left || !IsActiveAndEnabled() || !IsInteractable()) return;
    onClick.Raise();
}

}  // namespace Engine
