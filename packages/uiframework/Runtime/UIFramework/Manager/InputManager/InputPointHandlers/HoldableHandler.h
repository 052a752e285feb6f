#pragma once

#include "Engine/Core/Ref.h"
#include "UIFramework/Interfaces/IHoldable.h"
#include "UIFramework/Manager/InputManager/InputPointHandlers/ITouchHandler.h"

namespace Brannock::UI {

// Holds its control from the down, through every press frame wherever the pointer is, to the up.
class HoldableHandler final : public ITouchHandler {
public:
    void OnDown(const InputData& input) override;
    void OnPress(const InputData& input) override;
    void OnUp(const InputData& input) override;
    void OnReset() override;

private:
    Engine::Ref<IHoldable> _control;
};

}  // namespace Brannock::UI
