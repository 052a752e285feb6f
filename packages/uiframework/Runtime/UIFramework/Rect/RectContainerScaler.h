#pragma once

#include <glm/vec2.hpp>

#include "UIFramework/Element/Element.h"

namespace Brannock::UI {

// Shrinks a container uniformly when the root (the nearest RectScaler at or above it) is
// narrower than the container's design width; it never grows past 1.
class RectContainerScaler : public Element {
    ENGINE_COMPONENT(RectContainerScaler)

public:
    RectContainerScaler() = default;
    RectContainerScaler(const RectContainerScaler& other) = default;
    ~RectContainerScaler() override;

    // Fields: _targetResolution ([w, h]; the width counts).
    void ReadFields(const nlohmann::json& fields, Engine::TemplateReader& reader) override;

protected:
    void Awake() override;
    void OnRectSizeChanged() override { Recompute(); }

private:
    void Recompute();

    glm::vec2 _targetResolution{1080, 1920};
};

}  // namespace Brannock::UI
