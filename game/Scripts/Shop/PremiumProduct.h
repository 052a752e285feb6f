#pragma once

#include <string>
#include <vector>

#include "Scripts/Configs/LevelsConfig.h"
#include "Scripts/Currency/GameResource.h"
#include "Scripts/Shop/Data/Product.h"

namespace Geartide::Shop {

// The premium pack: the premium and no-ads flags, then its extra resources. Its vehicle content is
// unlocked apart (UnlockVehicles): by the premium popup when it completes the purchase, and by the
// purchase service when the store delivers the pack later.
class PremiumProduct : public Product {
public:
    using ContentModel = Configs::ContentModel;

    const std::string& Duration() const { return _duration; }
    float Bonus() const { return _bonus; }
    const std::vector<GameResource>& Resources() const { return _resources; }
    const std::vector<ContentModel>& Content() const { return _content; }
    // Whether the in-game page has a premium button while the pack is unbought.
    bool IsBadgeOnMainPage() const { return _isBadgeOnMainPage; }

    void ApplyPurchase() override;
    // Adds each Vehicle entry's kind, in order, to the saved vehicles. A name that is no vehicle kind
    // is logged as an error and skipped; the others are unlocked. Without the vehicles' service
    // nothing is kept.
    void UnlockVehicles() const;
    void FromJson(const nlohmann::json& json) override;

private:
    std::string _duration;
    float _bonus = 0;
    std::vector<GameResource> _resources;
    std::vector<ContentModel> _content;
    bool _isBadgeOnMainPage = false;
};

}  // namespace Geartide::Shop
