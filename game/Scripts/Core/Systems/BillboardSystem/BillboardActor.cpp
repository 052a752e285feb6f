/*
 * Rotates an object so that its forward axis points away from a target, with chosen axes left out
 * of the direction.
 */
#include "Scripts/Core/Systems/BillboardSystem/BillboardActor.h"

#include <nlohmann/json.hpp>

#include "Engine/Math/MathUtil.h"
#include "Engine/Scene/TemplateReader.h"
#include "Engine/Scene/Transform.h"

namespace Geartide::Core::Systems::BillboardSystem {

void BillboardActor::LookAt(const glm::vec3& target) {
    Engine::Transform* t = GetTransform();
    glm::vec3 d = t->Position() - target;
    // For a billboard at (0, 2, 5) and a target at (0, 5, 0), d is (0, -3, 5). With IsFixedY it
    // becomes (0, 0, 5), so the billboard stays upright.
    if (IsFixedX) d.x = 0;
    if (IsFixedY) d.y = 0;
    if (IsFixedZ) d.z = 0;
    if (d == glm::vec3(0)) return;  // no direction to face
    t->SetRotation(Engine::MathUtil::LookRotation(d));
}

void BillboardActor::ReadFields(const nlohmann::json& fields, Engine::TemplateReader& reader) {
    Brannock::SceneActor::ReadFields(fields, reader);
    reader.Read(fields, "isFixedX", IsFixedX);
    reader.Read(fields, "isFixedY", IsFixedY);
    reader.Read(fields, "isFixedZ", IsFixedZ);
}

}  // namespace Geartide::Core::Systems::BillboardSystem
