/*
 * Holds a modifier's area to 0..31 by passing both the setter and the field reading through
 * CheckedArea.
 */
#include "Engine/Navigation/NavMeshModifier.h"

#include <stdexcept>
#include <string>

#include "Engine/Navigation/NavMesh.h"
#include "Engine/Navigation/NavMeshState.h"
#include "Engine/Scene/TemplateReader.h"

namespace Engine {

namespace Navigation {
// Returns the area unchanged when valid, so callers can check and assign in one expression.
int CheckedArea(int area) {
    if (area < 0 || area >= NavMesh::MaxAreas)
        throw std::out_of_range("A navigation area is 0..31, not " + std::to_string(area) + ".");
    return area;
}
}  // namespace Navigation

void NavMeshModifier::SetArea(int area) { _area = Navigation::CheckedArea(area); }

void NavMeshModifier::ReadFields(const nlohmann::json& fields, TemplateReader& reader) {
    Behaviour::ReadFields(fields, reader);
    int area = _area;
    // Read into a local, so a bad value throws before _area changes.
    if (reader.Read(fields, "area", area)) SetArea(area);
    reader.Read(fields, "ignoreFromBuild", _ignoreFromBuild);
}

}  // namespace Engine
