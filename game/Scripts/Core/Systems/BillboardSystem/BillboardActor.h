#pragma once

#include <glm/vec3.hpp>

#include "World/SceneActor.h"

namespace Geartide::Core::Systems::BillboardSystem {

// A world-space label or badge that turns its back to the camera, so that it reads facing it.
class BillboardActor : public Brannock::SceneActor {
    ENGINE_COMPONENT(BillboardActor)

public:
    BillboardActor() = default;
    BillboardActor(const BillboardActor& other) = default;

    // Axes along which it does not lean towards the target.
    bool IsFixedX = false;
    bool IsFixedY = false;
    bool IsFixedZ = false;

    // Forward along the line from the target through the billboard, world up.
    void LookAt(const glm::vec3& target);

    // Fields: isFixedX, isFixedY, isFixedZ.
    void ReadFields(const nlohmann::json& fields, Engine::TemplateReader& reader) override;
};

}  // namespace Geartide::Core::Systems::BillboardSystem
