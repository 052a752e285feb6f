/*
 * Keeps one respawn timer per pickup and moves the pickups between the location's spots. Entering
 * the world gives a pickup its timer, a listener for Applied and a first place; ManualUpdate then
 * advances the timers of idle pickups and starts Respawn for those that are due. Respawn is a
 * coroutine spread over several animations, and the pickup's progress flag keeps ManualUpdate away
 * from it meanwhile.
 */
#include "Scripts/Core/Offers/DynamicOffers/DynamicOffersSystem.h"

#include <glm/geometric.hpp>

#include "Engine/Scene/Transform.h"
#include "Scripts/Core/Character/MainCharacterController.h"
#include "Scripts/Core/Offers/BaseDynamicOfferGenerator.h"

namespace Geartide::Core::Offers {

DynamicOffersSystem::DynamicOffersSystem() = default;
DynamicOffersSystem::~DynamicOffersSystem() = default;

void DynamicOffersSystem::OnActorAdded(DynamicOfferMarker* marker) {
    Entry& entry = _markers[marker];
    entry.timer = TimerData{0, marker->RespawnTime()};
    // The subscription lives in the entry, so erasing the entry also ends the calls to OnApplied.
    entry.applied = marker->Applied.Subscribe([this](DynamicOfferMarker* applied) { OnApplied(applied); });
    if (Engine::Transform* transform = marker->Transform()) transform->SetPosition(FindClosestPosition(*marker));
    marker->DoShow().Forget();
}

void DynamicOffersSystem::OnActorRemoved(DynamicOfferMarker* marker) { _markers.erase(marker); }

void DynamicOffersSystem::OnActorAdded(MainCharacterController* character) {
    // The first character stays the reference point; a second one is ignored, and its removal
    // changes nothing.
    if (!_character) _character = character;
}

void DynamicOffersSystem::OnActorRemoved(MainCharacterController* character) {
    if (_character == character) _character = nullptr;
}

DynamicOfferMarker* DynamicOffersSystem::FindOffer(DynamicOfferMarker::DynamicOfferType type) const {
    for (DynamicOfferMarker* marker : Actors1)
        if (marker->Type() == type) return marker;
    return nullptr;
}

glm::vec3 DynamicOffersSystem::FindClosestPosition(const DynamicOfferMarker& marker) const {
    // Squared once here so that the distance test needs no square root.
    constexpr float sameSquared = SamePositionDistance * SamePositionDistance;
    auto occupied = [&](const glm::vec3& spot) {
        for (DynamicOfferMarker* other : Actors1) {
            if (other == &marker) continue;
            const glm::vec3 d = other->Transform()->Position() - spot;
            if (glm::dot(d, d) < sameSquared) return true;
        }
        return false;
    };
    // With no character in the world, distances are measured from the origin.
    const glm::vec3 player = _character ? _character->GetTransform()->Position() : glm::vec3(0);
    bool found = false;
    float best = 0;
    glm::vec3 result(0);
    for (DynamicOfferTarget* target : Actors2) {
        const glm::vec3 spot = target->Transform()->Position();
        if (occupied(spot)) continue;
        const float distance = glm::distance(spot, player);
        // Only a strictly nearer spot replaces the best: with free spots at distances 5, 3 and 3,
        // the second is taken and the third is refused.
        if (found && distance >= best) continue;
        found = true;
        best = distance;
        result = spot;
    }
    return result;
}

const TimerData* DynamicOffersSystem::Timer(const DynamicOfferMarker& marker) const {
    // The cast only matches the map's key type; the lookup does not modify the marker.
    auto it = _markers.find(const_cast<DynamicOfferMarker*>(&marker));
    return it == _markers.end() ? nullptr : &it->second.timer;
}

void DynamicOffersSystem::ManualUpdate(float deltaTime) {
    for (DynamicOfferMarker* marker : Actors1) {
        if (marker->IsInProgress() || marker->IsInUsage() || marker->IsActive()) continue;
        auto it = _markers.find(marker);
        if (it == _markers.end()) continue;
        TimerData& timer = it->second.timer;
        if (timer.IsOver()) {
            // Reset before the respawn starts. As time is not added while the pickup is in
            // progress, it gets a full wait after it has come back.
            timer.CurrentTime = 0;
            Respawn(Engine::Ref<DynamicOfferMarker>(marker)).Forget();
        } else {
            timer.CurrentTime += deltaTime;
        }
    }
}

Engine::Task<void> DynamicOffersSystem::Respawn(Engine::Ref<DynamicOfferMarker> marker) {
    DynamicOfferMarker* m = marker.Get();
    if (!m) co_return;
    // The system or the pickup may be destroyed while an animation is awaited. After each wait
    // both are checked again and the raw pointer is fetched anew, before anything is touched.
    std::weak_ptr<const void> alive = _lifetime;
    // Chosen while the pickup still stands on its old spot, which counts as free, so it may come
    // back to the same place.
    const glm::vec3 spot = FindClosestPosition(*m);
    m->SwitchProgressState(true);
    m->StopEffect();
    co_await m->DoHide();
    if (alive.expired() || !(m = marker.Get())) co_return;
    // Moved and given its new view only once hidden, so the player does not see it jump.
    m->Transform()->SetPosition(spot);
    co_await m->ForceChangeView();
    if (alive.expired() || !(m = marker.Get())) co_return;
    co_await m->DoShow();
    if (alive.expired() || !(m = marker.Get())) co_return;
    m->SpawnEffect();
    m->SwitchProgressState(false);
}

void DynamicOffersSystem::OnApplied(DynamicOfferMarker* marker) {
    auto it = _markers.find(marker);
    if (it == _markers.end()) return;
    // Taking the offer starts the count again from zero, with the respawn time read afresh.
    it->second.timer = TimerData{0, marker->RespawnTime()};
}

void DynamicOffersSystem::Dispose() {
    _markers.clear();
    _character = nullptr;
    BaseSystem::Dispose();
}

}  // namespace Geartide::Core::Offers
