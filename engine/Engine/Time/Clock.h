#pragma once

#include <cstdint>

#include "Engine/Time/DateTime.h"

namespace Engine {

// The wall clock: UTC now and local now. Reads the machine's clock unless frozen, in which case
// it only moves when set or advanced (tests, and the host when it runs faster than real time).
class Clock {
public:
    static DateTime UtcNow();
    static DateTime Now();  // local time, kind Local
    static DateTime Today() { return Now().Date(); }
    static int64_t UnixSeconds() { return UtcNow().ToUnixSeconds(); }
    static int64_t UnixMilliseconds() { return UtcNow().ToUnixMilliseconds(); }

    // The local zone as a fixed offset from UTC; the machine's zone until set.
    static TimeSpan LocalOffset();
    static void SetLocalOffset(TimeSpan offset);
    static void UseMachineZone();

    static DateTime ToLocal(DateTime utc);
    static DateTime ToUtc(DateTime local);

    // Freezes the clock at the given UTC moment.
    static void SetUtcNow(DateTime utc);
    static void Advance(TimeSpan span);
    static bool IsFrozen();
    // Back to the machine's clock.
    static void Unfreeze();

private:
    static inline bool s_frozen = false;
    static inline int64_t s_frozenTicks = 0;
    static inline bool s_fixedZone = false;
    static inline int64_t s_offsetTicks = 0;
};

}  // namespace Engine
