#pragma once

#include <memory>
#include <optional>
#include <string>

#include "Engine/Async/Task.h"
#include "Engine/Core/Event.h"
#include "Engine/Core/Ref.h"
#include "ObjectPool/IPoolable.h"
#include "Scripts/Configs/Visitors/VisitorsConfig.h"
#include "Scripts/Core/Offers/IVisitorPreview.h"
#include "Scripts/Core/NPC/ClientActor.h"

namespace Geartide {
class BaseUIAnimation;
class MainCharacterController;
class TriggerDetector;
}  // namespace Geartide

namespace Geartide::Core::Offers {
class OfferBadgeView;
class OffersViewContainer;
}  // namespace Geartide::Core::Offers

namespace Geartide::Core::Visitors {

// A special client that carries an offer: it waits at the visitor point with a zone on the floor
// and a badge on the in-game page; the player standing still in the zone, or tapping the badge,
// opens the offer, and once taken it is served as a client with a gold car that leaves no tips.
// Fields: those of a client, _detector (the zone's TriggerDetector), _detectorAnimation (the zone
// visual's show and hide).
class VisitorActor : public ClientActor, public Brannock::ObjectPool::IReceivable, public Offers::IVisitorPreview {
public:
    // The agent's idle pose while it waits.
    static constexpr int VisitorIdleIndex = 10;

    ~VisitorActor() override;

    // The player took the offer.
    Engine::Event<> Applied;

    const Configs::Visitors::VisitorConfig* VisitorConfig() const { return _visitorConfig ? &*_visitorConfig : nullptr; }
    void SetData(const Configs::Visitors::VisitorConfig& config);

    // Opens the offer when the player stands still in the zone: once per entry into it.
    void CheckForCharacter();
    // Shows (or hides) the waiting pose, the zone and the badge; a show completes once all are up.
    Engine::Task<void> Enable(bool value);
    // Given the seconds left.
    void UpdateTimer(float seconds);
    void EnableIdleAnimation(bool value) override;
    void ForcePlayVipAnimation() override;
    AgentActor& PreviewAgent() override { return *this; }
    // Opens the offer's popup without waiting; a take raises Applied.
    void ShowOffer();

    bool IsActiveClient() const override { return _isActiveClient; }
    Geartide::CarType CarType() const override { return Geartide::CarType::Gold; }
    bool SendTipsOnTrigger() const override { return false; }
    void OnReceived() override;
    void OnReleased() override;
    Engine::Task<void> OnInit(Brannock::IWorld& world) override;

    // The badge key; empty for a visitor without an offer.
    virtual std::string OfferKey() const { return {}; }
    // Null while no badge is shown.
    Offers::OfferBadgeView* Badge() const;
    MainCharacterController* Character() const;
    TriggerDetector* Detector() const { return _detector.Get(); }

    void ReadFields(const nlohmann::json& fields, Engine::TemplateReader& reader) override;
    void RemapReferences(const Engine::ReferenceMap& map) override;

protected:
    VisitorActor() = default;
    // A copy has no config entry, badge or listeners.
    VisitorActor(const VisitorActor& other);

    virtual void OnSetData() = 0;

private:
    Engine::Task<void> ShowOfferAsync();
    Offers::OffersViewContainer* FindContainer() const;
    void OnTriggerEnter(Engine::SceneObject* object);
    void OnTriggerExit(Engine::SceneObject* object);

    Engine::Ref<TriggerDetector> _detector;
    Engine::Ref<BaseUIAnimation> _detectorAnimation;
    std::shared_ptr<Configs::Visitors::VisitorsConfig> _visitorsConfig;
    bool _isActiveClient = false;
    Engine::Ref<Offers::OfferBadgeView> _badge;
    Engine::Ref<Offers::OffersViewContainer> _container;
    Engine::ScopedSubscription _badgeClicked;
    Engine::Ref<MainCharacterController> _character;
    std::optional<Configs::Visitors::VisitorConfig> _visitorConfig;
    Engine::ScopedSubscription _enter;
    Engine::ScopedSubscription _exit;
    bool _detectorJoined = false;
};

}  // namespace Geartide::Core::Visitors
