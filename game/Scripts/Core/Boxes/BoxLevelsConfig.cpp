/*
 * Reads the per-level workload of the repair bays from JSON and answers queries about it by level.
 * Each query looks up the level's entry first and falls back to a default or an empty result when
 * there is none. The breakdown queries then draw at random, without repeats, from the two
 * config-wide dictionaries, with the entry giving only the number of draws. They work on local
 * candidate lists, so the config itself stays unchanged between calls.
 */
#include "Scripts/Core/Boxes/BoxLevelsConfig.h"

#include <algorithm>
#include <stdexcept>

#include "Engine/Core/Random.h"
#include "Scripts/Configs/ConfigReading.h"
#include "Scripts/Configs/ConfigTypes.h"

namespace Geartide::Core::Boxes {

using Reading = Geartide::Configs::ConfigReading;

namespace {

// Draws one candidate uniformly and takes it out of the list.
template <class T>
T TakeRandom(std::vector<T>& candidates) {
    // The list must not be empty. The upper bound is taken as exclusive: three candidates give an
    // index from 0 to 2.
    const int index = Engine::Random::Range(0, static_cast<int>(candidates.size()));
    // Copied out before the erase, which shifts the later elements and would leave a reference
    // pointing at another candidate.
    T picked = candidates[static_cast<std::size_t>(index)];
    candidates.erase(candidates.begin() + index);
    return picked;
}

}  // namespace

void BoxLevelsConfig::BoxLevelConfig::FromJson(const nlohmann::json& json) {
    Reading::ExpectObject(json, "a box level");
    Reading::Read(json, "_level", _level);
    Reading::Read(json, "_maxBreakdowns", _maxBreakdowns);
    Reading::Read(json, "_extraBreakdowns", _extraBreakdowns);
    Reading::Read(json, "_premiumPrice", _premiumPrice);
    Reading::Read(json, "_rewards", _rewards);
}

void BoxLevelsConfig::BreakageTypes::FromJson(const nlohmann::json& json) {
    if (!json.is_array()) throw std::invalid_argument("the breakage kinds of a car place must be an array");
    _types.clear();
    // The element is added first and then filled in place, so the kinds keep the order of the JSON
    // array.
    for (const auto& element : json) Brannock::detail::ReadStored(element, _types.emplace_back());
}

void BoxLevelsConfig::FromJson(const nlohmann::json& json) {
    Reading::ExpectObject(json, "the box levels config");
    Geartide::Configs::RegisterConfigTypes();
    Reading::Read(json, "_levels", _levels);
    Reading::Read(json, "_breakdowns", _breakdowns);
    Reading::Read(json, "_extraBreakdowns", _extraBreakdowns);
}

// The result points into _levels, so it must not be kept across another FromJson. The search is
// linear, and the entries need not be sorted by level.
const BoxLevelsConfig::BoxLevelConfig* BoxLevelsConfig::Find(int32_t level) const {
    auto it = std::find_if(_levels.begin(), _levels.end(), [level](const BoxLevelConfig& c) { return c.Level() == level; });
    return it == _levels.end() ? nullptr : &*it;
}

int32_t BoxLevelsConfig::GetMaxBreakdowns(int32_t level) const {
    const BoxLevelConfig* entry = Find(level);
    // The default stands in only for a missing entry: an entry that says 0 gives 0. GetBreakdowns
    // does not use this fallback and returns no breakages for such a level.
    return entry ? entry->MaxBreakdowns() : DefaultMaxBreakdowns;
}

std::map<CarriableType, BreakagePlacement> BoxLevelsConfig::GetExtraBreakdowns(int32_t level) const {
    std::map<CarriableType, BreakagePlacement> picks;
    const BoxLevelConfig* entry = Find(level);
    if (!entry) return picks;
    std::vector<CarriableType> candidates = _extraBreakdowns.Keys();
    // Stops at whichever runs out first: an entry asking for 5 kinds with 3 candidates ends after
    // three draws.
    for (int32_t i = 0; i < entry->ExtraBreakdowns() && !candidates.empty(); ++i) {
        const CarriableType kind = TakeRandom(candidates);
        picks.emplace(kind, _extraBreakdowns.Item(kind));
    }
    return picks;
}

std::map<BreakagePlacement, BreakageType> BoxLevelsConfig::GetBreakdowns(
    int32_t level, const std::vector<BreakagePlacement>& availablePlacements) const {
    std::map<BreakagePlacement, BreakageType> picks;
    const BoxLevelConfig* entry = Find(level);
    if (!entry) return picks;
    std::vector<BreakagePlacement> candidates;
    // Walking the config's keys rather than the caller's list means a place repeated in
    // availablePlacements still becomes one candidate.
    for (BreakagePlacement place : _breakdowns.Keys())
        if (std::find(availablePlacements.begin(), availablePlacements.end(), place) != availablePlacements.end())
            candidates.push_back(place);
    for (int32_t i = 0; i < entry->MaxBreakdowns() && !candidates.empty(); ++i) {
        const BreakagePlacement place = TakeRandom(candidates);
        const std::vector<BreakageType>& kinds = _breakdowns.Item(place).Types();
        // A place without kinds has nothing to draw from. It has already left the candidates and
        // used up one draw, so a limit of 2 can yield a single breakage.
        if (kinds.empty()) continue;
        picks.emplace(place, kinds[static_cast<std::size_t>(Engine::Random::Range(0, static_cast<int>(kinds.size())))]);
    }
    return picks;
}

std::vector<GameResource> BoxLevelsConfig::GetRewards(int32_t level) const {
    const BoxLevelConfig* entry = Find(level);
    return entry ? entry->Rewards() : std::vector<GameResource>{};
}

GameResource BoxLevelsConfig::GetPremiumPrice(int32_t level) const {
    const BoxLevelConfig* entry = Find(level);
    return entry ? entry->PremiumPrice() : GameResource();
}

}  // namespace Geartide::Core::Boxes
