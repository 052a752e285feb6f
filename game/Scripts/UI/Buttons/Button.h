#pragma once

#include "UIFramework/Control/BaseButton.h"

namespace Geartide::UI::Buttons {

// The plain button of the game's templates.
class Button : public Brannock::UI::BaseButton {
    ENGINE_COMPONENT(Button)

public:
    Button() = default;
    Button(const Button& other) = default;
    ~Button() override;
};

}  // namespace Geartide::UI::Buttons
