/*
 * Builds a quad at a settable depth and shows it with the depth-only material. A new depth is
 * stored first and then built, because Build reads the stored value; size and anchors go straight
 * to the rect and start no build here.
 */
#include "UIFramework/Element/Mask.h"

#include "Engine/Core/Debug.h"
#include "Engine/Rendering/MeshRenderer.h"
#include "Engine/Scene/Resources.h"
#include "Engine/Scene/TemplateReader.h"
#include "UIFramework/Utilities/RectExtensions.h"

namespace Brannock::UI {

Mask::~Mask() = default;

void Mask::SetDepth(float depth) {
    _depth = depth;
    Build();
}

void Mask::SetMeshSize(const glm::vec2& size) { SetSizeDelta(size); }

Anchors Mask::Anchor() { return RectExtensions::GetAnchor(*RectNode()); }

void Mask::SetAnchor(const Anchors& anchors) { RectExtensions::SetAnchor(*RectNode(), anchors); }

void Mask::Build() {
    UseSharedMaterial(MaterialPath, "DepthMask");
    FillMesh(SharedMesh(), _depth);
}

void Mask::ReadFields(const nlohmann::json& fields, Engine::TemplateReader& reader) {
    BaseMask::ReadFields(fields, reader);
    // Only stored: the depth just read reaches the quad at the next Build.
    reader.Read(fields, "Depth", _depth);
}

}  // namespace Brannock::UI
