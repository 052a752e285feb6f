#pragma once

#include "Engine/Core/Event.h"
#include "Engine/UI/PointerEvents.h"
#include "Engine/UI/Selectable.h"

namespace Engine {

// The UI package's push button: a click of the event system (press and release over it) raises
// onClick while it is interactable.
class UIButton final : public Selectable, public IPointerClickHandler {
    ENGINE_COMPONENT(UIButton)

public:
    UIButton() = default;
    // A copy has no listeners.
    UIButton(const UIButton& other) : Selectable(other) {}
    ~UIButton() override;

    Event<> onClick;

    void OnPointerClick(PointerEventData& eventData) override;
};

}  // namespace Engine
