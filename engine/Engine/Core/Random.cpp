#include "Engine/Core/Random.h"

#include <cmath>

#include <glm/gtc/constants.hpp>

namespace Engine {

void Random::InitState(std::int32_t seed) {
    std::uint32_t s = static_cast<std::uint32_t>(seed);
    for (auto& word : s_state.s) {
        word = s;
        s = s * 1812433253u + 1u;
    }
    s_seeded = true;
}

void Random::EnsureSeeded() {
    if (!s_seeded) InitState(0);
}

RandomState Random::State() {
    EnsureSeeded();
    return s_state;
}

void Random::SetState(const RandomState& state) {
    s_state = state;
    s_seeded = true;
}

std::uint32_t Random::NextUInt() {
    EnsureSeeded();
    auto& s = s_state.s;
    std::uint32_t t = s[0] ^ (s[0] << 11);
    s[0] = s[1];
    s[1] = s[2];
    s[2] = s[3];
    s[3] = s[3] ^ (s[3] >> 19) ^ t ^ (t >> 8);
    return s[3];
}

int Random::Range(int minInclusive, int maxExclusive) {
    if (maxExclusive <= minInclusive) return minInclusive;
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
