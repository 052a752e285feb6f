#pragma once

#include <string>
#include <vector>

#include "Scripts/Currency/GameResource.h"
#include "Scripts/Shop/Data/Product.h"

namespace Geartide::Shop {

// The no-ads pack: the no-ads flag, then its extra resources, which the popup flies to the top bar.
class NoAdsProduct : public Product {
public:
    float Duration() const { return _duration; }
    float Bonus() const { return _bonus; }
    const std::vector<GameResource>& Resources() const { return _resources; }
    const std::vector<std::string>& Content() const { return _content; }
    // Whether the in-game page has a no-ads button while the pack is unbought.
    bool IsBadgeOnMainPage() const { return _isBadgeOnMainPage; }

    void ApplyPurchase() override;
    void FromJson(const nlohmann::json& json) override;

private:
    float _duration = 0;
    float _bonus = 0;
    std::vector<GameResource> _resources;
    std::vector<std::string> _content;
    bool _isBadgeOnMainPage = false;
};

}  // namespace Geartide::Shop
