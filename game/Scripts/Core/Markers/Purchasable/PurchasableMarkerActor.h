#pragma once

#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

#include "Engine/Core/Event.h"
#include "Engine/Core/Ref.h"
#include "Engine/Scene/Transform.h"
#include "Scripts/Core/Character/CharacterCarryController.h"
#include "Scripts/Core/Markers/Purchasable/CharacterRelatedMarkerActor.h"
#include "Scripts/Core/Markers/Purchasable/MarkerContentView.h"
#include "Scripts/Core/Systems/VibrationSystem/VibrationActor.h"
#include "Scripts/Core/Tooltips/TooltipSlot.h"
#include "Scripts/Core/Tooltips/TooltipTrigger.h"
#include "Scripts/Currency/GameResource.h"
#include "Scripts/Triggers/FeatureNames.h"
#include "Scripts/VFX/CashSpendAnimation.h"

namespace Geartide::Data {
class CoreDataManager;
class PlayerDataManager;
}  // namespace Geartide::Data

namespace Geartide {


// The pad the player buys things on: while he stands still on it, each frame takes from him the
// rounded-up share (price x work step) of every price currency, or one carried item of a part or
// snack price, until the level's price is paid. What he paid is saved as it is taken, in the
// station record the pad pays for, and survives leaving, restarts and kills. When he cannot pay more, its tooltip offers the rest for gems.
class PurchasableMarkerActor : public CharacterRelatedMarkerActor {
    ENGINE_COMPONENT(PurchasableMarkerActor)

public:
    static constexpr const char* GemPurchaseFeature = Triggers::FeatureNames::AdditionalGemPurchase;
    static constexpr float PaymentHapticDelay = 0.1f;

    PurchasableMarkerActor();
    // A copy keeps the template's views and starts with no price.
    PurchasableMarkerActor(const PurchasableMarkerActor& other);
    ~PurchasableMarkerActor() override;

    // After the animated show and after the animated hide.
    Engine::Event<> Showed;
    Engine::Event<> Hided;

    const std::vector<GameResource>& Prices() const { return _prices; }
    // Paid so far towards the price, in price order.
    const std::vector<std::pair<Currency, int32_t>>& OverallSpentCurrency() const { return _overallSpentCurrency; }
    // Paid in the last paying frame.
    const std::vector<std::pair<Currency, int32_t>>& SpentCurrency() const { return _spentCurrency; }
    Vfx::CashSpendAnimation& CashSpendAnimation() const { return *_cashSpendAnimation; }
    // The repeating haptic while bucks flow; null when none runs.
    Core::Systems::VibrationActor* Vibration() const { return _vibration.get(); }
    Core::Tooltips::TooltipSlot& Tooltip() { return _tooltip; }

    MultiText* PriceText() const { return _priceText.Get(); }
    Core::Tooltips::TooltipTrigger* TooltipZone() const { return _tooltipTrigger.Get(); }
    Engine::Transform* TooltipContainer() const { return _tooltipContainer.Get(); }
    void SetPriceText(MultiText* text) { _priceText = text; }
    void SetContentView(MarkerContentView* view) { _contentView = view; }
    void SetTooltipTrigger(Core::Tooltips::TooltipTrigger* trigger) { _tooltipTrigger = trigger; }
    void SetTooltipContainer(Engine::Transform* container) { _tooltipContainer = container; }

    // Starts the price over from what the record has stored.
    void SetupPrice(std::vector<GameResource> prices);
    void UpdatePriceText();
    bool IsPaid() const;
    // Per price, in order, what is still due.
    std::vector<GameResource> GetResourcesToPay() const;
    // Whether the gem offer may be shown once the player cannot pay.
    bool IsToolTipReady() const;

    void SetLevel(int32_t level) override;
    Engine::Task<void> ShowAnimated() override;
    Engine::Task<void> HideAnimated() override;
    // The pad's looping sound follows the bills instead.
    void StartSound() override {}
    void StopSound() override {}
    bool CanUpdateProgress(float step) override;
    void DoJob(float progressStep) override;
    void OnInteractionStarted() override;
    void OnInteractionStopped() override;
    void OnInteractFinished() override;
    Engine::Task<void> OnInit(Brannock::IWorld& world) override;
    void Dispose() override;

    // Fields: those of MarkerActor, _priceText, _contentView, _tooltipTrigger, _tooltipContainer.
    void ReadFields(const nlohmann::json& fields, Engine::TemplateReader& reader) override;
    void RemapReferences(const Engine::ReferenceMap& map) override;

private:
    bool TrySpendCurrency(float step);
    bool HasAny(Currency currency) const;
    int32_t& Paid(Currency currency);
    int32_t PaidOf(Currency currency) const;
    void SetSpent(Currency currency, int32_t amount);
    void DropSpent(Currency currency);
    void StorePayment();
    void StartSpendFxIfDue();
    void StopSpendFX();
    bool IsCameraShotPlaying() const;
    Data::CoreDataManager* CoreData() const;

    void OnTooltipStateChanged(bool active);
    void ShowTooltip();
    void HideTooltip();
    void ListenToPurchase();
    void OnTooltipPurchased();

    Engine::Ref<MultiText> _priceText;
    Engine::Ref<MarkerContentView> _contentView;
    Engine::Ref<Core::Tooltips::TooltipTrigger> _tooltipTrigger;
    Engine::Ref<Engine::Transform> _tooltipContainer;
    std::vector<GameResource> _prices;
    std::vector<std::pair<Currency, int32_t>> _overallSpentCurrency;
    std::vector<std::pair<Currency, int32_t>> _spentCurrency;
    std::unique_ptr<Vfx::CashSpendAnimation> _cashSpendAnimation;
    Engine::Ref<CharacterCarryController> _carryController;
    Data::PlayerDataManager* _playerData = nullptr;
    std::unique_ptr<Core::Systems::VibrationActor> _vibration;
    Core::Tooltips::TooltipSlot _tooltip;
    Engine::ScopedSubscription _tooltipState;
    Engine::ScopedSubscription _purchased;
    bool _paidBeforeStart = false;
};

// A rest room's pad: its showing is always watched by a camera shot.
class RestRoomMarkerActor final : public PurchasableMarkerActor {
    ENGINE_COMPONENT(RestRoomMarkerActor)

public:
    RestRoomMarkerActor() = default;
    RestRoomMarkerActor(const RestRoomMarkerActor& other) = default;

    bool ShowWithCamera() override { return true; }
};

}  // namespace Geartide
