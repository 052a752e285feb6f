/*
 * Holds the settings for special visitors and for clients who wander between rooms. FromJson fills
 * the private fields, and the accessors then expose them without changing them. The visitor list
 * and each visitor's parameters go out by const reference, so they are tied to the life of the
 * object that holds them. A visitor is addressed by its position in the list, while its own
 * numbers are addressed by name.
 */
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "EngineExtensions/Collections/SerializedDictionary.h"
#include "Scripts/Configs/LoadableConfig.h"

namespace Geartide::Core::Configs::Visitors {

// None is 0 and is also the type a VisitorConfig has before it is read.
enum class VisitorType : int32_t { None = 0, VIPVisitor = 1 };

// The core pool's key of the visitor kind's actor: its name followed by "Actor".
std::string ActorPoolKey(VisitorType type);

// One kind of special visitor with its named numbers.
class VisitorConfig {
public:
    VisitorType Type() const { return _type; }
    // The keys are plain strings, so the compiler cannot catch a misspelt name; it shows up only
    // when the parameter is looked up.
    const Brannock::SerializedDictionary<std::string, float>& Params() const { return _params; }
    void FromJson(const nlohmann::json& json);

private:
    VisitorType _type = VisitorType::None;
    Brannock::SerializedDictionary<std::string, float> _params;
};

// The VIP visitors' timing and price, and how clients wander the rooms.
class VisitorsConfig : public Geartide::Configs::LoadableConfig {
public:
    void FromJson(const nlohmann::json& json) override;

    int32_t MaxOffersCount() const { return _maxOffersCount; }
    // This time and the next two are floats, while the zone stay times below are whole numbers.
    float SpawnTime() const { return _spawnTime; }
    float Duration() const { return _duration; }
    float Cooldown() const { return _cooldown; }
    bool HasAds() const { return _hasAds; }
    int32_t GemsPrice() const { return _gemsPrice; }
    int32_t SpawnChance() const { return _spawnChance; }
    int32_t EnterCost() const { return _enterCost; }
    int32_t MinZoneStayTime() const { return _minZoneStayTime; }
    int32_t MaxZoneStayTime() const { return _maxZoneStayTime; }
    // The chances are integers, so convert before dividing: 30 / 100 is 0 in integer arithmetic,
    // not 0.3.
    int32_t NextZoneVisitChance() const { return _nextZoneVisitChance; }
    int32_t NextZoneVisitChanceDecay() const { return _nextZoneVisitChanceDecay; }
    int32_t MaxZonePerVisit() const { return _maxZonePerVisit; }
    int32_t MaxWanderersRatio() const { return _maxWanderersRatio; }
    int32_t MaxWanderersPerZone() const { return _maxWanderersPerZone; }
    int32_t SnackPurchaseChance() const { return _snackPurchaseChance; }
    const std::vector<VisitorConfig>& Visitors() const { return _visitors; }

    // None at or past the end.
    const VisitorConfig* GetVisitor(int32_t index) const;

private:
    // The initializers give a config that has not been read defined values; without them its
    // numbers would be indeterminate.
    int32_t _maxOffersCount = 0;
    float _spawnTime = 0;
    float _duration = 0;
    float _cooldown = 0;
    bool _hasAds = false;
    int32_t _gemsPrice = 0;
    int32_t _spawnChance = 0;
    int32_t _enterCost = 0;
    int32_t _minZoneStayTime = 0;
    int32_t _maxZoneStayTime = 0;
    int32_t _nextZoneVisitChance = 0;
    int32_t _nextZoneVisitChanceDecay = 0;
    int32_t _maxZonePerVisit = 0;
    int32_t _maxWanderersRatio = 0;
    int32_t _maxWanderersPerZone = 0;
    int32_t _snackPurchaseChance = 0;
    // The order matters, because GetVisitor takes a position in this list; inserting a visitor at
    // the front shifts the index of those after it.
    std::vector<VisitorConfig> _visitors;
};

}  // namespace Geartide::Core::Configs::Visitors
