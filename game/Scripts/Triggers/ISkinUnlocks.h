#pragma once

#include <string>

#include "Engine/Core/Event.h"

namespace Geartide::Triggers {

// The skins granted by unlock conditions, as the service that owns those conditions answers
// them; the skin service makes each of them owned.
class ISkinUnlocks {
public:
    virtual ~ISkinUnlocks() = default;
    // Raised with a skin id when a skin is granted during play.
    virtual Engine::Event<const std::string&>& SkinUnlocked() = 0;
    // Whether the skin has been granted, now or at an earlier start.
    virtual bool IsSkinUnlocked(const std::string& skinId) = 0;
};

}  // namespace Geartide::Triggers
