/*
 * Implements what renderers share, world bounds and field reading, together with the particle
 * renderer's materials. Derived ReadFields call the base version first, then read their own.
 */
#include "Engine/Rendering/Renderer.h"

#include <glm/mat4x4.hpp>

#include "Engine/Rendering/Material.h"
#include "Engine/Rendering/MaterialField.h"
#include "Engine/Scene/TemplateReader.h"
#include "Engine/Scene/Transform.h"

namespace Engine {

// Transforms all eight corners, since under rotation any of them can be outermost. A box from -1
// to 1 turned 45 degrees about z puts its lowest and highest corners both at x = 0, yet the box
// reaches about 1.41 each way.
Engine::Bounds Renderer::Bounds() const {
    const glm::mat4 toWorld = GetTransform()->LocalToWorldMatrix();
    const glm::vec3 lo = _localBounds.Min();
    const glm::vec3 hi = _localBounds.Max();
    glm::vec3 min(0), max(0);
    for (int i = 0; i < 8; ++i) {
        // Bits 0, 1 and 2 of i choose high or low for x, y and z: i = 5 gives high x, low y, high
        // z.
        glm::vec3 corner(i & 1 ? hi.x : lo.x, i & 2 ? hi.y : lo.y, i & 4 ? hi.z : lo.z);
        glm::vec3 world(toWorld * glm::vec4(corner, 1));
        // The first corner seeds the box, so the zero start values never stretch it to the origin.
        min = i == 0 ? world : glm::min(min, world);
        max = i == 0 ? world : glm::max(max, world);
    }
    return Engine::Bounds::FromMinMax(min, max);
}

void Renderer::ReadFields(const nlohmann::json& fields, TemplateReader& reader) {
    Component::ReadFields(fields, reader);
    reader.Read(fields, "enabled", _enabled);
    reader.Read(fields, "sortingLayerName", _sortingLayerName);
    reader.Read(fields, "sortingOrder", _sortingOrder);
}

const std::shared_ptr<Material>& ParticleSystemRenderer::OwnMaterial() {
    // Copies only when the shared material is not already this renderer's own, so a newly set or
    // loaded one gets a fresh copy at the next call.
    if (_sharedMaterial && _instance != _sharedMaterial) {
        _instance = std::make_shared<Material>(*_sharedMaterial);
        _instance->SetName(_sharedMaterial->Name() + " (Instance)");
        _sharedMaterial = _instance;
    }
    return _sharedMaterial;
}

void ParticleSystemRenderer::ReadFields(const nlohmann::json& fields, TemplateReader& reader) {
    Renderer::ReadFields(fields, reader);
    ReadMaterialField(fields, "material", reader, _sharedMaterial);
    ReadMaterialField(fields, "trailMaterial", reader, _trailMaterial);
}

}  // namespace Engine
