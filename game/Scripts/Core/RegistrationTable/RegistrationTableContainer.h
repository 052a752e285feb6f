#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "Engine/Core/Event.h"
#include "Engine/Core/Ref.h"
#include "Engine/Scene/Transform.h"
#include "Scripts/Core/RegistrationTable/IRegistrationTableContainer.h"
#include "Scripts/Core/RegistrationTable/RegistrationTable.h"
#include "Scripts/Core/Systems/UpdateSystem/IFixedUpdate.h"
#include "World/SceneActor.h"

namespace Geartide {

class CashContainer;
class GameResource;
class PurchasableMarkerActor;
namespace Data {
class CoreDataManager;
}

// The reception: its desks, the pad that buys its next level and its cash pile. Level 0 is one desk
// worked by the player, level 1 seats an administrator there, and each further level adds a desk
// with an administrator of its own, up to one desk per point. A bought level is applied on the
// next fixed step of world time.
class RegistrationTableContainer : public Brannock::SceneActor, public IFixedUpdate, public IRegistrationTableContainer {
    ENGINE_COMPONENT(RegistrationTableContainer)

public:
    static constexpr const char* UpgradeEffect = "CharacterUpgradeVfx";

    RegistrationTableContainer() = default;
    // A copy has no desks and is in no world.
    RegistrationTableContainer(const RegistrationTableContainer& other)
        : IActor(other), SceneActor(other), IFixedUpdate(other), IRegistrationTableContainer(other), _id(other._id),
          _points(other._points), _marker(other._marker), _cashContainer(other._cashContainer) {}

    const std::string& Id() const { return _id; }
    int32_t Level() const { return _level; }
    bool IsMaxLevel() const { return _isMaxLevel; }
    const std::vector<Engine::Ref<RegistrationTable>>& Desks() const { return _tables; }
    std::vector<IRegistrationTable*> Tables() const override;
    Engine::Transform* CashContainerTransform() const override;
    CashContainer* Cash() const { return _cashContainer.Get(); }
    PurchasableMarkerActor* Marker() const { return _marker.Get(); }
    // The desk positions; their count is the highest level.
    std::size_t PointsCount() const { return _points.size(); }

    // The payment of a client whose registration finished, dropped on the pile from where he stands.
    void ClientServed(ClientActor* client) override;
    // What the client pays: a wanderer the entry cost, anyone else the reward of his bay's grade.
    static std::optional<GameResource> Payment(ClientActor& client);

    Engine::Task<void> OnInit(Brannock::IWorld& world) override;
    void ManualFixedUpdate(float fixedDeltaTime) override;

    // Fields: _id, _points (transforms), _marker, _cashContainer.
    void ReadFields(const nlohmann::json& fields, Engine::TemplateReader& reader) override;
    void RemapReferences(const Engine::ReferenceMap& map) override;

private:
    void AddTable(bool withAnimation);
    void Upgrade();
    void SetupLevel(int32_t level);
    void PlayUpgradeEffect();

    std::string _id;
    std::vector<Engine::Ref<Engine::Transform>> _points;
    Engine::Ref<PurchasableMarkerActor> _marker;
    Engine::Ref<CashContainer> _cashContainer;

    std::vector<Engine::Ref<RegistrationTable>> _tables;
    Data::CoreDataManager* _coreDataManager = nullptr;
    bool _isMaxLevel = false;
    bool _isUpgraded = false;
    int32_t _level = 0;
    Engine::ScopedSubscription _markerTriggered;
};

}  // namespace Geartide
