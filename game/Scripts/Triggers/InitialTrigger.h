#pragma once

#include "Scripts/Triggers/BaseTrigger.h"

namespace Geartide::Triggers {

// The start of the graph: fires on its first check.
class InitialTrigger final : public BaseTrigger {
public:
    void CheckIfTriggered() override { Trigger(); }
};

}  // namespace Geartide::Triggers
