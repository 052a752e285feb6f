/*
 * Formats a span by taking its sign off first and then dividing the unsigned ticks into days,
 * clock fields and fraction. One day, two hours and half a second gives 1.02:00:00.5000000.
 */
#include "Engine/Time/TimeSpanText.h"

#include <cstdint>
#include <cstdio>

namespace Engine {

std::string TimeSpanText::Constant(TimeSpan span) {
    const int64_t ticks = span.Ticks();
    // Unsigned, so that the smallest span negates without overflow.
    const uint64_t t = ticks < 0 ? uint64_t{0} - static_cast<uint64_t>(ticks) : static_cast<uint64_t>(ticks);
    std::string text = ticks < 0 ? "-" : "";
    if (uint64_t days = t / TimeSpan::TicksPerDay; days > 0) text += std::to_string(days) + ".";
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%02llu:%02llu:%02llu",
                  static_cast<unsigned long long>(t / TimeSpan::TicksPerHour % 24),
                  static_cast<unsigned long long>(t / TimeSpan::TicksPerMinute % 60),
                  static_cast<unsigned long long>(t / TimeSpan::TicksPerSecond % 60));
    text += buffer;
    if (uint64_t fraction = t % TimeSpan::TicksPerSecond; fraction != 0) {
        // Padding to seven digits keeps each digit's place value: 5,000 ticks, half a millisecond,
        // must read .0005000.
        std::snprintf(buffer, sizeof buffer, ".%07llu", static_cast<unsigned long long>(fraction));
        text += buffer;
    }
    return text;
}

}  // namespace Engine
