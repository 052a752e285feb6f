/*
 * Fills a popup's grid with pooled reward tiles and animates them as a group. Init takes one tile
 * per resource or content name, DoShow and DoHide run them all at once, and Dispose returns them
 * to the pool. Init only appends, so Dispose has to come before the next Init or the old tiles
 * would stay in the list.
 */
#include "Scripts/UI/Popup/Shop/RewardControllers.h"

#include <algorithm>

#include "Engine/Async/Tasks.h"
#include "Engine/Core/Debug.h"
#include "Engine/Scene/SceneObject.h"
#include "Engine/Scene/Transform.h"
#include "Scripts/Configs/ConfigReading.h"
#include "Scripts/Extensions/SceneObjectExtension.h"
#include "Scripts/Pool/PoolKeys.h"
#include "Scripts/Pool/UIPool.h"
#include "Scripts/UI/Popup/Shop/RewardViews.h"

namespace Geartide::UI::ShopPopups {

using Brannock::ObjectPool::UIPool;

Engine::Task<void> RewardTilesController::DoShow() {
    std::vector<Engine::Task<void>> shows;
    // Tiles whose reference has gone empty are skipped, here and in the two methods below.
    for (auto& view : _rewardViews)
        if (BaseRewardView* tile = view.Get()) shows.push_back(tile->DoShow());
    co_await Engine::Tasks::WhenAll(shows);
}

Engine::Task<void> RewardTilesController::DoHide() {
    std::vector<Engine::Task<void>> hides;
    for (auto& view : _rewardViews)
        if (BaseRewardView* tile = view.Get()) hides.push_back(tile->DoHide());
    co_await Engine::Tasks::WhenAll(hides);
}

void RewardTilesController::Dispose() {
    for (auto& view : _rewardViews)
        if (BaseRewardView* tile = view.Get()) UIPool::Release(*tile);
    // Forgetting the tiles matters as much as releasing them: another user of the pool may hold
    // them next.
    _rewardViews.clear();
}

// Returns null after logging when the pool has no such tile, and Init then goes on with the next
// reward.
template <class TView>
TView* RewardTilesController::Take(const char* key, Engine::Transform& gridLayout) {
    TView* view = UIPool::Get<TView>(key);
    if (!view) {
        Engine::Debug::LogError(std::string("[ShopRewards] The UI pool has no ") + key + ".");
        return nullptr;
    }
    SceneObjectExtension::SetupToParent(*view->GetSceneObject(), *gridLayout.GetSceneObject());
    // A tile starts hidden so that it does not show before DoShow brings it in.
    view->Hide();
    _rewardViews.emplace_back(view);
    return view;
}

void NoAdsRewardController::Init(Engine::Transform& gridLayout, const std::vector<GameResource>& resources,
                                 const Engine::Color32& backgroundColor) {
    for (const GameResource& resource : resources)
        if (auto* view = Take<NoAdsRewardView>(PoolKeys::NoAdsRewardView, gridLayout)) view->SetUp(resource, backgroundColor);
}

void ShopRewardsController::Init(Engine::Transform& gridLayout, const std::vector<GameResource>& resources,
                                 const std::vector<Shop::PremiumProduct::ContentModel>& content,
                                 const Engine::Color32& backgroundColor) {
    for (const GameResource& resource : resources)
        if (auto* view = Take<ShopRewardView>(PoolKeys::ShopRewardView, gridLayout)) view->SetUp(resource, backgroundColor);
    for (const std::string& name : ContentNames(content))
        if (auto* view = Take<ShopRewardView>(PoolKeys::ShopRewardView, gridLayout)) view->SetUp(name, backgroundColor);
}

// One name per kind of content, in order of first appearance. Entries of types None, A, B, A give
// PremiumA and PremiumB, so two tiles.
std::vector<std::string> ShopRewardsController::ContentNames(const std::vector<Shop::PremiumProduct::ContentModel>& content) {
    std::vector<std::string> names;
    for (const auto& entry : content) {
        if (entry.Type() == Configs::GlobalLevel::ContentType::None) continue;
        std::string name = "Premium" + Configs::ConfigReading::NameOf(entry.Type());
        if (std::find(names.begin(), names.end(), name) == names.end()) names.push_back(std::move(name));
    }
    return names;
}

}  // namespace Geartide::UI::ShopPopups
