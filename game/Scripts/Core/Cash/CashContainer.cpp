/*
 * Turns a payment into pooled bundles, lays them out over the drop points and hands them to the
 * player when he comes near. Derived classes decide the amount in DropMoney and call
 * GenerateCurrencyStacks, which fills _cashViews. The trigger callbacks keep track of whether the
 * player is inside, and on each physics step of his stay OnTriggerStay calls TrySendCash, which
 * empties the list and starts the flights. Money reaches the wallet only when a flight completes,
 * bundle by bundle.
 */
#include "Scripts/Core/Cash/CashContainer.h"

#include <algorithm>

#include <glm/geometric.hpp>

#include "Engine/Physics/Collider.h"
#include "Engine/Scene/ReferenceMap.h"
#include "Engine/Scene/SceneObject.h"
#include "Engine/Scene/TemplateReader.h"
#include "Engine/Scene/Transform.h"
#include "Scripts/Core/Character/MainCharacterSystem.h"
#include "Scripts/Core/Detectors/CollectedTriggerDetector.h"
#include "Scripts/Extensions/SceneObjectExtension.h"
#include "Scripts/Pool/CorePool.h"
#include "Scripts/Pool/PoolKeys.h"
#include "Scripts/Services/DataService.h"
#include "Scripts/Services/Services.h"
#include "World/IWorld.h"

namespace Geartide {

namespace {

// The detector component tells the player's collection zone from other colliders that enter the
// volume.
bool CarriesCollectionZone(const Engine::Collider& collider) {
    return collider.GetSceneObject()->GetComponent<CollectedTriggerDetector>() != nullptr;
}

}  // namespace

// A function-local static gives all piles one shared event, created on first use.
Engine::Event<>& CashContainer::SendCash() {
    static Engine::Event<> event;
    return event;
}

Engine::Event<CashContainer*, const GameResource&, int32_t>& CashContainer::MoneyDropped() {
    static Engine::Event<CashContainer*, const GameResource&, int32_t> event;
    return event;
}

// Skips bundles that no longer exist, so the result can be shorter than _cashViews, whose full
// size CreateBundle uses for stacking.
std::vector<CashView*> CashContainer::CashViews() const {
    std::vector<CashView*> views;
    for (const auto& view : _cashViews)
        if (CashView* v = view.Get()) views.push_back(v);
    return views;
}

// The order of the points is the order in which bundles are dealt out; bundles already lying are
// not moved.
void CashContainer::SetDropPoints(std::vector<Engine::Transform*> points) {
    _dropPoints.assign(points.begin(), points.end());
}

// World is null while the pile is outside a world; the fallback of 1 then leaves rewards unscaled.
float CashContainer::IncomeFactor() const {
    auto* characters = World ? World->GetSystem<MainCharacterSystem>() : nullptr;
    const MainCharacterController* player = characters ? characters->GetAnyMainCharacter() : nullptr;
    return player ? player->IncomeFactor.Value() : 1.0f;
}

float CashContainer::TipsBonusPercent() const {
    auto* characters = World ? World->GetSystem<MainCharacterSystem>() : nullptr;
    const MainCharacterController* player = characters ? characters->GetAnyMainCharacter() : nullptr;
    return player ? player->TipsBonusPercent : 0.0f;
}

// 25 gives bundles of 10, 10 and 5; zero or a negative amount gives none.
void CashContainer::GenerateCurrencyStacks(const glm::vec3& from, const GameResource& reward) {
    for (int32_t left = reward.Amount(); left > 0;) {
        const int32_t amount = std::min(left, BundleSize);
        CreateBundle(from, GameResource(amount, reward.Currency()));
        left -= amount;
    }
}

void CashContainer::CreateBundle(const glm::vec3& from, const GameResource& bundle) {
    auto* view = Brannock::ObjectPool::CorePool::Get<CashView>(PoolKeys::CashView);
    if (!view) return;
    view->SetData(bundle);
    // The flight world is handed over here so that Send can run on this pile's world time.
    view->SetFlightWorld(World);
    if (Engine::Transform* container = _currencyContainer.Get())
        SceneObjectExtension::SetupToParent(*view->Transform(), *container);
    Engine::Transform& transform = *view->Transform();
    // Placed after parenting, since this is a world position and the container must not shift it.
    transform.SetPosition(from + glm::vec3(0, 1, 0));
    transform.SetLocalEulerAngles(glm::vec3(0, 90, 0));
    // With the player in the pile it stays where it is and flies to him at the next physics step.
    if (!_isPlayerStayInContainer && !_dropPoints.empty()) {
        const std::size_t lying = _cashViews.size();
        const std::size_t points = _dropPoints.size();
        const Engine::Transform* point = _dropPoints[lying % points].Get();
        const glm::vec3 spot = point ? point->Position() : from;
        // Deals bundles round the points, one layer at a time: with 3 points and 7 bundles lying,
        // the next goes to point 1 on layer 2, at a height of 0.4.
        view->Drop(spot + glm::vec3(0, static_cast<float>(lying / points) * LayerHeight, 0));
    }
    _cashViews.emplace_back(view);
}

void CashContainer::TrySendCash(Engine::Transform* player) {
    if (_cashViews.empty() || !player) return;
    // The list is taken over before any flight starts, so the next physics step finds it empty and
    // cannot send a bundle twice.
    const std::vector<Engine::Ref<CashView>> lying = std::move(_cashViews);
    _cashViews.clear();
    // Read once and captured by value, so the landing callbacks do not need the pile to be alive.
    const Analytics::GamePlacement placement = GamePlacement();
    int sent = 0;
    for (auto it = lying.rbegin(); it != lying.rend(); ++it) {
        CashView* view = it->Get();
        if (!view) continue;
        // Nearer bundles leave first: one 4 units away waits 0.2 s, one 10 units away 0.5 s.
        const float delay = glm::distance(view->Transform()->Position(), player->Position()) * SendDelayPerUnit;
        // Only the first bundle sent plays the pickup sound, so a big pile does not play it many
        // times over.
        Engine::Tween flight = view->Send(player, sent++ == 0);
        flight.SetDelay(delay);
        Engine::Ref<CashView> landed = *it;
        flight.OnComplete([landed, placement] {
            CashView* bundle = landed.Get();
            if (!bundle) return;
            // Credited before the release, while the bundle still carries its own resource; once
            // released, the pool may hand it out again.
            DataService::Credit(bundle->Resource(), placement, CurrencyBarUpdateType::Apply);
            Brannock::ObjectPool::CorePool::Release(*bundle);
        });
    }
    if (sent > 0) SendCash().Raise();
}

void CashContainer::OnTriggerEnter(Engine::Collider& other) {
    if (!CarriesCollectionZone(other)) return;
    _playerSceneObject = other.GetSceneObject();
    _isPlayerStayInContainer = true;
}

// Runs on each physics step, which is how money dropped while the player stands here gets
// collected too. It uses the object remembered on entry, as the collider passed in may be another
// one.
void CashContainer::OnTriggerStay(Engine::Collider& other) {
    (void)other;
    if (!_isPlayerStayInContainer) return;
    if (Engine::SceneObject* player = _playerSceneObject.Get()) TrySendCash(player->GetTransform());
}

void CashContainer::OnTriggerExit(Engine::Collider& other) {
    if (CarriesCollectionZone(other)) _isPlayerStayInContainer = false;
}

void CashContainer::ReadFields(const nlohmann::json& fields, Engine::TemplateReader& reader) {
    SceneActor::ReadFields(fields, reader);
    reader.ReadRefs(fields, "_dropPoints", _dropPoints);
    reader.ReadRef(fields, "_currencyContainer", _currencyContainer);
}

// Covers the same references that ReadFields loads; a new reference field belongs in both.
void CashContainer::RemapReferences(const Engine::ReferenceMap& map) {
    SceneActor::RemapReferences(map);
    for (auto& point : _dropPoints) map.Remap(point);
    map.Remap(_currencyContainer);
}

}  // namespace Geartide
