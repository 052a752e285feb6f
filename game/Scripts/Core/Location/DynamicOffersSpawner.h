#pragma once

#include <utility>
#include <vector>

#include "Engine/Core/Ref.h"
#include "World/Actor.h"
#include "World/SceneActor.h"

namespace Geartide {

// The spawner of the timed in-world offers over the location's offer pads. Until the live offers
// come, it holds the pads and puts up no offer.
class DynamicOffersSpawner : public Brannock::Actor {
public:
    explicit DynamicOffersSpawner(std::vector<Engine::Ref<Brannock::SceneActor>> offers) : _offers(std::move(offers)) {}

    const std::vector<Engine::Ref<Brannock::SceneActor>>& Offers() const { return _offers; }

private:
    std::vector<Engine::Ref<Brannock::SceneActor>> _offers;
};

}  // namespace Geartide
