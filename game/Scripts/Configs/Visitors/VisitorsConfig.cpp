/*
 * Reads the visitor settings from JSON, finds a visitor by its position in the list and builds
 * actor pool keys from visitor kinds. Both the pool key and a visitor's type depend on registered
 * enum names, so both paths register the config types first.
 */
#include "Scripts/Configs/Visitors/VisitorsConfig.h"

#include "Scripts/Configs/ConfigReading.h"
#include "Scripts/Configs/ConfigTypes.h"

namespace Geartide::Core::Configs::Visitors {

using Reading = Geartide::Configs::ConfigReading;

// For a kind registered as VIPVisitor the key is VIPVisitorActor. Renaming the kind therefore
// changes the key, and whatever is pooled under it must follow.
std::string ActorPoolKey(VisitorType type) {
    // Registering here lets a key be built before any visitor has been read.
    Geartide::Configs::RegisterConfigTypes();
    return Reading::NameOf(type) + "Actor";
}

void VisitorConfig::FromJson(const nlohmann::json& json) {
    Reading::ExpectObject(json, "a visitor");
    Geartide::Configs::RegisterConfigTypes();
    Reading::Read(json, "_type", _type);
    Reading::Read(json, "_params", _params);
}

// Reads no enum of its own, so it leaves the registration of config types to
// VisitorConfig::FromJson.
void VisitorsConfig::FromJson(const nlohmann::json& json) {
    Reading::ExpectObject(json, "the visitors config");
    Reading::Read(json, "_maxOffersCount", _maxOffersCount);
    Reading::Read(json, "_spawnTime", _spawnTime);
    Reading::Read(json, "_duration", _duration);
    Reading::Read(json, "_cooldown", _cooldown);
    Reading::Read(json, "_hasAds", _hasAds);
    Reading::Read(json, "_gemsPrice", _gemsPrice);
    Reading::Read(json, "_spawnChance", _spawnChance);
    Reading::Read(json, "_enterCost", _enterCost);
    Reading::Read(json, "_minZoneStayTime", _minZoneStayTime);
    Reading::Read(json, "_maxZoneStayTime", _maxZoneStayTime);
    Reading::Read(json, "_nextZoneVisitChance", _nextZoneVisitChance);
    Reading::Read(json, "_nextZoneVisitChanceDecay", _nextZoneVisitChanceDecay);
    Reading::Read(json, "_maxZonePerVisit", _maxZonePerVisit);
    Reading::Read(json, "_maxWanderersRatio", _maxWanderersRatio);
    Reading::Read(json, "_maxWanderersPerZone", _maxWanderersPerZone);
    Reading::Read(json, "_snackPurchaseChance", _snackPurchaseChance);
    Reading::Read(json, "_visitors", _visitors);
}

// With two visitors, index 1 gives the last, and 2 and -1 give null. The pointer refers into
// _visitors and must not outlive its contents.
const VisitorConfig* VisitorsConfig::GetVisitor(int32_t index) const {
    if (index < 0 || static_cast<std::size_t>(index) >= _visitors.size()) return nullptr;
    return &_visitors[static_cast<std::size_t>(index)];
}

}  // namespace Geartide::Core::Configs::Visitors
