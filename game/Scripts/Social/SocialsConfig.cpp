/*
 * Fills the two link lists from JSON and finds a list's default link. The keys carry the same
 * leading underscore as the fields they fill.
 */
#include "Scripts/Social/SocialsConfig.h"

#include "Scripts/Configs/ConfigReading.h"

namespace Geartide::Social {

void SocialConfig::FromJson(const nlohmann::json& json) {
    using Reading = Configs::ConfigReading;
    Reading::ExpectObject(json, "SocialConfig");
    Reading::Read(json, "_name", _name);
    Reading::Read(json, "_link", _link);
    Reading::Read(json, "_gemsReward", _gemsReward);
    Reading::Read(json, "_isDefault", _isDefault);
}

void SocialsConfig::FromJson(const nlohmann::json& json) {
    using Reading = Configs::ConfigReading;
    Reading::ExpectObject(json, "SocialsConfig");
    Reading::Read(json, "_socialsFacebook", _socialsFacebook);
    Reading::Read(json, "_socialsInstagram", _socialsInstagram);
}

// Marks of false, true, true give 1. An empty list also gives 0, so check the list's size before
// using the result as a position.
int32_t SocialsConfig::GetDefaultIndex(const std::vector<SocialConfig>& list) {
    for (size_t i = 0; i < list.size(); ++i)
        if (list[i].IsDefault()) return static_cast<int32_t>(i);
    return 0;
}

}  // namespace Geartide::Social
