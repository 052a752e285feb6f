/*
 * Sets a sorting order, fade or colour on the images that the base class lists in Members().
 * FadeTo and ColorTo build one tween per image, all with the same target and duration, and return
 * what FillSequence makes of the list.
 */
#include "UIFramework/Groups/ImagesGroup.h"

#include "UIFramework/Extensions/Tweens/GraphicTweens.h"

namespace Brannock::UI {

ImagesGroup::~ImagesGroup() = default;

void ImagesGroup::SetSortingOrder(int order) {
    for (Image* image : Members()) image->SetSortingOrder(order);
}

Engine::Sequence ImagesGroup::FadeTo(float fade, float duration) {
    std::vector<Engine::Tween> tweens;
    for (Image* image : Members()) tweens.push_back(GraphicTweens::FadeTo(*image, fade, duration));
    return FillSequence(tweens);
}

Engine::Sequence ImagesGroup::ColorTo(const Engine::Color32& color, float duration) {
    const Engine::Color end = Engine::ToColor(color);
    std::vector<Engine::Tween> tweens;
    for (Image* image : Members()) tweens.push_back(GraphicTweens::ColorTo(*image, end, duration));
    return FillSequence(tweens);
}

}  // namespace Brannock::UI
