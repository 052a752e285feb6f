#pragma once

#include "Engine/Rendering/SpriteRenderer.h"
#include "UIFramework/Groups/BaseRendererGroup.h"

namespace Brannock::UI {

// Sprite renderers below an element, registered at creation or by explicit calls only.
class SpriteRenderersGroup : public BaseRendererGroup<Engine::SpriteRenderer> {
    ENGINE_COMPONENT(SpriteRenderersGroup)

public:
    SpriteRenderersGroup() = default;
    SpriteRenderersGroup(const SpriteRenderersGroup& other) = default;
    ~SpriteRenderersGroup() override;

    void SetSortingOrder(int order) override;
    Engine::Sequence FadeTo(float fade, float duration) override;
    Engine::Sequence ColorTo(const Engine::Color32& color, float duration) override;
};

}  // namespace Brannock::UI
