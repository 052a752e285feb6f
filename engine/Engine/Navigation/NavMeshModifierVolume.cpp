/*
 * Turns a volume's center and size into a world box from its transform's position and scale, and
 * checks its area.
 */
#include "Engine/Navigation/NavMeshModifierVolume.h"

#include <glm/common.hpp>

#include "Engine/Navigation/NavMeshState.h"
#include "Engine/Scene/TemplateReader.h"
#include "Engine/Scene/Transform.h"

namespace Engine {

void NavMeshModifierVolume::SetArea(int area) { _area = Navigation::CheckedArea(area); }

Bounds NavMeshModifierVolume::WorldBounds() const {
    const Transform* t = GetTransform();
    const glm::vec3 scale = glm::abs(t->LossyScale());
    // Absolute values keep a mirrored object's box from turning inside out: size 2 under scale -3
    // gives 6, and center 1 shifts it by +3.
    return Bounds(t->Position() + _center * scale, glm::abs(_size) * scale);
}

void NavMeshModifierVolume::ReadFields(const nlohmann::json& fields, TemplateReader& reader) {
    Behaviour::ReadFields(fields, reader);
    reader.Read(fields, "center", _center);
    reader.Read(fields, "size", _size);
    int area = _area;
    if (reader.Read(fields, "area", area)) SetArea(area);
}

}  // namespace Engine
