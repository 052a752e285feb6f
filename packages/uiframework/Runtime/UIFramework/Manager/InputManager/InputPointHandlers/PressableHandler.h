#pragma once

#include "Engine/Core/Ref.h"
#include "UIFramework/Interfaces/IPressable.h"
#include "UIFramework/Manager/InputManager/InputPointHandlers/ITouchHandler.h"

namespace Brannock::UI {

// Shows its control pressed while the pointer is over it: up when the pointer leaves, down again
// when it comes back, up at the end.
class PressableHandler final : public ITouchHandler {
public:
    void OnDown(const InputData& input) override;
    void OnPress(const InputData& input) override;
    void OnUp(const InputData& input) override;
    void OnReset() override;

private:
    Engine::Ref<IPressable> _control;
    Engine::Ref<IPressable> _currentControl;
};

}  // namespace Brannock::UI
