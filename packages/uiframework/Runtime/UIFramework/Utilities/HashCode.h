#pragma once

#include <cstdint>
#include <cstring>

namespace Brannock::UI {

// The hash codes the anchors compare by, as the platform's base library computes them.
struct HashCode {
    // The float's bits, with 0 for both zeros.
    static int32_t OfFloat(float value) {
        if (value == 0) return 0;
        int32_t bits;
        std::memcpy(&bits, &value, sizeof bits);
        return bits;
    }

    // Two hash codes combined through the xxHash32 rounds of the base library (seed 0).
    static int32_t Combine(int32_t value1, int32_t value2) {
        constexpr uint32_t Prime2 = 2246822519u;
        constexpr uint32_t Prime3 = 3266489917u;
        constexpr uint32_t Prime4 = 668265263u;
        constexpr uint32_t Prime5 = 374761393u;
        auto rotl = [](uint32_t v, int n) { return (v << n) | (v >> (32 - n)); };
        auto round = [&](uint32_t hash, uint32_t queued) { return rotl(hash + queued * Prime3, 17) * Prime4; };
        uint32_t hash = Prime5;  // the empty state with seed 0
        hash += 8;               // two values of four bytes
        hash = round(hash, static_cast<uint32_t>(value1));
        hash = round(hash, static_cast<uint32_t>(value2));
        hash ^= hash >> 15;
        hash *= Prime2;
        hash ^= hash >> 13;
        hash *= Prime3;
        hash ^= hash >> 16;
        return static_cast<int32_t>(hash);
    }
};

}  // namespace Brannock::UI
