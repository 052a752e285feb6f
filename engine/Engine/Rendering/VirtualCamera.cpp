/*
 * Moves each enabled virtual camera to its targets late in the frame and keeps the shared list of
 * such cameras. OnEnable adds the camera, while OnDisable and the destructor both take it off, so
 * the list's raw pointers don't outlive their cameras.
 */
#include "Engine/Rendering/VirtualCamera.h"

#include <algorithm>

#include <nlohmann/json.hpp>

#include "Engine/Math/MathUtil.h"
#include "Engine/Rendering/CameraRig.h"
#include "Engine/Scene/ReferenceMap.h"
#include "Engine/Scene/TemplateReader.h"
#include "Engine/Scene/Transform.h"

namespace Engine {

// Placed before the rig reads the placements in the same late frame.
VirtualCamera::VirtualCamera() { SetExecutionOrder(1000); }

VirtualCamera::~VirtualCamera() { Unlist(); }

void VirtualCamera::UpdatePlacement() {
    Transform& t = *GetTransform();
    if (const Transform* follow = _follow.Get()) t.SetPosition(follow->Position() + _followOffset);
    if (const Transform* lookAt = _lookAt.Get()) {
        // Taken after the move, so the camera aims from its new place: target at the origin,
        // offset (0, 2, -5), gives direction (0, -2, 5).
        const glm::vec3 direction = lookAt->Position() - t.Position();
        // A camera exactly on its target has no direction to face and keeps its rotation.
        if (direction != glm::vec3(0)) t.SetRotation(MathUtil::LookRotation(direction));
    }
}

void VirtualCamera::LateUpdate() {
    if (CameraRig::DeltaTime() == 0) return;  // frozen
    UpdatePlacement();
}

void VirtualCamera::OnEnable() {
    if (std::find(s_all.begin(), s_all.end(), this) == s_all.end()) s_all.push_back(this);
}

void VirtualCamera::OnDisable() { Unlist(); }

// Erasing an unlisted camera does nothing, so the destructor may follow OnDisable.
void VirtualCamera::Unlist() { std::erase(s_all, this); }

void VirtualCamera::ReadFields(const nlohmann::json& fields, TemplateReader& reader) {
    Behaviour::ReadFields(fields, reader);
    reader.Read(fields, "priority", _priorityValue);
    reader.Read(fields, "priorityEnabled", _priorityEnabled);
    reader.ReadRef(fields, "follow", _follow);
    reader.ReadRef(fields, "lookAt", _lookAt);
    reader.Read(fields, "followOffset", _followOffset);
}

void VirtualCamera::RemapReferences(const ReferenceMap& map) {
    Behaviour::RemapReferences(map);
    map.Remap(_follow, _lookAt);
}

}  // namespace Engine
