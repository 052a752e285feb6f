/*
 * Draws random breakages for a car, one from each slot in turn, and maps a placement back to its
 * slot. Slot order in the JSON matters, since both directions work by index.
 */
#include "Scripts/Configs/Location/CarBreakagesConfig.h"

#include <algorithm>
#include <stdexcept>

#include "Scripts/Configs/ConfigReading.h"
#include "Scripts/Configs/ConfigTypes.h"
#include "Scripts/Extensions/ArrayExtensions.h"

namespace Geartide::Configs {

void CarBreakagesConfig::BreakageSlotData::FromJson(const nlohmann::json& json) {
    ConfigReading::ExpectObject(json, "a breakage slot");
    RegisterConfigTypes();
    ConfigReading::Read(json, "_placements", _placements);
}

void CarBreakagesConfig::FromJson(const nlohmann::json& json) {
    ConfigReading::ExpectObject(json, "the car breakages config");
    ConfigReading::Read(json, "_slots", _slots);
}

std::vector<BreakagePlacement> CarBreakagesConfig::GetBreakages(int32_t amount,
                                                                const std::vector<BreakagePlacement>& available) const {
    std::vector<BreakagePlacement> picks;
    for (int32_t i = 0; i < amount; ++i) {
        // Checked on each pass, so an amount of 0 or less returns an empty list. With 3 slots and
        // an amount of 4, three picks are made and then lost to the throw.
        if (static_cast<std::size_t>(i) >= _slots.size())
            throw std::out_of_range("[CarBreakagesConfig] A car has " + std::to_string(_slots.size()) +
                                    " breakage slots, not " + std::to_string(amount) + ".");
        std::vector<BreakagePlacement> selection;
        for (BreakagePlacement placement : _slots[static_cast<std::size_t>(i)].Placements()) {
            // A placement listed twice in the slot enters the selection twice and doubles its
            // chance.
            if (std::find(available.begin(), available.end(), placement) != available.end())
                selection.push_back(placement);
        }
        // An empty selection still adds an element, which keeps picks[i] tied to slot i. Slots
        // draw independently, so two that share a placement can both pick it.
        picks.push_back(ArrayExtensions::Random(selection));
    }
    return picks;
}

int32_t CarBreakagesConfig::GetSlotIndex(BreakagePlacement placement) const {
    for (std::size_t i = 0; i < _slots.size(); ++i) {
        const auto& placements = _slots[i].Placements();
        if (std::find(placements.begin(), placements.end(), placement) != placements.end())
            return static_cast<int32_t>(i);
    }
    // The same result as a match in the first slot, so a caller cannot tell the two apart.
    return 0;
}

}  // namespace Geartide::Configs
