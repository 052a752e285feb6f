#pragma once

namespace Geartide::Core::Offers {

// The countdown of one timed phase, advanced by its owner on world time.
struct TimerData {
    // Seconds counted so far.
    float CurrentTime = 0;
    // The phase's length in seconds.
    float TargetTime = 0;

    bool IsOver() const { return CurrentTime >= TargetTime; }
    float TimeLeft() const { return TargetTime - CurrentTime; }
};

}  // namespace Geartide::Core::Offers
