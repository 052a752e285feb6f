#pragma once

#include <string>
#include <vector>

#include "Engine/Async/Task.h"
#include "Engine/Core/Ref.h"
#include "Engine/Math/Color.h"
#include "Scripts/Currency/GameResource.h"
#include "Scripts/Shop/PremiumProduct.h"

namespace Engine {
class Transform;
}

namespace Geartide::UI::ShopPopups {

class BaseRewardView;

// The tiles a popup's grid shows for one opening, taken from the UI pool: shown and hidden all at
// once, given back to the pool by Dispose.
class RewardTilesController {
public:
    RewardTilesController() = default;
    RewardTilesController(const RewardTilesController&) = delete;
    RewardTilesController& operator=(const RewardTilesController&) = delete;
    ~RewardTilesController() = default;

    // Every tile's show (hide) started at once; ends when all have, at once without tiles.
    Engine::Task<void> DoShow();
    Engine::Task<void> DoHide();
    void Dispose();

    // In creation order; an entry is empty where its tile was destroyed.
    const std::vector<Engine::Ref<BaseRewardView>>& RewardViews() const { return _rewardViews; }

protected:
    // A tile from the UI pool under the key, placed last under the grid (which arranges it) and
    // hidden; null, with a logged error, when the pool has none.
    template <class TView>
    TView* Take(const char* key, Engine::Transform& gridLayout);

private:
    std::vector<Engine::Ref<BaseRewardView>> _rewardViews;
};

// The no-ads popup's compact tiles, one per resource.
class NoAdsRewardController : public RewardTilesController {
public:
    void Init(Engine::Transform& gridLayout, const std::vector<GameResource>& resources,
              const Engine::Color32& backgroundColor);
};

// The shop tiles: one per resource, then one per kind of content.
class ShopRewardsController : public RewardTilesController {
public:
    void Init(Engine::Transform& gridLayout, const std::vector<GameResource>& resources,
              const std::vector<Shop::PremiumProduct::ContentModel>& content, const Engine::Color32& backgroundColor);

    // "Premium" and the kind's name for each kind of content, once each, in order of first
    // appearance; kind None gives none.
    static std::vector<std::string> ContentNames(const std::vector<Shop::PremiumProduct::ContentModel>& content);
};

}  // namespace Geartide::UI::ShopPopups
