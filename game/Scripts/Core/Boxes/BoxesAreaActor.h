#pragma once

#include <vector>

#include "Engine/Core/Event.h"
#include "Engine/Core/Ref.h"
#include "Scripts/Core/Boxes/BoxContainerActor.h"
#include "World/SceneActor.h"

namespace Geartide::Data {
class CoreDataManager;
}

namespace Geartide {

// Bays placed together: brings them into the world and, once its last bay has reached level 3,
// offers the premium look on one bay at a time, in area order.
class BoxesAreaActor : public Brannock::SceneActor {
    ENGINE_COMPONENT(BoxesAreaActor)

public:
    static constexpr int32_t PremiumBoxIndex = 2;
    static constexpr int32_t PremiumLevel = 3;

    BoxesAreaActor() = default;
    BoxesAreaActor(const BoxesAreaActor& other) : IActor(other), Brannock::SceneActor(other), _boxes(other._boxes) {}

    const std::vector<Engine::Ref<BoxContainerActor>>& Boxes() const { return _boxes; }
    void SetBoxes(std::vector<Engine::Ref<BoxContainerActor>> boxes) { _boxes = std::move(boxes); }

    Engine::Task<void> OnInit(Brannock::IWorld& world) override;

    // Fields: _boxes (bays in area order).
    void ReadFields(const nlohmann::json& fields, Engine::TemplateReader& reader) override;
    void RemapReferences(const Engine::ReferenceMap& map) override;

private:
    void EnableNextPremiumMarker(const BoxContainerActor& bay);

    std::vector<Engine::Ref<BoxContainerActor>> _boxes;
    Data::CoreDataManager* _dataManager = nullptr;
    std::vector<Engine::ScopedSubscription> _premiumSubscriptions;
    Engine::ScopedSubscription _lastUpgraded;
};

}  // namespace Geartide
