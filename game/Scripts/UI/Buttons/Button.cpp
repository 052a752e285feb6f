/*
 * Defines only the destructor; the button's behaviour is inherited from BaseButton.
 */
#include "Scripts/UI/Buttons/Button.h"

namespace Geartide::UI::Buttons {

Button::~Button() = default;

}  // namespace Geartide::UI::Buttons
