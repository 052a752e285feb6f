#pragma once

#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

#include "Engine/Core/Ref.h"
#include "Engine/Scene/Behaviour.h"

namespace Engine {

class VirtualCamera;

// Sits on the engine camera's object and films through the virtual cameras: each late frame the
// one with the highest effective priority (of equals, the one enabled last) is live, and the
// camera's object takes its placement. When the live camera changes, the placement blends from
// where the camera was to the new one over the blend time (linear in position, spherical in
// rotation); a change in mid-blend starts a new blend from the current placement. The first live
// camera is cut to. Without any live camera the placement stays.
//
// Virtual cameras and blends advance by the rig's delta time: the engine's scaled frame time, or
// the global override when one is set (0 freezes every virtual camera and blend).
class CameraRig final : public Behaviour {
    ENGINE_COMPONENT(CameraRig)

public:
    static constexpr float NoOverride = -1;

    CameraRig();
    CameraRig(const CameraRig& other) = default;
    ~CameraRig() override;

    // Seconds of a blend between two live cameras; 0 cuts.
    float BlendTime() const { return _blendTime; }
    // Throws std::invalid_argument when negative or not finite.
    void SetBlendTime(float seconds);

    VirtualCamera* LiveCamera() const { return _live.Get(); }
    bool IsBlending() const { return _blending; }
    // Seconds into the running blend; 0 when none runs.
    float BlendElapsed() const { return _blending ? _blendElapsed : 0; }

    // The override of the rig's delta time, for the current run; a negative value removes it.
    static float DeltaTimeOverride();
    static void SetDeltaTimeOverride(float deltaTime);
    // The override when set, else the engine's scaled frame time.
    static float DeltaTime();

    // Fields: blendTime (seconds).
    void ReadFields(const nlohmann::json& fields, TemplateReader& reader) override;

protected:
    void LateUpdate() override;

private:
    static VirtualCamera* FindLive();

    float _blendTime = 1;
    Ref<VirtualCamera> _live;
    bool _blending = false;
    float _blendElapsed = 0;
    glm::vec3 _blendFromPosition{0, 0, 0};
    glm::quat _blendFromRotation{1, 0, 0, 0};
};

}  // namespace Engine
