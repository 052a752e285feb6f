#pragma once

#include <cstdint>
#include <map>
#include <vector>

#include "EngineExtensions/Collections/SerializedDictionary.h"
#include "Scripts/Configs/CarriableType.h"
#include "Scripts/Configs/LoadableConfig.h"
#include "Scripts/Configs/Location/LocationTypes.h"
#include "Scripts/Currency/GameResource.h"

namespace Geartide::Core::Boxes {

// How much work a car brings to a bay of each level: its breakages, the parts it may ask to have
// carried to it, and which breakage kinds each car place may show.
class BoxLevelsConfig : public ::Geartide::Configs::LoadableConfig {
public:
    class BoxLevelConfig {
    public:
        int32_t Level() const { return _level; }
        int32_t MaxBreakdowns() const { return _maxBreakdowns; }
        int32_t ExtraBreakdowns() const { return _extraBreakdowns; }
        const GameResource& PremiumPrice() const { return _premiumPrice; }
        std::vector<GameResource> Rewards() const { return _rewards; }
        void FromJson(const nlohmann::json& json);

    private:
        int32_t _level = 0;
        int32_t _maxBreakdowns = 0;
        int32_t _extraBreakdowns = 0;
        GameResource _premiumPrice;
        std::vector<GameResource> _rewards;
    };

    // The kinds one car place may show, stored as a plain list.
    class BreakageTypes {
    public:
        const std::vector<BreakageType>& Types() const { return _types; }
        void FromJson(const nlohmann::json& json);

    private:
        std::vector<BreakageType> _types;
    };

    static constexpr int32_t DefaultMaxBreakdowns = 3;

    void FromJson(const nlohmann::json& json) override;

    const std::vector<BoxLevelConfig>& Levels() const { return _levels; }

    // DefaultMaxBreakdowns for a level without an entry.
    int32_t GetMaxBreakdowns(int32_t level) const;
    // Distinct part kinds, each with the car place it goes to. When the entry asks for more kinds
    // than there are, every kind is given once.
    std::map<CarriableType, BreakagePlacement> GetExtraBreakdowns(int32_t level) const;
    // Distinct places among the available ones, each with a kind from its list. When the entry asks
    // for more places than are available, every available place is given once.
    std::map<BreakagePlacement, BreakageType> GetBreakdowns(int32_t level,
                                                            const std::vector<BreakagePlacement>& availablePlacements) const;
    // Empty for a level without an entry.
    std::vector<GameResource> GetRewards(int32_t level) const;
    // The empty resource for a level without an entry.
    GameResource GetPremiumPrice(int32_t level) const;

private:
    // The first entry of the level; null when none.
    const BoxLevelConfig* Find(int32_t level) const;

    std::vector<BoxLevelConfig> _levels;
    Brannock::SerializedDictionary<BreakagePlacement, BreakageTypes> _breakdowns;
    Brannock::SerializedDictionary<CarriableType, BreakagePlacement> _extraBreakdowns;
};

}  // namespace Geartide::Core::Boxes
