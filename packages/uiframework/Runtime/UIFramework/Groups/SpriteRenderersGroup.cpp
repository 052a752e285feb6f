/*
 * Sets a sorting order, fade or colour on the sprite renderers that the base class lists in
 * Members(). FadeTo takes its tweens from the engine's SpriteRendererTweens and ColorTo from
 * GraphicTweens; both gather one tween per renderer and return what FillSequence makes of the
 * list.
 */
#include "UIFramework/Groups/SpriteRenderersGroup.h"

#include "Engine/Tweening/SpriteRendererTweens.h"
#include "UIFramework/Extensions/Tweens/GraphicTweens.h"

namespace Brannock::UI {

SpriteRenderersGroup::~SpriteRenderersGroup() = default;

void SpriteRenderersGroup::SetSortingOrder(int order) {
    for (Engine::SpriteRenderer* r : Members()) r->SetSortingOrder(order);
}

Engine::Sequence SpriteRenderersGroup::FadeTo(float fade, float duration) {
    std::vector<Engine::Tween> tweens;
    for (Engine::SpriteRenderer* r : Members()) tweens.push_back(Engine::SpriteRendererTweens::Fade(*r, fade, duration));
    return FillSequence(tweens);
}

Engine::Sequence SpriteRenderersGroup::ColorTo(const Engine::Color32& color, float duration) {
    const Engine::Color end = Engine::ToColor(color);
    std::vector<Engine::Tween> tweens;
    for (Engine::SpriteRenderer* r : Members()) tweens.push_back(GraphicTweens::ColorTo(*r, end, duration));
    return FillSequence(tweens);
}

}  // namespace Brannock::UI
