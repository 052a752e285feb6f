/*
 * Hands a timed show to one animation and a timed hide to another, returning the chosen
 * animation's own task, so that awaiting the set is awaiting that animation.
 */
#include "Scripts/UI/Animations/BranchingAnimationsSet.h"

#include "Engine/Scene/ReferenceMap.h"
#include "Engine/Scene/TemplateReader.h"

namespace Geartide {

BranchingAnimationsSet::~BranchingAnimationsSet() = default;

Engine::Task<void> BranchingAnimationsSet::DoShow(float delay) {
    // Put in its hidden state at the call, before the delay is waited, so the show doesn't start
    // from wherever the object was left.
    _appearAnimation->Hide();
    return _appearAnimation->DoShow(delay);
}

Engine::Task<void> BranchingAnimationsSet::DoHide(float delay) {
    _disappearAnimation->Show();
    return _disappearAnimation->DoHide(delay);
}

void BranchingAnimationsSet::ReadFields(const nlohmann::json& fields, Engine::TemplateReader& reader) {
    BaseUIAnimation::ReadFields(fields, reader);
    reader.ReadRef(fields, "_appearAnimation", _appearAnimation);
    reader.ReadRef(fields, "_disappearAnimation", _disappearAnimation);
}

void BranchingAnimationsSet::RemapReferences(const Engine::ReferenceMap& map) {
    BaseUIAnimation::RemapReferences(map);
    map.Remap(_appearAnimation, _disappearAnimation);
}

}  // namespace Geartide
