#pragma once

namespace Brannock::UI {

// When the input loop runs: once per GUI event, or once per frame.
enum class UpdateMethod { GuiEvents = 0, EveryFrame = 1 };

}  // namespace Brannock::UI
