#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace Geartide::Analytics {

// One analytics event: its name, whether a buffering back end sends it at once, and its values in
// order. Every value is kept in its text form (integers in decimal, enumerations by member name,
// texts as they are), which is what each back end sends.
class AnalyticEvent {
public:
    using ValueList = std::vector<std::pair<std::string, std::string>>;

    explicit AnalyticEvent(std::string name, bool force = false) : Name(std::move(name)), Force(force) {}

    AnalyticEvent& Add(std::string key, std::string value) {
        Values.emplace_back(std::move(key), std::move(value));
        return *this;
    }
    AnalyticEvent& Add(std::string key, const char* value) { return Add(std::move(key), std::string(value)); }
    AnalyticEvent& Add(std::string key, int32_t value) { return Add(std::move(key), std::to_string(value)); }
    AnalyticEvent& Add(std::string key, int64_t value) { return Add(std::move(key), std::to_string(value)); }

    // A JSON object of one string member per value, in order; {} without values.
    std::string ValuesJson() const;

    std::string Name;
    bool Force = false;
    ValueList Values;
};

}  // namespace Geartide::Analytics
