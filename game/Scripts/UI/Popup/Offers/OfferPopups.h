#pragma once

#include <optional>
#include <string>

#include "Engine/Core/Ref.h"
#include "Engine/RemoteContent/AssetReference.h"
#include "Engine/Scene/Transform.h"
#include "Scripts/Agents/AgentActor.h"
#include "Scripts/Core/Offers/IVisitorPreview.h"
#include "Scripts/Core/Offers/OfferParams.h"
#include "Scripts/Core/Character/CharacterPreview.h"
#include "Scripts/UI/Popup/Offers/BaseOfferPopup.h"
#include "UIFlow/Contexts/IDataReceiver.h"

namespace Geartide::UI::Offers {

// The cash case's offer: a lump of bucks, its case turning over the panel. Fields: those of the
// base, _offerContainer, _rewardText.
class BucksOfferPopup : public BaseOfferPopup, public Brannock::UIFlow::IDataReceiver<Core::Offers::BucksOfferParam> {
    ENGINE_COMPONENT(BucksOfferPopup)

public:
    using BucksOfferParam = Core::Offers::BucksOfferParam;

    BucksOfferPopup() = default;
    BucksOfferPopup(const BucksOfferPopup& other)
        : BaseOfferPopup(other), _offerContainer(other._offerContainer), _rewardText(other._rewardText) {}
    ~BucksOfferPopup() override;

    Analytics::GamePlacement Placement() const override { return Analytics::GamePlacement::BucksOfferPopup; }
    Ads::RewardAdsPlacement AdsPlacement() const override { return Ads::RewardAdsPlacement::dynamic_offer_money; }

    void SetData(BucksOfferParam data) override;
    const BucksOfferParam& GetData() const { return _data; }
    MultiText* RewardText() const { return _rewardText.Get(); }
    // The offer's case over the panel; null while none is shown.
    Engine::SceneObject* Preview() const { return _view.Get(); }

    // Makes the offer's case under the container.
    Engine::Task<void> Preload() override;

    void ReadFields(const nlohmann::json& fields, Engine::TemplateReader& reader) override;
    void RemapReferences(const Engine::ReferenceMap& map) override;

protected:
    void OnFreeButtonClick() override;
    Engine::Task<void> OnShowStart() override;
    Engine::Task<void> OnHideComplete() override;

private:
    void DestroyPreview();

    Engine::Ref<Engine::Transform> _offerContainer;
    Engine::Ref<MultiText> _rewardText;
    BucksOfferParam _data;
    std::optional<Engine::RemoteContent::AssetReference> _reference;
    Engine::Ref<Engine::SceneObject> _view;
};

// The vehicle pickup's offer: a ride with a speed bonus for a while, the player riding it over the
// panel. Fields: those of the base, _characterContainer, _timerText, _speedBonusText.
class SpeedUpPopup : public BaseOfferPopup, public Brannock::UIFlow::IDataReceiver<Core::Offers::VehicleOfferParam> {
    ENGINE_COMPONENT(SpeedUpPopup)

public:
    using VehicleOfferParam = Core::Offers::VehicleOfferParam;

    SpeedUpPopup() = default;
    SpeedUpPopup(const SpeedUpPopup& other)
        : BaseOfferPopup(other), _characterContainer(other._characterContainer), _timerText(other._timerText),
          _speedBonusText(other._speedBonusText) {}
    ~SpeedUpPopup() override;

    Analytics::GamePlacement Placement() const override { return Analytics::GamePlacement::SpeedUpPopup; }
    Ads::RewardAdsPlacement AdsPlacement() const override { return Ads::RewardAdsPlacement::dynamic_offer_vehicle; }

    void SetData(VehicleOfferParam data) override;
    const VehicleOfferParam& GetData() const { return _data; }
    MultiText* TimerText() const { return _timerText.Get(); }
    MultiText* SpeedBonusText() const { return _speedBonusText.Get(); }
    // The player on the ride over the panel; null while none is shown.
    CharacterPreview* Preview() const { return _character.Get(); }

    // The address of the player's preview template.
    static constexpr const char* CharacterPreviewAddress = "Character/CharacterPreview";

    // Makes the player's preview, in the current skin, under the container.
    Engine::Task<void> Preload() override;

    // The timer shows the minutes within the hour of a ride's length, as the badge's clock does.
    static std::string TimerValue(int32_t durationSeconds);

    void ReadFields(const nlohmann::json& fields, Engine::TemplateReader& reader) override;
    void RemapReferences(const Engine::ReferenceMap& map) override;

protected:
    void OnFreeButtonClick() override;
    Engine::Task<void> OnShowStart() override;
    Engine::Task<void> OnHideComplete() override;

private:
    void DestroyPreview();

    Engine::Ref<Engine::Transform> _characterContainer;
    Engine::Ref<MultiText> _timerText;
    Engine::Ref<MultiText> _speedBonusText;
    VehicleOfferParam _data;
    Engine::Ref<CharacterPreview> _character;
};

// A waiting VIP visitor's offer: serve the client, shown over the panel. It is never offered free.
// Fields: those of the base, _clientContainer.
class VipClientPopup : public BaseOfferPopup, public Brannock::UIFlow::IDataReceiver<Core::Offers::VisitorOfferParam> {
    ENGINE_COMPONENT(VipClientPopup)

public:
    using VisitorOfferParam = Core::Offers::VisitorOfferParam;

    VipClientPopup() = default;
    VipClientPopup(const VipClientPopup& other) : BaseOfferPopup(other), _clientContainer(other._clientContainer) {}
    ~VipClientPopup() override;

    Analytics::GamePlacement Placement() const override { return Analytics::GamePlacement::VipClientPopup; }
    Ads::RewardAdsPlacement AdsPlacement() const override { return Ads::RewardAdsPlacement::vip_client; }

    void SetData(VisitorOfferParam data) override;
    const VisitorOfferParam& GetData() const { return _data; }
    // The visitor over the panel, taken from the core pool; null while none is shown.
    AgentActor* Preview() const { return _visitorAgent.Get(); }

    // Takes the visitor of the offer's kind from the core pool and dresses it under the container.
    Engine::Task<void> Preload() override;

    void ReadFields(const nlohmann::json& fields, Engine::TemplateReader& reader) override;
    void RemapReferences(const Engine::ReferenceMap& map) override;

protected:
    Engine::Task<void> OnHideComplete() override;

private:
    void ReturnPreview();

    Engine::Ref<Engine::Transform> _clientContainer;
    VisitorOfferParam _data;
    Core::Offers::IVisitorPreview* _visitorActor = nullptr;
    // Tells whether the visitor still lives, which the interface cannot.
    Engine::Ref<AgentActor> _visitorAgent;
};

}  // namespace Geartide::UI::Offers
