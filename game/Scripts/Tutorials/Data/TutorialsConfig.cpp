/*
 * Reads the tutorials' JSON into fields and turns text parameters into numbers. A runner's
 * parameters stay text: Param hands one out by key, and the two static parsers convert such text.
 * They differ on bad input: ParseFloatOrOne falls back to 1, while ParseInt throws, so a wrong
 * whole number cannot pass unnoticed.
 */
#include "Scripts/Tutorials/Data/TutorialsConfig.h"

#include <charconv>
#include <stdexcept>

#include <nlohmann/json.hpp>

#include "Scripts/Configs/ConfigReading.h"

namespace Geartide::Tutorials {

using Configs::ConfigReading;

void TutorialRunnerConfig::FromJson(const nlohmann::json& json) {
    ConfigReading::ExpectObject(json, "a tutorial runner config");
    ConfigReading::Read(json, "_runnerType", _runnerType);
    ConfigReading::Read(json, "_isEnabled", _isEnabled);
    ConfigReading::Read(json, "_params", _params);
}

const std::string& TutorialRunnerConfig::Param(const std::string& key) const {
    if (!_params.ContainsKey(key))
        throw std::runtime_error("Tutorial runner [" + _runnerType + "] has no parameter [" + key + "]");
    return _params.Item(key);
}

void TutorialsConfig::FromJson(const nlohmann::json& json) {
    ConfigReading::ExpectObject(json, "the tutorials config");
    ConfigReading::Read(json, "_runnerConfigs", _runnerConfigs);
    ConfigReading::Read(json, "_movingViewReference", _movingViewReference);
    ConfigReading::Read(json, "_arrowViewReference", _arrowViewReference);
    ConfigReading::Read(json, "_handViewReference", _handViewReference);
}

float TutorialsConfig::ParseFloatOrOne(const std::string& text) {
    // Invariant form whatever the device's culture: "1.5", " -2e3 ", "+0.5".
    std::size_t begin = text.find_first_not_of(" \t\r\n");
    if (begin == std::string::npos) return 1.0f;
    std::size_t end = text.find_last_not_of(" \t\r\n") + 1;
    // std::from_chars accepts a minus but no leading plus, so a plus is stepped over first.
    if (text[begin] == '+') ++begin;
    float value = 0.0f;
    const char* first = text.data() + begin;
    const char* last = text.data() + end;
    auto [stop, error] = std::from_chars(first, last, value, std::chars_format::general);
    // The number must fill the whole trimmed text: "1.5x" stops at the x and "1e60" overflows a
    // float, so both give 1.
    if (error != std::errc() || stop != last) return 1.0f;
    return value;
}

int32_t TutorialsConfig::ParseInt(const std::string& text) {
    // As the invariant culture reads a whole number: an optional sign, digits, spaces around.
    std::size_t begin = text.find_first_not_of(" \t\r\n");
    std::size_t end = begin == std::string::npos ? begin : text.find_last_not_of(" \t\r\n") + 1;
    int32_t value = 0;
    if (begin != std::string::npos) {
        // "+7" loses its plus and gives 7, while "+-7" keeps it and is refused below.
        if (text[begin] == '+' && begin + 1 < end && text[begin + 1] != '-') ++begin;
        const char* last = text.data() + end;
        auto [stop, error] = std::from_chars(text.data() + begin, last, value);
        // "12.5" stops at the point and "2147483648" is out of range, so both reach the throw, as
        // blank text does.
        if (error == std::errc() && stop == last) return value;
    }
    throw std::runtime_error("[" + text + "] is not a whole number of 32 bits");
}

}  // namespace Geartide::Tutorials
