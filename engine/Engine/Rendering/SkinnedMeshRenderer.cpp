/*
 * Reads the base renderer's fields first, then fills the material slots through the shared reader
 * for material lists.
 */
#include "Engine/Rendering/SkinnedMeshRenderer.h"

#include "Engine/Rendering/MaterialField.h"

namespace Engine {

void SkinnedMeshRenderer::ReadFields(const nlohmann::json& fields, TemplateReader& reader) {
    Renderer::ReadFields(fields, reader);
    ReadMaterialsField(fields, "materials", reader, _sharedMaterials);
}

}  // namespace Engine
