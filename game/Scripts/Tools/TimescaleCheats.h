#pragma once

#include "Scripts/Tools/CheatOptions.h"

namespace Geartide::Tools {

// The engine's global time scale.
class TimescaleCheats : public CheatOptions {
public:
    TimescaleCheats();

    float TimeScale() const;
    // Only a value above 0 is taken.
    void SetTimeScale(float value);
    void FastTimeScale() { SetTimeScale(20); }
    void SlowTimeScale() { SetTimeScale(0.5f); }
    void ResetTimeScale() { SetTimeScale(1); }
};

}  // namespace Geartide::Tools
