#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "Scripts/Configs/LoadableConfig.h"

namespace Geartide::Social {

// One link of a social network and the gems its visit earns.
class SocialConfig {
public:
    void FromJson(const nlohmann::json& json);

    const std::string& Name() const { return _name; }
    const std::string& Link() const { return _link; }
    int32_t GemsReward() const { return _gemsReward; }
    // The link the network's button opens once every reward was gained.
    bool IsDefault() const { return _isDefault; }

private:
    std::string _name;
    std::string _link;
    int32_t _gemsReward = 0;
    bool _isDefault = false;
};

// The links of the two networks, each in the order they are visited.
class SocialsConfig : public Configs::LoadableConfig {
public:
    void FromJson(const nlohmann::json& json) override;

    int32_t FacebookDataAmount() const { return static_cast<int32_t>(_socialsFacebook.size()); }
    int32_t InstagramDataAmount() const { return static_cast<int32_t>(_socialsInstagram.size()); }
    // Null outside the list.
    const SocialConfig* GetFacebookData(int32_t index) const { return At(_socialsFacebook, index); }
    const SocialConfig* GetInstagramData(int32_t index) const { return At(_socialsInstagram, index); }
    int32_t GetFacebookDefaultIndex() const { return GetDefaultIndex(_socialsFacebook); }
    int32_t GetInstagramDefaultIndex() const { return GetDefaultIndex(_socialsInstagram); }

    // The first entry marked default; 0 when none is.
    static int32_t GetDefaultIndex(const std::vector<SocialConfig>& list);

private:
    static const SocialConfig* At(const std::vector<SocialConfig>& list, int32_t index) {
        return index >= 0 && index < static_cast<int32_t>(list.size()) ? &list[static_cast<size_t>(index)] : nullptr;
    }

    std::vector<SocialConfig> _socialsFacebook;
    std::vector<SocialConfig> _socialsInstagram;
};

}  // namespace Geartide::Social
