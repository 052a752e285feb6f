/*
 * Builds the column of ability rows from the config and runs the purchase of the next level.
 * Preload takes the rows from the UI pool and Unload gives them back; Preload appends without
 * clearing, so Unload has to come between two Preloads. _boughtAmount is the state the methods
 * share: the number of levels bought and, at the same time, the index of the next row to buy. A
 * click spends the tokens, scrolls and animates the row, then records the level, raises the count,
 * refreshes texts and price and applies the bonus.
 */
#include "Scripts/UI/Popup/Upgrade/AbilitiesUpgradeLayout.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>
#include <string>

#include "Engine/Async/Tasks.h"
#include "Engine/Scene/ReferenceMap.h"
#include "Engine/Scene/SceneObject.h"
#include "Engine/Scene/TemplateReader.h"
#include "Engine/Scene/Transform.h"
#include "Engine/Tweening/Tweens.h"
#include "Engine/Core/Debug.h"
#include "Scripts/Configs/ConfigsService.h"
#include "Scripts/Core/Run/BaseCoreController.h"
#include "Scripts/Core/Run/WorldManager.h"
#include "Scripts/Core/Stats/System/StatsSystem.h"
#include "Scripts/Data/PlayerDataManager.h"
#include "Scripts/Pool/PoolKeys.h"
#include "Scripts/Pool/UIPool.h"
#include "Scripts/Services/DataService.h"
#include "Scripts/Services/Services.h"
#include "Scripts/Skills/AbilitiesDataManager.h"
#include "Scripts/Skills/System/SkillsSystem.h"
#include "Scripts/UI/Animations/BaseUIAnimation.h"
#include "Scripts/UI/Elements/MultiText.h"
#include "Scripts/UI/MessageBox/NewAbilityMessageBox.h"
#include "Scripts/UI/Popup/Upgrade/AbilityLevelView.h"
#include "Scripts/UI/Popup/Upgrade/ExperienceTokensPurchasePopup.h"
#include "Scripts/UI/UIFlow/LayerHelper.h"
#include "Scripts/UI/UIFlow/MessageManager.h"
#include "Scripts/UI/UIFlow/PopupManager.h"
#include "Scripts/UI/UIFlow/WindowsHolders.h"
#include "UIFramework/Control/BaseButton.h"
#include "UIFramework/Control/Container/ScrollRect/ScrollView.h"
#include "UIFramework/Groups/FadeGroup.h"
#include "UIFramework/Recycler/Blocker.h"

namespace Geartide::UI::Upgrade {

namespace {

using Brannock::ObjectPool::UIPool;

Data::PlayerDataManager* Player() {
    auto* data = Tools::Services::FindService<DataService>();
    return data ? data->Player() : nullptr;
}

// Without the data service or a player the balance counts as 0, so a level with a price then shows
// as not affordable.
int32_t TokensBalance() {
    Data::PlayerDataManager* player = Player();
    return player ? player->GetQuantity(Currency::ExperienceTokens) : 0;
}

// The tolerance is relative, a millionth of the larger magnitude: around 0.25 it is 0.00000025.
// The tiny floor is for two zeros, where the relative part is 0 and the strict comparison would
// otherwise call them different.
bool ApproximatelyEqual(float a, float b) {
    return std::fabs(b - a) < std::max(1e-6f * std::max(std::fabs(a), std::fabs(b)),
                                       std::numeric_limits<float>::denorm_min() * 8);
}

void SetActive(Engine::Transform* transform, bool active) {
    if (transform) transform->GetSceneObject()->SetActive(active);
}

}  // namespace

// Rows, click subscriptions, config, data manager and count are left at their defaults; the click
// handlers capture their own layout, so a copy must subscribe for itself in Preload. A new
// template field has to be added here as well as in ReadFields and, for a reference,
// RemapReferences.
AbilitiesUpgradeLayout::AbilitiesUpgradeLayout(const AbilitiesUpgradeLayout& other)
    : BaseUpgradeLayout(other),
      _upgradeItems(other._upgradeItems),
      _layout(other._layout),
      _scrollRect(other._scrollRect),
      _levelText(other._levelText),
      _priceText(other._priceText),
      _upgradeButton(other._upgradeButton),
      _freeButton(other._freeButton),
      _fadeGroup(other._fadeGroup),
      _freeContainer(other._freeContainer),
      _upgradeContainer(other._upgradeContainer),
      _freeAnimation(other._freeAnimation),
      _upgradeAnimation(other._upgradeAnimation) {}

AbilitiesUpgradeLayout::~AbilitiesUpgradeLayout() = default;

std::vector<AbilityLevelView*> AbilitiesUpgradeLayout::Views() const {
    std::vector<AbilityLevelView*> views;
    for (const auto& view : _views) views.push_back(view.Get());
    return views;
}

// Null outside the column as well as for a destroyed row. Callers lean on this at both ends: index
// -1 before the first purchase, and index equal to the row count once everything is bought.
AbilityLevelView* AbilitiesUpgradeLayout::ViewAt(int32_t index) const {
    if (index < 0 || index >= static_cast<int32_t>(_views.size())) return nullptr;
    return _views[static_cast<std::size_t>(index)].Get();
}

Engine::Task<void> AbilitiesUpgradeLayout::Preload() {
    Engine::Ref<AbilitiesUpgradeLayout> self(this);
    // Reset on each load, because a purchase that failed for lack of tokens leaves it false.
    _needChangeLayer = true;
    auto* configs = Tools::Services::FindService<ConfigsService>();
    if (!configs) throw std::runtime_error("AbilitiesUpgradeLayout: no configs service");
    auto config = co_await configs->GetAsync<Core::Configs::Abilities::AbilitiesConfig>();
    // The layout may have been destroyed while the config was loading, so no member is touched
    // before this check.
    if (!self) co_return;
    _abilitiesConfig = std::move(config);
    auto* data = Tools::Services::FindService<DataService>();
    _dataManager = data ? data->Abilities() : nullptr;
    _boughtAmount = _dataManager ? _dataManager->BoughtAmount() : 0;

    const auto& levels = _abilitiesConfig->AbilitiesLevels();
    const int32_t b = _boughtAmount;
    for (std::size_t i = 0; i < levels.size(); ++i) {
        auto* view = UIPool::Get<AbilityLevelView>(PoolKeys::AbilityLevelView);
        if (!view) {
            Engine::Debug::LogError("[AbilitiesUpgradeLayout] The UI pool has no row \"AbilityLevelView\".");
            break;
        }
        const auto index = static_cast<int32_t>(i);
        // The next level is both locked and current. With 3 bought, rows 0 and 1 are plainly
        // received, row 2 is the previous one, row 3 is locked and current, and rows from 4 on are
        // locked. With 0 bought no row is the previous one.
        view->Init(_abilitiesConfig, levels[i], index >= b, index == b, index == b - 1);
        view->GetTransform()->SetParent(_layout.Get(), false);
        if (auto* group = _fadeGroup.Get())
            if (auto* rowGroup = view->FadeGroup()) group->FadeGroups().emplace_back(rowGroup);
        _views.emplace_back(view);
    }
    if (auto* animation = _freeAnimation.Get()) animation->Hide();
    if (auto* animation = _upgradeAnimation.Get()) animation->Hide();
    UpdateView();
    // Old subscriptions go first; with two on one button a single click would start two purchases.
    // The handlers capture the raw this, which holds because the subscriptions are members and end
    // with the layout.
    _clicks.clear();
    for (Brannock::UI::BaseButton* button : {_upgradeButton.Get(), _freeButton.Get()})
        if (button) _clicks.push_back(button->Click.Subscribe([this] { OnUpgradeButtonClicked().Forget(); }));
}

// Measured against the rows, not the config. With 10 rows, 9 bought gives "LEVEL 10", and 10
// bought gives "MAX LEVEL" and hides the purchase items.
void AbilitiesUpgradeLayout::UpdateView() {
    const bool levelLeft = _boughtAmount < static_cast<int32_t>(_views.size());
    if (auto* text = _levelText.Get()) text->SetValue(levelLeft ? "LEVEL " + std::to_string(_boughtAmount + 1) : "MAX LEVEL");
    if (auto* items = _upgradeItems.Get()) items->SetActive(levelLeft);
}

// Does nothing once the last level is bought, as there is no current row; UpdateView has hidden
// the purchase items by then. A balance of 30 against a price of 50 gives 30 in LackColor followed
// by "/50"; a balance equal to the price counts as enough.
void AbilitiesUpgradeLayout::UpdatePrice(bool withAnimation) {
    AbilityLevelView* current = ViewAt(_boughtAmount);
    if (!current) return;
    const int32_t price = current->TokensAmount();
    ChangeButtons(price == 0, withAnimation);
    const int32_t balance = TokensBalance();
    if (auto* text = _priceText.Get())
        text->SetValue(std::string("<color=") + (balance < price ? LackColor : EnoughColor) + ">" + std::to_string(balance) +
                       "</color>/" + std::to_string(price));
}

void AbilitiesUpgradeLayout::ChangeButtons(bool isFree, bool withAnimation) {
    Engine::Transform* shown = isFree ? _freeContainer.Get() : _upgradeContainer.Get();
    Engine::Transform* hidden = isFree ? _upgradeContainer.Get() : _freeContainer.Get();
    BaseUIAnimation* shownAnimation = isFree ? _freeAnimation.Get() : _upgradeAnimation.Get();
    BaseUIAnimation* hiddenAnimation = isFree ? _upgradeAnimation.Get() : _freeAnimation.Get();
    if (!withAnimation) {
        SetActive(shown, true);
        SetActive(hidden, false);
        if (shownAnimation) shownAnimation->Show();
        if (hiddenAnimation) hiddenAnimation->Hide();
        return;
    }
    // Both containers have to be active while the two animations run; the outgoing one is switched
    // off only after both have ended.
    SetActive(shown, true);
    SetActive(hidden, true);
    Engine::Ref<Engine::Transform> hiddenRef(hidden);
    // The lambda captures nothing and takes its values as parameters, since those are copied into
    // the coroutine, while captures would die with the temporary lambda at the first suspension.
    // The container travels as a Ref because it may be destroyed during the animation.
    [](BaseUIAnimation* show, BaseUIAnimation* hide, Engine::Ref<Engine::Transform> container) -> Engine::Task<void> {
        std::vector<Engine::Task<void>> all;
        if (show) all.push_back(show->DoShow(0));
        if (hide) all.push_back(hide->DoHide(0));
        co_await Engine::Tasks::WhenAll(all);
        SetActive(container.Get(), false);
    }(shownAnimation, hiddenAnimation, hiddenRef)
        .Forget();
}

Engine::Task<void> AbilitiesUpgradeLayout::ScrollToTargetObject(bool withAnimation) {
    return ScrollToCurrentAbilities(_boughtAmount, withAnimation);
}

Engine::Task<void> AbilitiesUpgradeLayout::ScrollToCurrentAbilities(int32_t index, bool withAnimation) {
    Brannock::UI::ScrollView* scroll = _scrollRect.Get();
    if (!scroll || _views.empty()) co_return;
    const float start = scroll->VerticalNormalizedPosition();
    // The share of rows before the index: row 3 of 12 gives 0.25. The empty column has been turned
    // away above, so the division is never by zero.
    const float end = static_cast<float>(index) / static_cast<float>(_views.size());
    if (ApproximatelyEqual(start, end)) co_return;
    if (!withAnimation) {
        UpdateScrollViewPosition(end);
        co_return;
    }
    Engine::Ref<AbilitiesUpgradeLayout> self(this);
    float position = start;
    Engine::Tween tween = Engine::Tweens::To([&position] { return position; },
                                             [self, &position](float value) {
                                                 position = value;
                                                 if (self) self->UpdateScrollViewPosition(value);
                                             },
                                             end, ScrollDuration)
                              .SetEase(Engine::Ease::InOutSine)
                              .SetTarget(this);
    co_await tween.AwaitCompletion();
}

void AbilitiesUpgradeLayout::UpdateScrollViewPosition(float positionY) {
    // The horizontal position is passed back unchanged, because the scroll view takes both axes
    // together.
    if (Brannock::UI::ScrollView* scroll = _scrollRect.Get())
        scroll->SetNormalizedPosition({scroll->HorizontalNormalizedPosition(), positionY});
}

Engine::Task<void> AbilitiesUpgradeLayout::OnUpgradeButtonClicked() {
    // A click with all levels bought ends here, which also guarantees that the index used below
    // lies inside the column.
    if (_boughtAmount >= static_cast<int32_t>(_views.size())) co_return;
    Engine::Ref<AbilitiesUpgradeLayout> self(this);
    // Held for the whole purchase (scroll, rows, effects), also when a step fails.
    std::optional<Brannock::UI::Blocker::Scope> blocker;
    WindowsHolders::BlockInput(blocker, LayerHelper::MessageBox);

    AbilityLevelView* bought = ViewAt(_boughtAmount);
    const int32_t price = bought->TokensAmount();
    Data::PlayerDataManager* player = Player();
    // Tokens are taken before anything is animated, so a refused payment leaves the rows as they
    // were. With a price of 50 and a balance of 30 the tokens popup is opened for the missing 20.
    if (!player || !player->TrySpend(price, Currency::ExperienceTokens, Analytics::GamePlacement::Abilities,
                                     CurrencyBarUpdateType::Apply, true)) {
        // The top bar stays on the popup layer for the tokens popup that opens next.
        _needChangeLayer = false;
        const int32_t missing = price - TokensBalance();
        ClosePopup();
        PopupManager::Open<ExperienceTokensPurchasePopup, int32_t>(missing);
        co_return;
    }

    Engine::Ref<AbilityLevelView> boughtRow(bought);
    co_await ScrollToCurrentAbilities(_boughtAmount, true);
    if (!self || !boughtRow) co_return;
    std::vector<Engine::Task<void>> rows;
    rows.push_back(boughtRow->OnUpgraded());
    // The count has not been raised yet, so index - 1 is the row bought last time. It gives up the
    // current frame colour while the newly bought row takes it; on the first purchase there is
    // none.
    if (AbilityLevelView* previous = ViewAt(_boughtAmount - 1)) rows.push_back(previous->DoChangeFrameColorToReceived());
    co_await Engine::Tasks::WhenAll(rows);
    if (!self || !boughtRow) co_return;

    if (_dataManager) _dataManager->OnAbilityBought();
    // Raised only after the row animations, which still needed the old index, and before
    // UpdateView and UpdatePrice, which must describe the next level.
    ++_boughtAmount;
    UpdateView();

    BaseCoreController* core = WorldManager::CoreController();
    const auto* level = boughtRow->LevelConfig();
    // A level gives either a special skill or stats. Without a running core controller nothing is
    // applied here, but the level is already recorded and the box for a new skill still opens.
    if (boughtRow->IsSpecialSkill()) {
        if (auto* skills = core ? core->GetSystem<Skills::SkillsSystem>() : nullptr) skills->ApplySpecialSkill(level->Bonus());
        ShowNewAbilityMessageBox(*boughtRow);
    } else if (auto* stats = core ? core->GetSystem<StatsSystem>() : nullptr) {
        stats->ApplyStat(level->Stats());
    }
    UpdatePrice(true);
    // Rows − 2: the row after the new current one keeps its bar.
    if (_boughtAmount < static_cast<int32_t>(_views.size()) - 2)
        if (AbilityLevelView* current = ViewAt(_boughtAmount)) co_await current->UpdateProgressBar(true);
}

// The info is looked up by the level number and the icon by the sprite id. If the info is missing
// the error is logged and no box opens; the purchase itself is not affected.
void AbilitiesUpgradeLayout::ShowNewAbilityMessageBox(const AbilityLevelView& upgradedView) {
    const auto* level = upgradedView.LevelConfig();
    if (!level || !_abilitiesConfig) return;
    const auto* info = _abilitiesConfig->GetAbilityInfo(level->Level());
    if (!info) {
        Engine::Debug::LogError("[AbilitiesUpgradeLayout] The level " + std::to_string(level->Level()) +
                                " has no ability info to announce.");
        return;
    }
    MessageManager::Open<NewAbilityMessageBox, NewAbilityMessageBox::AbilityParam>(
        {*info, _abilitiesConfig->GetIcon(level->SpriteId())});
}

// Clicks are cut first so that no purchase can start on rows being given back. The fade group is
// emptied before the release, so it no longer refers to rows that the pool may hand to someone
// else. Rows already destroyed are skipped.
Engine::Task<void> AbilitiesUpgradeLayout::Unload() {
    _clicks.clear();
    if (auto* group = _fadeGroup.Get()) group->FadeGroups().clear();
    for (auto& view : _views)
        if (AbilityLevelView* row = view.Get()) UIPool::Release(*row);
    _views.clear();
    return {};
}

// The strings are the keys looked up in the template's fields, so renaming one here means changing
// the templates too.
void AbilitiesUpgradeLayout::ReadFields(const nlohmann::json& fields, Engine::TemplateReader& reader) {
    BaseUpgradeLayout::ReadFields(fields, reader);
    reader.ReadRef(fields, "_upgradeItems", _upgradeItems);
    reader.ReadRef(fields, "_layout", _layout);
    reader.ReadRef(fields, "_scrollRect", _scrollRect);
    reader.ReadRef(fields, "_levelText", _levelText);
    reader.ReadRef(fields, "_priceText", _priceText);
    reader.ReadRef(fields, "_upgradeButton", _upgradeButton);
    reader.ReadRef(fields, "_freeButton", _freeButton);
    reader.ReadRef(fields, "_fadeGroup", _fadeGroup);
    reader.ReadRef(fields, "_freeContainer", _freeContainer);
    reader.ReadRef(fields, "_upgradeContainer", _upgradeContainer);
    reader.ReadRef(fields, "_freeAnimation", _freeAnimation);
    reader.ReadRef(fields, "_upgradeAnimation", _upgradeAnimation);
}

// The copy constructor takes the references over as they stand, and they are redirected here. A
// reference added to ReadFields belongs in this list too.
void AbilitiesUpgradeLayout::RemapReferences(const Engine::ReferenceMap& map) {
    BaseUpgradeLayout::RemapReferences(map);
    map.Remap(_upgradeItems, _layout, _scrollRect, _levelText, _priceText, _upgradeButton, _freeButton, _fadeGroup,
              _freeContainer, _upgradeContainer, _freeAnimation, _upgradeAnimation);
}

}  // namespace Geartide::UI::Upgrade
