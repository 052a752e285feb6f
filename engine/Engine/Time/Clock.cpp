/*
 * Supplies UTC and local time from shared static state: a freeze flag with its ticks and a
 * fixed-zone flag with its offset. Now passes UtcNow through ToLocal, so a frozen clock or a fixed
 * offset shows in local time too. The two settings are independent: Unfreeze leaves the zone
 * alone, and UseMachineZone leaves the freeze alone.
 */
#include "Engine/Time/Clock.h"

#include <chrono>
#include <ctime>

namespace Engine {

DateTime Clock::UtcNow() {
    if (s_frozen) return DateTime(s_frozenTicks, DateTimeKind::Utc);
    using namespace std::chrono;
    auto since = duration_cast<microseconds>(system_clock::now().time_since_epoch()).count();
    // One microsecond is ten ticks.
    return DateTime(DateTime::UnixEpochTicks + since * 10, DateTimeKind::Utc);
}

TimeSpan Clock::LocalOffset() {
    if (s_fixedZone) return TimeSpan(s_offsetTicks);
    // The machine's offset is looked up for the clock's own present moment, which is the frozen
    // one while frozen.
    std::time_t t = static_cast<std::time_t>(UtcNow().ToUnixSeconds());
    std::tm local{};
    localtime_r(&t, &local);
    return TimeSpan(static_cast<int64_t>(local.tm_gmtoff) * TimeSpan::TicksPerSecond);
}

void Clock::SetLocalOffset(TimeSpan offset) {
    s_fixedZone = true;
    s_offsetTicks = offset.Ticks();
}

void Clock::UseMachineZone() { s_fixedZone = false; }

DateTime Clock::Now() { return ToLocal(UtcNow()); }

DateTime Clock::ToLocal(DateTime utc) {
    // Only kind Local passes unchanged; Unspecified is taken as UTC here, and as local in ToUtc.
    if (utc.Kind() == DateTimeKind::Local) return utc;
    return DateTime(utc.Ticks() + LocalOffset().Ticks(), DateTimeKind::Local);
}

DateTime Clock::ToUtc(DateTime local) {
    if (local.Kind() == DateTimeKind::Utc) return local;
    return DateTime(local.Ticks() - LocalOffset().Ticks(), DateTimeKind::Utc);
}

void Clock::SetUtcNow(DateTime utc) {
    s_frozen = true;
    s_frozenTicks = utc.Ticks();
}

void Clock::Advance(TimeSpan span) {
    // A running clock is first frozen at its present moment, so the span has a fixed base to add
    // to.
    if (!s_frozen) SetUtcNow(UtcNow());
    s_frozenTicks += span.Ticks();
}

bool Clock::IsFrozen() { return s_frozen; }
void Clock::Unfreeze() { s_frozen = false; }

}  // namespace Engine
