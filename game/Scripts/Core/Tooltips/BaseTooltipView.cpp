/*
 * Plays a tooltip's show and hide animations and resets the transform of views placed in a
 * container. Both references are read from template fields, and a missing animation makes showing
 * and hiding do nothing.
 */
#include "Scripts/Core/Tooltips/BaseTooltipView.h"

#include <nlohmann/json.hpp>

#include "Engine/Scene/ReferenceMap.h"
#include "Engine/Scene/TemplateReader.h"
#include "Engine/Scene/Transform.h"

namespace Geartide::Core::Tooltips {

Engine::Task<void> BaseTooltipView::DoShow() {
    if (BaseUIAnimation* animation = _animation.Get()) co_await animation->DoShow(0);
}

Engine::Task<void> BaseTooltipView::DoHide() {
    if (BaseUIAnimation* animation = _animation.Get()) co_await animation->DoHide(HideDelay);
}

// The full reset matters for reused views, which may still carry the placement of their last use.
void BaseTooltipView::PlaceUnder(Engine::Transform& transform, Engine::Transform* parent) {
    transform.SetParent(parent, false);
    transform.SetLocalPosition(glm::vec3(0));
    // glm takes w first, so this is the identity rotation.
    transform.SetLocalRotation(glm::quat(1, 0, 0, 0));
    transform.SetLocalScale(glm::vec3(1));
}

void BaseTooltipView::OnAwake() {
    // Without this the panel would be visible before its first DoShow.
    if (BaseUIAnimation* animation = _animation.Get()) animation->Hide();
}

void BaseTooltipView::ReadFields(const nlohmann::json& fields, Engine::TemplateReader& reader) {
    Engine::Behaviour::ReadFields(fields, reader);
    reader.ReadRef(fields, "_animation", _animation);
    reader.ReadRef(fields, "_billboardActor", _billboardActor);
}

void BaseTooltipView::RemapReferences(const Engine::ReferenceMap& map) {
    Engine::Behaviour::RemapReferences(map);
    map.Remap(_animation, _billboardActor);
}

}  // namespace Geartide::Core::Tooltips
