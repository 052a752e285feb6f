#pragma once

#include <cstdint>
#include <string>

namespace Geartide {
class DataService;
}

namespace Geartide::Triggers {

// What the feature trigger kinds share: their data source and the parsing of their parameters.
struct FeatureTriggerSources {
    FeatureTriggerSources() = delete;

    // The registered data service; a std::runtime_error naming the kind without one.
    static DataService& Data(const char* kind);
    // A decimal 32-bit integer; anything else is a std::invalid_argument naming the text.
    static int32_t ParseInt(const std::string& text);
    // Whether the operator text is one of the six comparisons; a std::invalid_argument
    // "Invalid comparison operator: " + the text otherwise.
    static void CheckOperator(const std::string& op);
};

}  // namespace Geartide::Triggers
