#pragma once

#include <cstdint>
#include <vector>

#include "Scripts/Configs/LoadableConfig.h"
#include "Scripts/Configs/Location/LocationTypes.h"

namespace Geartide::Configs {

// A car's breakage slots, each with the car places it may break.
class CarBreakagesConfig : public LoadableConfig {
public:
    class BreakageSlotData {
    public:
        const std::vector<BreakagePlacement>& Placements() const { return _placements; }
        void FromJson(const nlohmann::json& json);

    private:
        std::vector<BreakagePlacement> _placements;
    };

    void FromJson(const nlohmann::json& json) override;
    const std::vector<BreakageSlotData>& Slots() const { return _slots; }

    // One placement per slot from the first: a uniform pick among the slot's placements that
    // available holds (FrontTire when it holds none). amount above the slot count throws
    // std::out_of_range.
    std::vector<BreakagePlacement> GetBreakages(int32_t amount, const std::vector<BreakagePlacement>& available) const;
    // The first slot that lists the placement; 0 when none does.
    int32_t GetSlotIndex(BreakagePlacement placement) const;

private:
    std::vector<BreakageSlotData> _slots;
};

}  // namespace Geartide::Configs
