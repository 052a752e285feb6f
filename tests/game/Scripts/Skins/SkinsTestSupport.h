#pragma once

#include <string>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "../Data/DataTestSupport.h"
#include "Engine/Time/Clock.h"

namespace SkinsTests {

// A data folder that outlives the hosts started on it, so that a test can play a later start.
using SaveFolder = DataTests::DataFolder;

// Puts the frozen clock at a local wall time of the given offset from UTC.
inline void SetLocalTime(Engine::TimeSpan offset, int year, int month, int day, int hour, int minute, int second = 0) {
    Engine::Clock::SetLocalOffset(offset);
    Engine::Clock::SetUtcNow(
        Engine::Clock::ToUtc(Engine::DateTime(year, month, day, hour, minute, second, 0, Engine::DateTimeKind::Local)));
}

// A skins config entry for a player skin.
inline nlohmann::json Skin(const std::string& id, int viewId, bool enabled = true) {
    return {{"_skinId", id}, {"_viewId", viewId}, {"_isEnabled", enabled}, {"_passiveIncome", 10}};
}

// A serialised dictionary's JSON from key-value pairs.
inline nlohmann::json Dictionary(const std::vector<std::pair<nlohmann::json, nlohmann::json>>& pairs) {
    nlohmann::json list = nlohmann::json::array();
    for (const auto& [key, value] : pairs) list.push_back({{"Key", key}, {"Value", value}});
    return {{"_dictionary", list}};
}

}  // namespace SkinsTests
