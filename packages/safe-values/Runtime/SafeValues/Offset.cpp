#include "SafeValues/Offset.h"

#include <chrono>

namespace Brannock::SafeValues {

int32_t RandomExtensions::Next(std::mt19937& generator, Range range) {
    std::uniform_int_distribution<int32_t> distribution(range.Start, range.End - 1);
    return distribution(generator);
}

std::mt19937& Offset::Random() {
    static std::mt19937 generator = [] {
        std::random_device device;
        auto now = static_cast<uint64_t>(std::chrono::high_resolution_clock::now().time_since_epoch().count());
        std::seed_seq seed{device(), device(), static_cast<uint32_t>(now), static_cast<uint32_t>(now >> 32)};
        return std::mt19937(seed);
    }();
    return generator;
}

int32_t Offset::RandomOffset() { return RandomExtensions::Next(Random(), RandomRange); }

}  // namespace Brannock::SafeValues
