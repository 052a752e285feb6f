#pragma once

#include "Engine/Scene/Behaviour.h"

namespace Brannock::AssetManagement {

// On every scene object the facade makes: when the object is destroyed, the content system
// releases it as an instance (and with it the template it was made from).
class ReleaseWhenDestroyed : public Engine::Behaviour {
    ENGINE_COMPONENT(ReleaseWhenDestroyed)

protected:
    void OnDestroy() override;
};

}  // namespace Brannock::AssetManagement
