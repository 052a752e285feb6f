#pragma once

#include <limits>
#include <vector>

#include <glm/vec3.hpp>

#include "Engine/Core/Event.h"
#include "Engine/Core/Ref.h"
#include "Scripts/Core/Character/MainCharacterController.h"
#include "Scripts/Core/Markers/MarkerActor.h"

namespace Geartide {

// A marker that works only for the player, and only while he stands still on it. A player who
// stays exactly where he stood while the marker hid is not taken again when it shows again: he has
// to step off and back on, so that one purchase does not roll into the next level's.
class CharacterRelatedMarkerActor : public MarkerActor {
public:
    static constexpr glm::vec3 FarPoint{std::numeric_limits<float>::max()};

    // The player standing on it; null when none.
    MainCharacterController* Character() const { return _character.Get(); }
    // A player is on it and not moving.
    bool IsActiveInteraction() const;

    Engine::Task<void> OnInit(Brannock::IWorld& world) override;
    Engine::Task<void> HideAnimated() override;

protected:
    CharacterRelatedMarkerActor() = default;
    // A copy starts without a player.
    CharacterRelatedMarkerActor(const CharacterRelatedMarkerActor& other) : IActor(other), MarkerActor(other) {}

private:
    void OnDetectorEnter(Engine::SceneObject* entered);
    void OnDetectorExit(Engine::SceneObject* left);

    Engine::Ref<MainCharacterController> _character;
    glm::vec3 _prevPlayerPosition = FarPoint;
    bool _isEnterAllowed = true;
    std::vector<Engine::ScopedSubscription> _detectorSubscriptions;
};

}  // namespace Geartide
