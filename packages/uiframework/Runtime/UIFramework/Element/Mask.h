#pragma once

#include <glm/vec2.hpp>

#include "UIFramework/Element/BaseMask.h"
#include "UIFramework/Utilities/Anchors.h"

namespace Brannock::UI {

// A depth mask: its quad, pushed Depth units towards the viewer, is drawn with the depth-only
// material "Materials/DepthMask", hiding what lies behind it.
class Mask : public BaseMask {
    ENGINE_COMPONENT(Mask)

public:
    static constexpr const char* MaterialPath = "Materials/DepthMask";

    Mask() = default;
    Mask(const Mask& other) = default;
    ~Mask() override;

    float Depth() const { return _depth; }
    // Rebuilds the quad at the new depth.
    void SetDepth(float depth);
    // The rect's size; writing sets the size delta.
    glm::vec2 MeshSize() { return Size(); }
    void SetMeshSize(const glm::vec2& size);
    Anchors Anchor();
    void SetAnchor(const Anchors& anchors);

    void Build() override;

    // Fields: Depth.
    void ReadFields(const nlohmann::json& fields, Engine::TemplateReader& reader) override;

private:
    float _depth = 1;
};

}  // namespace Brannock::UI
