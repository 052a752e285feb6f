#pragma once

#include <array>
#include <cstdint>

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

namespace Engine {

// The generator's whole state, to save and restore a sequence.
struct RandomState {
    std::array<std::uint32_t, 4> s{};
    bool operator==(const RandomState&) const = default;
};

// The engine's random numbers: xorshift128 (Marsaglia), seeded like the engine the game came
// from — s0 = seed, s(n+1) = s(n) * 1812433253 + 1 — so a run with a seed repeats exactly.
// The state is the running host's: each host starts from the seed of its options, and a second
// host in one process does not draw on where the first left off. Without a host one state
// serves, from seed 0 until InitState.
class Random {
public:
    static void InitState(std::int32_t seed);
    static RandomState State();
    static void SetState(const RandomState& state);

    // The next 32 raw bits.
    static std::uint32_t NextUInt();
    // [minInclusive, maxExclusive); minInclusive when the range is empty.
    static int Range(int minInclusive, int maxExclusive);
    // [minInclusive, maxInclusive].
    static float Range(float minInclusive, float maxInclusive);
    // [0, 1], both ends included.
    static float Value();
    static glm::vec2 InsideUnitCircle();
    static glm::vec3 OnUnitSphere();
    static glm::vec3 InsideUnitSphere();

private:
    static RandomState& Current();
};

}  // namespace Engine
