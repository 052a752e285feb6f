#pragma once

#include <cstdint>
#include <utility>
#include <vector>

#include "Engine/Async/Task.h"
#include "Engine/Core/Ref.h"
#include "Scripts/Configs/LevelsConfig.h"
#include "Scripts/Currency/Currency.h"

namespace Engine {
class Transform;
}

namespace Geartide::UI::LevelUp {

class CurrencyRewardView;
class UnlockContentView;

// One row of pooled item views: Init takes a view from the UI pool per entry, in order, as the last
// child of the row's group, initialised and hidden at once; Dispose gives them all back.
template <class TView, class TEntry>
class RewardListController {
public:
    RewardListController() = default;
    RewardListController(const RewardListController&) = delete;
    RewardListController& operator=(const RewardListController&) = delete;
    ~RewardListController() = default;

    void Init(Engine::Transform& layoutGroup, const std::vector<TEntry>& entries);
    // Every view's show (hide) started at once; ends when all have.
    Engine::Task<void> DoShow();
    Engine::Task<void> DoHide();
    void Dispose();

    // An entry is empty where its view was destroyed.
    const std::vector<Engine::Ref<TView>>& Views() const { return _views; }

private:
    std::vector<Engine::Ref<TView>> _views;
};

// The currency row: one "CurrencyRewardView" per currency and amount.
using CurrencyRewardsController = RewardListController<CurrencyRewardView, std::pair<Currency, int32_t>>;
// The content row: one "UnlockContentView" per content.
using UnlockContentController = RewardListController<UnlockContentView, Configs::ContentModel>;

extern template class RewardListController<CurrencyRewardView, std::pair<Currency, int32_t>>;
extern template class RewardListController<UnlockContentView, Configs::ContentModel>;

}  // namespace Geartide::UI::LevelUp
