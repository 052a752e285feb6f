/*
 * Runs the payment on a purchase pad, with its effects, tooltip and stored record. SetLevel picks
 * the prices and SetupPrice restores what was already paid; DoJob then drives each pass through
 * CanUpdateProgress into TrySpendCurrency, which takes a share and stores the running totals. Once
 * the price is paid, the interaction is stopped and then finished, which hides the pad and reports
 * the purchase. A tooltip purchase reaches the same ending through OnTooltipPurchased.
 * _overallSpentCurrency holds the totals, while _spentCurrency holds the last spending pass, which
 * the bill effects read.
 */
#include "Scripts/Core/Markers/Purchasable/PurchasableMarkerActor.h"

#include <algorithm>
#include <cmath>

#include <nlohmann/json.hpp>

#include "Engine/Scene/ReferenceMap.h"
#include "Engine/Scene/TemplateReader.h"
#include "Engine/Scene/Transform.h"
#include "Engine/Tweening/Ease.h"
#include "Engine/Tweening/TransformTweens.h"
#include "Scripts/Analytics/Data/IMarkerPurchaseAnalytics.h"
#include "Scripts/Core/Character/CharacterCarryController.h"
#include "Scripts/Core/Markers/Purchasable/MarkerContentView.h"
#include "Scripts/Core/Systems/CameraSystem/CameraWorkSystem.h"
#include "Scripts/Core/Systems/VibrationSystem/VibrationActor.h"
#include "Scripts/Core/Tooltips/BasePurchasableTooltip.h"
#include "Scripts/Core/Tooltips/PurchaseTooltipOffer.h"
#include "Scripts/Core/Tooltips/TooltipTrigger.h"
#include "Scripts/Extensions/MathExtensions.h"
#include "Scripts/Pool/CorePool.h"
#include "Scripts/Services/DataService.h"
#include "Scripts/Services/Services.h"
#include "Scripts/Triggers/IFeatureUnlocks.h"
#include "Scripts/UI/Elements/MultiText.h"
#include "Scripts/VFX/CashSpendAnimation.h"
#include "World/IWorld.h"

namespace Geartide {
namespace {

// The carried item a part or snack price takes; none for a wallet currency.
std::optional<CarriableType> CarriedKind(Currency currency) {
    if (currency == Currency::Snack) return CarriableType::Snack;
    if (currency == Currency::CarPart) return CarriableType::Absorber;
    return std::nullopt;
}

constexpr float ItemJumpHeight = 0.25f;
constexpr float ItemJumpPower = 1;
constexpr float ItemJumpDuration = 0.3f;

}  // namespace

PurchasableMarkerActor::PurchasableMarkerActor() : _cashSpendAnimation(std::make_unique<Vfx::CashSpendAnimation>()) {}

// The view references are copied for RemapReferences to redirect, while the spend animation is
// made anew so that each pad owns its own.
PurchasableMarkerActor::PurchasableMarkerActor(const PurchasableMarkerActor& other)
    : IActor(other), CharacterRelatedMarkerActor(other), _priceText(other._priceText),
      _contentView(other._contentView), _tooltipTrigger(other._tooltipTrigger),
      _tooltipContainer(other._tooltipContainer), _cashSpendAnimation(std::make_unique<Vfx::CashSpendAnimation>()) {}

PurchasableMarkerActor::~PurchasableMarkerActor() = default;

Data::CoreDataManager* PurchasableMarkerActor::CoreData() const {
    auto* data = Tools::Services::FindService<DataService>();
    return data ? data->Core() : nullptr;
}

void PurchasableMarkerActor::SetLevel(int32_t level) {
    // The base goes first because SetupPrice looks up the stored payment by Level().
    MarkerActor::SetLevel(level);
    // Levels count from 1 and the config's list from 0, so level 3 reads entry 2. A level out of
    // range leaves the current price in place, though the content view is still updated.
    if (const MarkerConfig* config = Config(); config && level >= 1 && level <= MaxLevel())
        SetupPrice(config->Levels()[static_cast<std::size_t>(level - 1)].Prices());
    if (MarkerContentView* view = _contentView.Get()) {
        if (level <= 1)
            view->SetUnlockState(level);
        else
            view->SetUpgradeState(level);
    }
}

void PurchasableMarkerActor::SetupPrice(std::vector<GameResource> prices) {
    _prices = std::move(prices);
    _overallSpentCurrency.clear();
    _spentCurrency.clear();
    // Adds a zero entry for each price currency before stored amounts are applied, which puts the
    // totals in price order.
    for (const GameResource& price : _prices) Paid(price.Currency()) = 0;
    Data::CoreDataManager* core = CoreData();
    const auto* stored = core ? core->GetOverallSpentMarkerCurrency(ParentId, Level()) : nullptr;
    if (stored) {
        for (const GameResource& paid : *stored) Paid(paid.Currency()) = paid.Amount();
    }
    // Paid in full before a kill took the game before what it bought was saved: the next time
    // the player stands on it, it is bought without taking more.
    _paidBeforeStart = stored && !_prices.empty() && IsPaid();
    auto* data = Tools::Services::FindService<DataService>();
    // May be null without a data service. HasAny then answers false for wallet currencies, so
    // TrySpendCurrency does not reach its wallet calls.
    _playerData = data ? data->Player() : nullptr;
    UpdatePriceText();
}

void PurchasableMarkerActor::UpdatePriceText() {
    MultiText* text = _priceText.Get();
    if (!text) return;
    std::string label;
    for (const GameResource& price : _prices) {
        label += "<sprite name=" + ToString(price.Currency()) + "> ";
        // With a price of 500 and 200 paid, 300 is shown; at 0 the mark takes the number's place.
        const int32_t remaining = price.Amount() - PaidOf(price.Currency());
        label += remaining > 0 ? MathExtensions::ToShortString(remaining) : "<sprite name=Mark></size>";
        label += '\n';
    }
    text->SetValue(label);
}

bool PurchasableMarkerActor::IsPaid() const {
    // An empty price list counts as paid, which is why SetupPrice tests for it separately.
    return std::all_of(_prices.begin(), _prices.end(),
                       [this](const GameResource& price) { return PaidOf(price.Currency()) == price.Amount(); });
}

std::vector<GameResource> PurchasableMarkerActor::GetResourcesToPay() const {
    std::vector<GameResource> due;
    due.reserve(_prices.size());
    // A currency paid in full stays in the list with amount 0, so the entries line up with
    // _prices.
    for (const GameResource& price : _prices)
        due.emplace_back(price.Amount() - PaidOf(price.Currency()), price.Currency());
    return due;
}

bool PurchasableMarkerActor::IsToolTipReady() const { return Triggers::IFeatureUnlocks::IsReady(GemPurchaseFeature); }

// Adds a zero entry for a new currency and returns a reference into the vector, which a later
// insertion may invalidate. TrySpendCurrency can hold it through a pass because SetupPrice has
// already added every price currency.
int32_t& PurchasableMarkerActor::Paid(Currency currency) {
    for (auto& [c, amount] : _overallSpentCurrency)
        if (c == currency) return amount;
    return _overallSpentCurrency.emplace_back(currency, 0).second;
}

int32_t PurchasableMarkerActor::PaidOf(Currency currency) const {
    for (const auto& [c, amount] : _overallSpentCurrency)
        if (c == currency) return amount;
    return 0;
}

void PurchasableMarkerActor::SetSpent(Currency currency, int32_t amount) {
    for (auto& [c, spent] : _spentCurrency) {
        if (c == currency) {
            spent = amount;
            return;
        }
    }
    _spentCurrency.emplace_back(currency, amount);
}

void PurchasableMarkerActor::DropSpent(Currency currency) {
    std::erase_if(_spentCurrency, [currency](const auto& entry) { return entry.first == currency; });
}

bool PurchasableMarkerActor::HasAny(Currency currency) const {
    // Parts and snacks are looked for in the carry controller found at the start of the
    // interaction, not in the wallet; without one they cannot be paid.
    if (const auto kind = CarriedKind(currency)) {
        const CharacterCarryController* carry = _carryController.Get();
        return carry && carry->HasObject(*kind);
    }
    return _playerData && _playerData->GetQuantity(currency) != 0;
}

bool PurchasableMarkerActor::TrySpendCurrency(float step) {
    _spentCurrency.clear();
    bool spent = false;
    for (const GameResource& price : _prices) {
        const Currency currency = price.Currency();
        // Each currency is handled on its own, so one the player lacks does not hold up the
        // others.
        if (!HasAny(currency)) continue;
        int32_t& paid = Paid(currency);
        if (paid >= price.Amount()) {
            DropSpent(currency);
            continue;
        }
        if (const auto kind = CarriedKind(currency)) {
            CarriableObjectActor* item = _carryController.Get()->GetObjet(*kind);
            if (!item) continue;
            item->OnLoad();
            // The jump runs on after this call, so its callback keeps a Ref and releases the item
            // only if it still exists.
            Engine::Ref<CarriableObjectActor> thrown(item);
            Engine::TransformTweens::Jump(*item->GetTransform(), Transform()->Position() + glm::vec3(0, ItemJumpHeight, 0),
                                          ItemJumpPower, 1, ItemJumpDuration)
                .SetEase(Engine::Ease::InOutSine)
                .OnComplete([thrown] {
                    if (CarriableObjectActor* landed = thrown.Get()) Brannock::ObjectPool::CorePool::Release(*landed);
                });
            SetSpent(currency, 1);
            // Counted at take-off, not at landing, so the payment stored at the end of this pass
            // includes an item still in flight.
            paid += 1;
        } else {
            // Rounding up makes any positive share at least 1. A price of 250 at step 0.03 gives
            // 7.5, taken as 8; with only 5 in the wallet it becomes 5, and with 247 already paid
            // it becomes 3.
            int32_t n = static_cast<int32_t>(std::ceil(static_cast<float>(price.Amount()) * step));
            if (!_playerData->IsEnough(n, currency)) n = _playerData->GetQuantity(currency);
            n = std::min(n, price.Amount() - paid);
            // A step of 0 ends here, with nothing taken from the wallet.
            if (n <= 0) {
                DropSpent(currency);
                continue;
            }
            SetSpent(currency, n);
            _playerData->Spend(n, currency, Analytics::GamePlacement::Marker, CurrencyBarUpdateType::Apply, true);
            paid += n;
        }
        UpdatePriceText();
        spent = true;
    }
    // Stored as it is taken: the wallet is saved with every share, so a kill between two frames
    // neither loses a share nor gives it back.
    if (spent) StorePayment();
    return spent;
}

void PurchasableMarkerActor::StorePayment() {
    Data::CoreDataManager* core = CoreData();
    if (!core) return;
    std::vector<GameResource> payment;
    payment.reserve(_overallSpentCurrency.size());
    // Running totals are written, not the last share, so the repeated calls from DoJob and
    // CanUpdateProgress do not count a payment twice.
    for (const auto& [currency, amount] : _overallSpentCurrency) payment.emplace_back(amount, currency);
    core->SetOverallSpentMarkerCurrency(ParentId, Level(), std::move(payment));
}

bool PurchasableMarkerActor::IsCameraShotPlaying() const {
    using Core::Systems::CameraSystem::CameraWorkSystem;
    // Without a world or a camera system no shot counts as playing, and payment goes on.
    const CameraWorkSystem* shots = World ? World->GetSystem<CameraWorkSystem>() : nullptr;
    return shots && shots->IsWorking();
}

void PurchasableMarkerActor::DoJob(float progressStep) {
    // A moving player or a running camera shot only pauses payment. The carry controller is kept,
    // so paying can resume without a new OnInteractionStarted.
    if (!IsActiveInteraction() || IsCameraShotPlaying()) {
        StopSpendFX();
        StorePayment();
        return;
    }
    // Reads what the previous pass spent, since this pass spends in the condition below. The bills
    // therefore start one pass after the first bucks are taken.
    StartSpendFxIfDue();
    // CanUpdateProgress does the spending, so it must stay on the left: with IsPaid first, an
    // unpaid price would short-circuit and nothing would ever be taken.
    if (CanUpdateProgress(progressStep) && IsPaid()) {
        OnInteractionStopped();
        OnInteractFinished();
    }
}

bool PurchasableMarkerActor::CanUpdateProgress(float step) {
    const bool spent = TrySpendCurrency(step);
    // A full payment stays stored until the owner saves what it bought, which clears it.
    if (IsPaid()) {
        // With nothing left to take, spent is false and DoJob would not finish the purchase. The
        // flag lets it through once; an inactive or locked pad keeps the flag for a later pass.
        if (_paidBeforeStart && IsActive && !Locked()) {
            _paidBeforeStart = false;
            return true;
        }
    } else if (spent) {
        if (auto* trigger = _tooltipTrigger.Get()) trigger->Disable();
    } else {
        StopSpendFX();
        StorePayment();
        // Reached only when the whole pass took nothing, so a player who is short of one currency
        // but still paying another gets no offer yet.
        if (auto* trigger = _tooltipTrigger.Get(); trigger && IsToolTipReady()) trigger->Enable();
    }
    return spent && IsActive && !Locked();
}

void PurchasableMarkerActor::StartSpendFxIfDue() {
    CharacterCarryController* carry = _carryController.Get();
    if (!carry || _cashSpendAnimation->IsSpawnAllowed()) return;
    // Only bucks start the bills, the haptic and the sound; other currencies are paid without
    // them.
    const bool bucksFlow = std::any_of(_spentCurrency.begin(), _spentCurrency.end(), [](const auto& entry) {
        return entry.first == Currency::Bucks && entry.second > 0;
    });
    if (!bucksFlow) return;
    _cashSpendAnimation->PlayDrop(*carry->GetTransform(), Transform()->Position());
    if (Character() && !_vibration && World) {
        _vibration = std::make_unique<Core::Systems::VibrationActor>(Brannock::HapticType::LightImpact,
                                                                     PaymentHapticDelay);
        World->AddActor(_vibration.get()).Forget();
    }
    // Named through BaseJobActor because this class overrides StartSound with an empty body.
    BaseJobActor::StartSound();
}

void PurchasableMarkerActor::StopSpendFX() {
    _cashSpendAnimation->StopDrop();
    if (_vibration) {
        // The world was given a raw pointer to this actor, so it is disposed of before its memory
        // is released.
        _vibration->Dispose();
        _vibration.reset();
    }
    BaseJobActor::StopSound();
}

Engine::Task<void> PurchasableMarkerActor::ShowAnimated() {
    co_await MarkerActor::ShowAnimated();
    // Raised once the base show has finished, since NavigationSystem responds by reading IsShown()
    // on its pads.
    Showed.Raise();
}

Engine::Task<void> PurchasableMarkerActor::HideAnimated() {
    co_await CharacterRelatedMarkerActor::HideAnimated();
    Hided.Raise();
    // Not Clear: a hide without an animation ends in the frame of the purchase, and the pad's
    // triggered flag must last until the job loop's next pass for the unlock checks to read it.
    ForgetStanders();
}

void PurchasableMarkerActor::OnInteractionStarted() {
    MarkerActor::OnInteractionStarted();
    _carryController.Reset();
    if (Triggers().empty()) return;
    TriggerDetector* detector = Triggers().front().Get();
    if (!detector) return;
    // Only the first trigger is searched, and the first object that leads to a carry controller
    // wins. If none does, the reference stays empty and no bills drop.
    for (const auto& o : detector->TriggeredObjects()) {
        Engine::SceneObject* object = o.Get();
        if (!object) continue;
        if (auto* carry = object->GetComponentInParent<CharacterCarryController>()) {
            _carryController = carry;
            return;
        }
    }
}

void PurchasableMarkerActor::OnInteractionStopped() {
    MarkerActor::OnInteractionStopped();
    _carryController.Reset();
    StopSpendFX();
}

void PurchasableMarkerActor::OnInteractFinished() {
    MarkerActor::OnInteractFinished();
    _carryController.Reset();
    StopSpendFX();
    if (auto* trigger = _tooltipTrigger.Get()) trigger->Disable();
    // The hide is not awaited, so the purchase is reported without waiting for the animation to
    // end.
    HideAnimated().Forget();
    if (auto* analytics = Tools::Services::FindService<Analytics::IMarkerPurchaseAnalytics>())
        analytics->OnMarkerPurchased(Id(), Level(), 1);
}

Engine::Task<void> PurchasableMarkerActor::OnInit(Brannock::IWorld& world) {
    if (auto* trigger = _tooltipTrigger.Get()) {
        // Disabled before subscribing, so this initial change does not reach
        // OnTooltipStateChanged.
        trigger->Disable();
        _tooltipState = trigger->StateChanged.Subscribe([this](bool active) { OnTooltipStateChanged(active); });
    }
    co_await CharacterRelatedMarkerActor::OnInit(world);
}

void PurchasableMarkerActor::Dispose() {
    // The effects and both tooltip subscriptions, whose callbacks capture this, are ended before
    // the base is torn down.
    StopSpendFX();
    _tooltipState.Reset();
    _purchased.Reset();
    CharacterRelatedMarkerActor::Dispose();
}

void PurchasableMarkerActor::OnTooltipStateChanged(bool active) {
    if (active)
        ShowTooltip();
    else
        HideTooltip();
}

void PurchasableMarkerActor::ShowTooltip() {
    // A hide still under way is turned back and the same tooltip stays; the callback given to Hide
    // then restores the purchase listener.
    if (_tooltip.CancelHide()) return;
    const std::vector<GameResource> remaining = GetResourcesToPay();
    if (!Core::Tooltips::PurchaseTooltipOffer::Take(_tooltip, remaining, _prices)) return;
    // Follows Take because ListenToPurchase needs a view in the slot and does nothing without one.
    ListenToPurchase();
    if (World) _tooltip.Show(*World, _tooltipContainer.Get()).Forget();
}

void PurchasableMarkerActor::HideTooltip() {
    if (!_tooltip.View()) return;
    // Dropped as the hide begins, so the pad does not react to a purchase raised while the tooltip
    // is going away.
    _purchased.Reset();
    Engine::Ref<PurchasableMarkerActor> self(this);
    // Shown again when a show cancelled the hide; the pad may be gone by then.
    _tooltip
        .Hide([self] {
            if (PurchasableMarkerActor* pad = self.Get()) pad->ListenToPurchase();
        })
        .Forget();
}

void PurchasableMarkerActor::ListenToPurchase() {
    auto* tooltip = _tooltip.ViewAs<Core::Tooltips::BasePurchasableTooltip>();
    if (!tooltip) return;
    _purchased = tooltip->Purchased().Subscribe([this] { OnTooltipPurchased(); });
}

void PurchasableMarkerActor::OnTooltipPurchased() {
    _purchased.Reset();
    if (Data::CoreDataManager* core = CoreData()) core->ClearMarkerSpentCurrency(ParentId);
    // The amounts become 0 but the currencies stay, so UpdatePriceText shows a mark on each line.
    for (GameResource& price : _prices) price = GameResource(0, price.Currency());
    UpdatePriceText();
    // This path bypasses DoJob, so the progress is filled here and the same stop and finish calls
    // are made in the same order.
    SetProgress(1);
    OnInteractionStopped();
    OnInteractFinished();
}

void PurchasableMarkerActor::ReadFields(const nlohmann::json& fields, Engine::TemplateReader& reader) {
    CharacterRelatedMarkerActor::ReadFields(fields, reader);
    reader.ReadRef(fields, "_priceText", _priceText);
    reader.ReadRef(fields, "_contentView", _contentView);
    reader.ReadRef(fields, "_tooltipTrigger", _tooltipTrigger);
    reader.ReadRef(fields, "_tooltipContainer", _tooltipContainer);
}

void PurchasableMarkerActor::RemapReferences(const Engine::ReferenceMap& map) {
    CharacterRelatedMarkerActor::RemapReferences(map);
    // The same four references appear in ReadFields and the copy constructor; a new one has to be
    // added in all three places.
    map.Remap(_priceText, _contentView, _tooltipTrigger, _tooltipContainer);
}

}  // namespace Geartide
