/*
 * Finds the fade group and content transform an animation works on, from the template's fields or
 * else by a search in Awake.
 */
#include "Scripts/UI/Animations/BasicElementAnimation.h"

#include "Engine/Scene/ReferenceMap.h"
#include "Engine/Scene/TemplateReader.h"
#include "Engine/Scene/Transform.h"
#include "UIFramework/Groups/FadeGroup.h"

namespace Geartide {

BasicElementAnimation::~BasicElementAnimation() = default;

Brannock::UI::FadeGroup* BasicElementAnimation::FadeGroup() const { return _fadeGroup.Get(); }

// Without a group both references become null.
void BasicElementAnimation::Awake() {
    if (_named) return;
    auto* group = GetComponentInChildren<Brannock::UI::FadeGroup>(true);
    _fadeGroup = group;
    _contentTransform = group ? group->GetTransform() : nullptr;
}

void BasicElementAnimation::ReadFields(const nlohmann::json& fields, Engine::TemplateReader& reader) {
    Behaviour::ReadFields(fields, reader);
    // One reference read successfully is enough to skip the search in Awake for both. The |=
    // evaluates its right side even when _named is already true, so the second field is still
    // read.
    _named |= reader.ReadRef(fields, "_fadeGroup", _fadeGroup);
    _named |= reader.ReadRef(fields, "_contentTransform", _contentTransform);
}

void BasicElementAnimation::RemapReferences(const Engine::ReferenceMap& map) {
    Behaviour::RemapReferences(map);
    map.Remap(_fadeGroup, _contentTransform);
}

}  // namespace Geartide
