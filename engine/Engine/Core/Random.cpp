/*
 * Draws every number from one four-word state that Current() finds for the running host. Each
 * public draw goes through NextUInt, so the number and order of draws decide what later calls
 * return; changing either alters the sequence of a given seed.
 */
#include "Engine/Core/Random.h"

#include <cmath>

#include <glm/gtc/constants.hpp>

#include "Engine/Core/HostLocal.h"

namespace Engine {
namespace {

// The multiplication wraps at 32 bits. Seed 0 gives 0, 1, 1812433254 and so on; a zero first word
// makes the second 1, so the state is never all zeros, which xorshift could not leave.
RandomState Seeded(std::int32_t seed) {
    RandomState state;
    std::uint32_t s = static_cast<std::uint32_t>(seed);
    for (auto& word : state.s) {
        word = s;
        s = s * 1812433253u + 1u;
    }
    return state;
}

// Seed 0 until the host (or a test) seeds it.
struct Generator {
    RandomState state = Seeded(0);
};

}  // namespace

RandomState& Random::Current() {
    static HostLocal<Generator> generator;
    return generator.Get().state;
}

void Random::InitState(std::int32_t seed) { Current() = Seeded(seed); }

RandomState Random::State() { return Current(); }

void Random::SetState(const RandomState& state) { Current() = state; }

std::uint32_t Random::NextUInt() {
    auto& s = Current().s;
    // Taken before the shift below overwrites s[0]; the words then hold the last four outputs,
    // newest in s[3].
    std::uint32_t t = s[0] ^ (s[0] << 11);
    s[0] = s[1];
    s[1] = s[2];
    s[2] = s[3];
    s[3] = s[3] ^ (s[3] >> 19) ^ t ^ (t >> 8);
    return s[3];
}

int Random::Range(int minInclusive, int maxExclusive) {
    // An empty range returns without using up a draw.
    if (maxExclusive <= minInclusive) return minInclusive;
    // Widened because the span can exceed an int. Range(3, 7) has span 4, so a draw of 10 gives 3
    // + 2 = 5.
    std::uint64_t span = static_cast<std::uint64_t>(static_cast<std::int64_t>(maxExclusive) - minInclusive);
    return static_cast<int>(minInclusive + static_cast<std::int64_t>(NextUInt() % span));
}

float Random::Value() {
    // 23 bits spread over [0, 1] so that both ends can come up.
    return static_cast<float>(NextUInt() & 0x7FFFFFu) / 8388607.0f;
}

float Random::Range(float minInclusive, float maxInclusive) {
    return minInclusive + (maxInclusive - minInclusive) * Value();
}

glm::vec2 Random::InsideUnitCircle() {
    float angle = Value() * glm::two_pi<float>();
    // Area grows with the square of the radius, so the root spreads points evenly: 0.25 becomes
    // radius 0.5.
    float radius = std::sqrt(Value());
    return {radius * std::cos(angle), radius * std::sin(angle)};
}

glm::vec3 Random::OnUnitSphere() {
    float z = Range(-1.0f, 1.0f);
    float angle = Value() * glm::two_pi<float>();
    float r = std::sqrt(std::max(0.0f, 1.0f - z * z));
    return {r * std::cos(angle), r * std::sin(angle), z};
}

glm::vec3 Random::InsideUnitSphere() { return OnUnitSphere() * std::cbrt(Value()); }

}  // namespace Engine
