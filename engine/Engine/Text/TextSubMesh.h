#pragma once

#include "Engine/Scene/Behaviour.h"

namespace Engine {

// An extra mesh of a text label (sprites, fallback-font glyphs), on a child of the label. Headless,
// it keeps only whether it draws.
class TextSubMesh final : public Behaviour {
    ENGINE_COMPONENT(TextSubMesh)

public:
    TextSubMesh() = default;
    TextSubMesh(const TextSubMesh& other) = default;
    ~TextSubMesh() override;
};

}  // namespace Engine
