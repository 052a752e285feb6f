#pragma once

#include <string>

namespace Engine {

// The current culture, as far as number texts need it. Texts that the game writes for machines
// use the invariant culture; texts for the player use the current one. Invariant until set.
class Culture {
public:
    Culture() = delete;

    static constexpr const char* InvariantDecimalSeparator = ".";

    static const std::string& DecimalSeparator() { return s_decimalSeparator; }
    static void SetDecimalSeparator(std::string separator) { s_decimalSeparator = std::move(separator); }
    static void UseInvariant() { s_decimalSeparator = InvariantDecimalSeparator; }

private:
    static inline std::string s_decimalSeparator = InvariantDecimalSeparator;
};

}  // namespace Engine
