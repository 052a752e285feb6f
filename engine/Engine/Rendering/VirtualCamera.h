#pragma once

#include <vector>

#include <glm/vec3.hpp>

#include "Engine/Core/Ref.h"
#include "Engine/Scene/Behaviour.h"

namespace Engine {

class Transform;

// One shot of the virtual-camera rig: a placement that follows a target at an offset and turns to
// look at another, and a priority that decides whether the rig films through it. Its own object's
// transform is the placement; nothing is drawn. While the rig's delta time is 0 it holds still.
class VirtualCamera final : public Behaviour {
    ENGINE_COMPONENT(VirtualCamera)

public:
    VirtualCamera();
    VirtualCamera(const VirtualCamera& other) = default;
    ~VirtualCamera() override;

    // The highest effective priority among the enabled cameras of active objects is live; a
    // priority that is switched off counts as 0.
    int PriorityValue() const { return _priorityValue; }
    void SetPriorityValue(int value) { _priorityValue = value; }
    bool PriorityEnabled() const { return _priorityEnabled; }
    void SetPriorityEnabled(bool enabled) { _priorityEnabled = enabled; }
    int EffectivePriority() const { return _priorityEnabled ? _priorityValue : 0; }

    // Placed at the follow target's position plus FollowOffset (world axes); none leaves it where it is.
    Transform* Follow() const { return _follow.Get(); }
    void SetFollow(Transform* target) { _follow = target; }
    // Turned so that its forward points at the look-at target; none leaves its rotation.
    Transform* LookAt() const { return _lookAt.Get(); }
    void SetLookAt(Transform* target) { _lookAt = target; }
    const glm::vec3& FollowOffset() const { return _followOffset; }
    void SetFollowOffset(const glm::vec3& offset) { _followOffset = offset; }

    // Moves to the targets at once (the rig does it every late frame unless frozen).
    void UpdatePlacement();

    // The enabled cameras of active objects, in the order they were enabled.
    static const std::vector<VirtualCamera*>& AllCameras() { return s_all; }

    // Fields: priority, priorityEnabled, follow, lookAt (references), followOffset ([x, y, z]).
    void ReadFields(const nlohmann::json& fields, TemplateReader& reader) override;
    void RemapReferences(const ReferenceMap& map) override;

protected:
    void OnEnable() override;
    void OnDisable() override;
    void LateUpdate() override;

private:
    void Unlist();

    int _priorityValue = 0;
    bool _priorityEnabled = true;
    Ref<Transform> _follow;
    Ref<Transform> _lookAt;
    glm::vec3 _followOffset{0, 0, 0};

    static inline std::vector<VirtualCamera*> s_all;
};

}  // namespace Engine
