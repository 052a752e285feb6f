#pragma once

#include <vector>

#include "Engine/Core/Ref.h"
#include "UIFramework/Interfaces/IHoverable.h"
#include "UIFramework/Models/RawHoverInputData.h"

namespace Brannock::UI {

// Hover and wheel for the mouse: scrollables under the pointer get the wheel every mouse frame;
// hoverables get enter once, over every frame, and exit in the first frame they are not hit.
class InputHoverHandler {
public:
    void Process(const RawHoverInputData& raw);
    // Forgets the hovered controls without telling them.
    void Clear() { _hoverableHandlers.clear(); }

    std::size_t HoveredCount() const { return _hoverableHandlers.size(); }

private:
    std::vector<Engine::Ref<IHoverable>> _hoverableHandlers;
    std::vector<Engine::Ref<IHoverable>> _snapshot;
};

}  // namespace Brannock::UI
