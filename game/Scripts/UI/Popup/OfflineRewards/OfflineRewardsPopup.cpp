/*
 * Shows the income gathered offline and pays it out plainly, multiplied for an advert or
 * multiplied for gems, and also sells the upgrade. Showing picks the input layer and starts
 * FillData, which loads the purchase config, then fills the texts and lays out the parts. Each
 * claim checks that a reward waits, passes its amount to ApplyReward and then calls SetDefault on
 * the service; ApplyReward credits the bucks, plays the flight and closes the popup. Coroutines
 * that use the popup after a wait hold a reference to it and test that first.
 */
#include "Scripts/UI/Popup/OfflineRewards/OfflineRewardsPopup.h"

#include <cmath>
#include <optional>
#include <string>

#include <nlohmann/json.hpp>

#include "Engine/Core/Debug.h"
#include "Engine/Scene/ReferenceMap.h"
#include "Engine/Scene/SceneObject.h"
#include "Engine/Scene/TemplateReader.h"
#include "Engine/Scene/Transform.h"
#include "Engine/UI/RectTransform.h"
#include "Scripts/Ads/Service/AdsService.h"
#include "Scripts/Configs/ConfigsService.h"
#include "Scripts/Data/PlayerDataManager.h"
#include "Scripts/Extensions/MathExtensions.h"
#include "Scripts/Extensions/TimeSpanExtensions.h"
#include "Scripts/OfflineRewards/OfflineRewardsService.h"
#include "Scripts/Services/DataService.h"
#include "Scripts/Services/ITutorialService.h"
#include "Scripts/Services/Services.h"
#include "Scripts/Shop/Data/IShopPages.h"
#include "Scripts/Shop/OfflineIncomeProduct.h"
#include "Scripts/Shop/PurchaseConfig.h"
#include "Scripts/Shop/PurchaseService.h"
#include "Scripts/UI/Elements/MultiText.h"
#include "Scripts/UI/Popup/OfflineRewards/OfflineRewardProgressBar.h"
#include "Scripts/UI/TopBar/MainTopBar.h"
#include "Scripts/UI/TopBar/TopBarFlight.h"
#include "Scripts/UI/TopBar/TopBarService.h"
#include "Scripts/UI/UIFlow/LayerHelper.h"
#include "Scripts/UI/UIFlow/WindowsHolders.h"
#include "UIFramework/Control/BaseButton.h"
#include "UIFramework/Recycler/Blocker.h"

namespace Geartide::UI::OfflineIncome {

namespace {

// Null when either the data service or its player is missing, so callers check the result.
Data::PlayerDataManager* Player() {
    auto* data = Tools::Services::FindService<DataService>();
    return data ? data->Player() : nullptr;
}

// Missing data counts as not purchased, which selects the layouts for a player without the
// upgrade.
bool IsOfflineIncomePurchased() {
    auto* data = Tools::Services::FindService<DataService>();
    return data && data->Shop() && data->Shop()->IsOfflineIncomePurchased();
}

void SetText(MultiText* text, const std::string& value) {
    if (text) text->SetValue(value);
}

// The factor multiplies directly, whatever the service calls it: 1.5 with a reward of 101 gives
// 151.5, rounded up to 152. A factor of 1 leaves a small reward as it is.
int32_t Multiplied(float factor, int32_t reward) {
    return static_cast<int32_t>(std::ceil(factor * static_cast<float>(reward)));
}

}  // namespace

// Both flags have to match; there is no fallback to a key that matches only one of them. The
// layout is returned as a copy.
std::optional<OfflineRewardsPopup::ParamModel> OfflineRewardsPopup::ContentModel::GetParamModel(bool isShop,
                                                                                               bool isPurchased) const {
    for (const auto& [key, param] : _paramModels)
        if (key._isShop == isShop && key._isPurchased == isPurchased) return param;
    return std::nullopt;
}

// Members left out of this list start from their defaults in the header. The click subscriptions
// are among them because their handlers capture the source popup; the copy makes its own in
// OnCreate. A new template field has to be added here as well, or copies would lose it.
OfflineRewardsPopup::OfflineRewardsPopup(const OfflineRewardsPopup& other)
    : Popup(other),
      _offlineRewardProgress(other._offlineRewardProgress),
      _currencyIncreaseAmountText(other._currencyIncreaseAmountText),
      _currencyIncreasePriceText(other._currencyIncreasePriceText),
      _mainInfoText(other._mainInfoText),
      _currencyIncreaseClaimButton(other._currencyIncreaseClaimButton),
      _adIncreaseAmountText(other._adIncreaseAmountText),
      _adIncreasePriceText(other._adIncreasePriceText),
      _adIncreaseClaimButton(other._adIncreaseClaimButton),
      _managerTimer(other._managerTimer),
      _buyButton(other._buyButton),
      _claimButton(other._claimButton),
      _closeButton(other._closeButton),
      _cliamButtonBlocker(other._cliamButtonBlocker),
      _parts(other._parts) {}

OfflineRewardsPopup::~OfflineRewardsPopup() = default;

Engine::Task<void> OfflineRewardsPopup::OnCreate() {
    // Dropping the earlier subscriptions first keeps a repeated call from handling one press
    // twice.
    _clicks.clear();
    const auto subscribe = [this](Brannock::UI::BaseButton* button, std::function<void()> handler) {
        // Buttons the template leaves out are skipped, so a popup without some of them still
        // works.
        if (button) _clicks.push_back(button->Click.Subscribe(std::move(handler)));
    };
    subscribe(_buyButton.Get(), [this] { OnBuyButtonClick().Forget(); });
    subscribe(_claimButton.Get(), [this] { OnClaimButtonClick(); });
    subscribe(_closeButton.Get(), [this] { Close(); });
    subscribe(_currencyIncreaseClaimButton.Get(), [this] { OnCurrencyIncreaseClaimButtonClick(); });
    subscribe(_adIncreaseClaimButton.Get(), [this] { OnAdIncreaseClaimButtonClick().Forget(); });
    // Looked up once and kept. If it is missing, the popup still opens, with zero figures and no
    // reward to claim.
    _offlineRewardsService = Tools::Services::FindService<OfflineRewards::OfflineRewardsService>();
    if (!_offlineRewardsService) Engine::Debug::LogError("[OfflineRewardsPopup] There is no offline income service.");
    return Popup::OnCreate();
}

// The tutorial state is stored for the whole opening, so that hiding undoes the highlight even if
// the tutorial has ended by then. The layer is chosen before any claim can block input on it.
// FillData is not awaited, so the showing does not wait for the config; SetData has to come before
// it, since the layout depends on _isShop.
Engine::Task<void> OfflineRewardsPopup::OnShowStart() {
    _isTutorialRunning = Tutorials::ITutorialService::IsTutorialRunning();
    if (_isTutorialRunning) Tutorials::ITutorialService::Find()->Highlight({this});
    _layer = _isTutorialRunning ? LayerHelper::Tutorial : LayerHelper::Popup;
    FillData().Forget();
    return Popup::OnShowStart();
}

// Goes by the flag stored at showing, not by the current tutorial state, and looks the service up
// again because it may be gone.
Engine::Task<void> OfflineRewardsPopup::OnHideComplete() {
    if (_isTutorialRunning)
        if (auto* tutorials = Tutorials::ITutorialService::Find()) tutorials->Unhighlight(*this);
    return Popup::OnHideComplete();
}

// True also means that the service exists, which is why the claim handlers use it without a null
// check after this test. Rewards of 0 and -20 both give false.
bool OfflineRewardsPopup::HasReward() const {
    return _offlineRewardsService && _offlineRewardsService->CurrentRewardAmount() > 0;
}

// Used for both the label and the payment, so both follow the same rounding. It is computed anew
// on each call from the service's current reward, so it has to be read before SetDefault.
int32_t OfflineRewardsPopup::CurrencyIncreaseAmount() const {
    if (!_offlineRewardsService) return 0;
    return Multiplied(_offlineRewardsService->CurrencyIncreasePercent(), _offlineRewardsService->CurrentRewardAmount());
}

// Works as the gem amount does, with the advert's factor: a factor of 2 and a reward of 75 give
// 150.
int32_t OfflineRewardsPopup::AdIncreaseAmount() const {
    if (!_offlineRewardsService) return 0;
    return Multiplied(_offlineRewardsService->AdIncreasePercent(), _offlineRewardsService->CurrentRewardAmount());
}

Engine::Task<void> OfflineRewardsPopup::FillData() {
    Engine::Ref<OfflineRewardsPopup> self(this);
    auto* configs = Tools::Services::FindService<ConfigsService>();
    std::shared_ptr<Shop::PurchaseConfig> config;
    if (configs) config = co_await configs->GetAsync<Shop::PurchaseConfig>();
    // The popup can be destroyed while the config loads, so members are written only after this
    // test.
    if (!self) co_return;
    _config = std::move(config);
    // A plain pointer obtained from the config; _config is kept as a member beside it so that the
    // config outlives this method. Without a config it is null, and the buy button then only logs
    // an error.
    _product = _config ? &_config->GetOfflineIncomeProduct() : nullptr;
    // While a reward waits the popup is left only by taking it.
    const bool nothingWaits = !HasReward();
    if (auto* close = _closeButton.Get()) close->GetSceneObject()->SetActive(nothingWaits);
    // The blocker and the close button switch together: with a reward of 250 both are off and the
    // claim is open, with 0 both are on.
    if (Engine::SceneObject* blocker = _cliamButtonBlocker.Get()) blocker->SetActive(nothingWaits);
    UpdateInfo();
    RecalculatePopup();
}

// Without the service every figure falls back to zero. The time is read once, so the bar and the
// sentence show the same value. The bar shortens large amounts, while the two multiplied rewards
// are written out in full.
void OfflineRewardsPopup::UpdateInfo() {
    const auto* service = _offlineRewardsService;
    const int32_t reward = service ? service->CurrentRewardAmount() : 0;
    const Engine::TimeSpan time = service ? service->TimeLeft() : Engine::TimeSpan();
    if (OfflineRewardProgressBar* progress = _offlineRewardProgress.Get()) {
        progress->SetValue(service ? service->FarmProgress() : 0);
        progress->UpdateRewardAmount(reward);
        progress->UpdateLeftTime(time);
    }
    SetText(_mainInfoText.Get(), "Your service station kept operating for " + TimeSpanExtensions::LocalizedTimeFormat(time) +
                                     " and earmed revenue while you were offline!");
    SetText(_managerTimer.Get(), "+" + MathExtensions::ToGeneralText(service ? service->TimeIncrease() : 0) + "H");
    SetText(_currencyIncreaseAmountText.Get(), "<sprite name=\"Bucks\"> " + std::to_string(CurrencyIncreaseAmount()));
    SetText(_adIncreaseAmountText.Get(), "<sprite name=\"Bucks\"> " + std::to_string(AdIncreaseAmount()));
    SetText(_currencyIncreasePriceText.Get(), "CLAIM <sprite name=\"Gems\"> " +
                                                  MathExtensions::ToGeneralText(service ? service->CurrencyIncreaseCost() : 0));
}

// Runs at opening and again after a successful purchase, so it has to work on parts that are
// already laid out. Opened from the shop without the upgrade, it looks up the key {true, false};
// after the purchase, {true, true}.
void OfflineRewardsPopup::RecalculatePopup() {
    const bool isPurchased = IsOfflineIncomePurchased();
    for (const ContentModel& part : _parts) {
        Engine::RectTransform* rect = part._component.Get();
        if (!rect) continue;
        const std::optional<ParamModel> param = part.GetParamModel(_isShop, isPurchased);
        if (!param) {
            Engine::Debug::LogError("[OfflineRewardsPopup] The part " + rect->GetSceneObject()->Name() +
                                    " has no layout for this opening.");
            // A part without a matching layout keeps its present state, and the remaining parts
            // are still laid out.
            continue;
        }
        if (!param->IsVisible()) {
            rect->GetSceneObject()->SetActive(false);
            continue;
        }
        // Switched on explicitly, since an earlier layout may have hidden the part.
        rect->GetSceneObject()->SetActive(true);
        // Only the vertical position comes from the table; x stays as it was.
        rect->SetAnchoredPosition({rect->AnchoredPosition().x, param->PositionY()});
        // Without the flag the current height stays, even one set by an earlier layout: a part
        // made 300 high remains 300.
        if (param->NeedChangeSize()) rect->SetSizeDelta({rect->SizeDelta().x, param->SizeY()});
    }
}

void OfflineRewardsPopup::OnClaimButtonClick() {
    if (!HasReward()) return;
    std::optional<Brannock::UI::Blocker::Scope> blocker;
    WindowsHolders::BlockInput(blocker, _layer);
    // The amount is read and passed by value before SetDefault runs, so nothing SetDefault does to
    // the service can alter what is paid.
    ApplyReward(_offlineRewardsService->CurrentRewardAmount()).Forget();
    _offlineRewardsService->SetDefault();
}

Engine::Task<void> OfflineRewardsPopup::OnAdIncreaseClaimButtonClick() {
    if (!HasReward()) co_return;
    Engine::Ref<OfflineRewardsPopup> self(this);
    std::optional<Brannock::UI::Blocker::Scope> blocker;
    // The scope lives in the coroutine, so input stays blocked through the whole advert and is
    // released on every way out.
    WindowsHolders::BlockInput(blocker, _layer);
    // Without the ads service no advert can be watched: the reward stays waiting.
    auto* ads = Tools::Services::FindService<Ads::AdsService>();
    if (!ads) co_return;
    const bool watched = co_await ads->ShowRewardWithMessage(Ads::RewardAdsPlacement::offline_reward, nullptr);
    // Taken meanwhile (another claim cannot start under the blocker, but the popup may have gone).
    if (!watched || !self || !HasReward()) co_return;
    ApplyReward(AdIncreaseAmount()).Forget();
    _offlineRewardsService->SetDefault();
}

// The gems are spent first, and the reward is paid only if that succeeds. A missing player takes
// the same way as too few gems: the shop's gem page, if there is a shop, and then closing.
void OfflineRewardsPopup::OnCurrencyIncreaseClaimButtonClick() {
    if (!HasReward()) return;
    std::optional<Brannock::UI::Blocker::Scope> blocker;
    WindowsHolders::BlockInput(blocker, _layer);
    const auto cost = static_cast<int32_t>(_offlineRewardsService->CurrencyIncreaseCost());
    Data::PlayerDataManager* player = Player();
    if (player && player->TrySpend(cost, Currency::Gems, Analytics::GamePlacement::CurrencyExchange,
                                   CurrencyBarUpdateType::Apply, true)) {
        ApplyReward(CurrencyIncreaseAmount()).Forget();
        _offlineRewardsService->SetDefault();
        return;
    }
    // Too few gems: to the shop's gems; the reward stays waiting.
    if (auto* shop = Tools::Services::FindService<Shop::IShopPages>()) shop->OpenShopForCurrency(Currency::Gems);
    Close();
}

// The product is set only once FillData has its config, so a press before that ends in the logged
// error.
Engine::Task<void> OfflineRewardsPopup::OnBuyButtonClick() {
    Engine::Ref<OfflineRewardsPopup> self(this);
    auto* purchases = Tools::Services::FindService<Shop::PurchaseService>();
    if (!purchases || !_product) {
        Engine::Debug::LogError("[OfflineRewardsPopup] There is no purchase service or product: nothing is bought.");
        co_return;
    }
    const Shop::PurchaseResult result = co_await purchases->Purchase(*_product, Shop::PurchaseService::MakeReason());
    // The longer cap counts from the next computation of the figures.
    if (self && result.result == Sdk::PurchaseStore::ResultCode::Success) RecalculatePopup();
}

// The bucks are credited before the flight is awaited, so the payment does not depend on the popup
// surviving the animation. Only the closing needs the popup, hence the test after the wait.
Engine::Task<void> OfflineRewardsPopup::ApplyReward(int32_t reward) {
    Engine::Ref<OfflineRewardsPopup> self(this);
    if (Data::PlayerDataManager* player = Player())
        player->Receive(reward, Currency::Bucks, Analytics::GamePlacement::OfflineRewards, CurrencyBarUpdateType::None, true);
    co_await FlyIntoTopBar(Currency::Bucks, *this, FlyingParticles);
    if (self) Close();
}

// Keys are matched as spelt, including _cliamButtonBlocker and _isVisibele, so renaming one means
// changing the template data too.
void OfflineRewardsPopup::ReadFields(const nlohmann::json& fields, Engine::TemplateReader& reader) {
    Popup::ReadFields(fields, reader);
    reader.ReadRef(fields, "_offlineRewardProgress", _offlineRewardProgress);
    reader.ReadRef(fields, "_currencyIncreaseAmountText", _currencyIncreaseAmountText);
    reader.ReadRef(fields, "_currencyIncreasePriceText", _currencyIncreasePriceText);
    reader.ReadRef(fields, "_mainInfoText", _mainInfoText);
    reader.ReadRef(fields, "_currencyIncreaseClaimButton", _currencyIncreaseClaimButton);
    reader.ReadRef(fields, "_adIncreaseAmountText", _adIncreaseAmountText);
    reader.ReadRef(fields, "_adIncreasePriceText", _adIncreasePriceText);
    reader.ReadRef(fields, "_adIncreaseClaimButton", _adIncreaseClaimButton);
    reader.ReadRef(fields, "_managerTimer", _managerTimer);
    reader.ReadRef(fields, "_buyButton", _buyButton);
    reader.ReadRef(fields, "_claimButton", _claimButton);
    reader.ReadRef(fields, "_closeButton", _closeButton);
    reader.ReadRef(fields, "_cliamButtonBlocker", _cliamButtonBlocker);
    const auto it = fields.find("_parts");
    // Without the key the existing parts stay. With it they are replaced, and a value that is not
    // an array leaves none.
    if (it == fields.end()) return;
    _parts.clear();
    if (!it->is_array()) {
        reader.LogError("field '_parts' must be an array of parts");
        return;
    }
    for (const auto& entry : *it) {
        ContentModel part;
        // A part without its component is dropped whole, as there would be nothing to lay out; the
        // other parts are still read.
        if (!entry.is_object() || !reader.ReadRef(entry, "_component", part._component)) {
            reader.LogError("a part of '_parts' needs a _component");
            continue;
        }
        // Stays null unless _paramModels is an object that holds a _dictionary array, so one test
        // below covers every malformed shape.
        const nlohmann::json* table = nullptr;
        if (auto params = entry.find("_paramModels"); params != entry.end() && params->is_object()) {
            if (auto dictionary = params->find("_dictionary"); dictionary != params->end() && dictionary->is_array())
                table = &*dictionary;
        }
        if (!table) {
            reader.LogError("a part of '_parts' needs its _paramModels");
            continue;
        }
        for (const auto& row : *table) {
            if (!row.is_object() || !row.contains("Key") || !row.contains("Value") || !row["Key"].is_object() ||
                !row["Value"].is_object()) {
                reader.LogError("a layout of '_paramModels' needs a Key and a Value");
                // Only the faulty row is lost; the part keeps its other layouts.
                continue;
            }
            KeyModel key;
            ParamModel param;
            reader.Read(row["Key"], "_isShop", key._isShop);
            reader.Read(row["Key"], "_isPurchased", key._isPurchased);
            reader.Read(row["Value"], "_isVisibele", param._isVisibele);
            reader.Read(row["Value"], "_positionY", param._positionY);
            reader.Read(row["Value"], "_needChangeSize", param._needChangeSize);
            reader.Read(row["Value"], "_sizeY", param._sizeY);
            // Rows keep the order of the data, which decides between duplicate keys: the earlier
            // one wins in GetParamModel.
            part._paramModels.emplace_back(key, param);
        }
        _parts.push_back(std::move(part));
    }
}

void OfflineRewardsPopup::RemapReferences(const Engine::ReferenceMap& map) {
    Popup::RemapReferences(map);
    map.Remap(_offlineRewardProgress, _currencyIncreaseAmountText, _currencyIncreasePriceText, _mainInfoText,
              _currencyIncreaseClaimButton, _adIncreaseAmountText, _adIncreasePriceText, _adIncreaseClaimButton,
              _managerTimer, _buyButton, _claimButton, _closeButton, _cliamButtonBlocker);
    // The components sit inside the parts, outside the list above, so they are remapped one by
    // one; otherwise a copy's layout would still act on the source's objects.
    for (ContentModel& part : _parts) map.Remap(part._component);
}

}  // namespace Geartide::UI::OfflineIncome
