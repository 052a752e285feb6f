#pragma once

#include <glm/vec3.hpp>

#include "Engine/Core/Ref.h"
#include "UIFramework/Interfaces/IClickable.h"
#include "UIFramework/Manager/InputManager/InputPointHandlers/ITouchHandler.h"

namespace Brannock::UI {

// Clicks its control when the touch ends over it, the control has not moved more than half a
// world unit on either axis since the down, and the up came in a later input frame (or in the
// same one when the UI settings allow one-frame clicks).
class ClickableHandler final : public ITouchHandler {
public:
    static constexpr float HorizontalDragDetectionOffset = 0.5f;
    static constexpr float VerticalDragDetectionOffset = 0.5f;

    void OnDown(const InputData& input) override;
    void OnPress(const InputData& input) override;
    void OnUp(const InputData& input) override;
    void OnReset() override;

    bool IsTouchDragged() const { return _isHorizontalTouchDragged || _isVerticalTouchDragged; }

private:
    Engine::Ref<IClickable> _control;
    glm::vec3 _positionOnDown{0, 0, 0};
    bool _isHorizontalTouchDragged = false;
    bool _isVerticalTouchDragged = false;
    int32_t _frame = 0;
};

}  // namespace Brannock::UI
