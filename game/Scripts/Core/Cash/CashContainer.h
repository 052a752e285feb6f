#pragma once

#include <vector>

#include <glm/vec3.hpp>

#include "Engine/Core/Event.h"
#include "Engine/Core/Ref.h"
#include "Engine/Physics/ITriggerHandler.h"
#include "Engine/Scene/SceneObject.h"
#include "Engine/Scene/Transform.h"
#include "Scripts/Analytics/GamePlacement.h"
#include "Scripts/Core/AgentsInteractables/ICashPile.h"
#include "Scripts/Core/Cash/CashView.h"
#include "Scripts/Currency/GameResource.h"
#include "World/SceneActor.h"

namespace Geartide {

// A pile of money on the floor: payments become bundles of at most ten thrown onto its drop points,
// stacked in layers; when the player's collection zone is in its trigger volume, every bundle flies
// to him and is credited as it lands.
class CashContainer : public Brannock::SceneActor, public ICashPile, public Engine::ITriggerHandler {
public:
    static constexpr int BundleSize = 10;
    static constexpr float LayerHeight = 0.2f;
    // Per unit of distance to the player, a bundle starts its flight this much later.
    static constexpr float SendDelayPerUnit = 0.05f;

    // Each time any pile starts sending its bundles.
    static Engine::Event<>& SendCash();
    // Each payment a pile is given, with how much of it the pile lays down (0: discarded).
    static Engine::Event<CashContainer*, const GameResource&, int32_t>& MoneyDropped();

    // Reported with every credit.
    virtual Analytics::GamePlacement GamePlacement() const = 0;
    // `from` is the payer's position.
    void DropMoney(const glm::vec3& from, const GameResource& reward) override = 0;
    // Flies every lying bundle to the player, newest first; nothing when the pile is empty.
    virtual void TrySendCash(Engine::Transform* player);

    bool IsPlayerStayInContainer() const { return _isPlayerStayInContainer; }
    // The bundles lying on the pile, oldest first.
    std::vector<CashView*> CashViews() const;

    void OnTriggerEnter(Engine::Collider& other) override;
    void OnTriggerStay(Engine::Collider& other) override;
    void OnTriggerExit(Engine::Collider& other) override;

    void SetDropPoints(std::vector<Engine::Transform*> points);
    void SetCurrencyContainer(Engine::Transform* container) { _currencyContainer = container; }

    // Fields: _dropPoints (transforms), _currencyContainer.
    void ReadFields(const nlohmann::json& fields, Engine::TemplateReader& reader) override;
    void RemapReferences(const Engine::ReferenceMap& map) override;

protected:
    CashContainer() = default;
    // A copy has no bundles and no player in it.
    CashContainer(const CashContainer& other)
        : IActor(other), SceneActor(other), _dropPoints(other._dropPoints),
          _currencyContainer(other._currencyContainer) {}

    // Splits the reward into bundles and lays them on the pile (or leaves them for the player when
    // he stands in it).
    void GenerateCurrencyStacks(const glm::vec3& from, const GameResource& reward);
    // The player's income factor; 1 without a player in the world.
    float IncomeFactor() const;
    float TipsBonusPercent() const;

private:
    void CreateBundle(const glm::vec3& from, const GameResource& bundle);

    std::vector<Engine::Ref<Engine::Transform>> _dropPoints;
    Engine::Ref<Engine::Transform> _currencyContainer;
    std::vector<Engine::Ref<CashView>> _cashViews;
    bool _isPlayerStayInContainer = false;
    Engine::Ref<Engine::SceneObject> _playerSceneObject;
};

}  // namespace Geartide
