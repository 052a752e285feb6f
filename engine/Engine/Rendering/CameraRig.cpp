/*
 * Places its own object where the live virtual camera stands, once per late frame. LateUpdate asks
 * FindLive for the camera to follow, compares it with the remembered one to notice a change, and
 * then writes either a blended or the exact placement. Blend progress is counted in DeltaTime,
 * which prefers the host's override to the engine's frame time.
 */
#include "Engine/Rendering/CameraRig.h"

#include <cmath>
#include <stdexcept>

#include <nlohmann/json.hpp>

#include "Engine/Core/HostLocal.h"
#include "Engine/Rendering/VirtualCamera.h"
#include "Engine/Scene/TemplateReader.h"
#include "Engine/Scene/Transform.h"
#include "Engine/Time/Time.h"

namespace Engine {

namespace {

struct Override {
    float deltaTime = CameraRig::NoOverride;
};

HostLocal<Override>& TheOverride() {
    static HostLocal<Override> value;
    return value;
}

}  // namespace

// After the virtual cameras have placed themselves.
CameraRig::CameraRig() { SetExecutionOrder(2000); }

CameraRig::~CameraRig() = default;

void CameraRig::SetBlendTime(float seconds) {
    if (!(std::isfinite(seconds) && seconds >= 0))
        throw std::invalid_argument("A blend time must be a finite number of seconds, not negative.");
    _blendTime = seconds;
}

float CameraRig::DeltaTimeOverride() { return TheOverride().Get().deltaTime; }

// Any negative value is stored as NoOverride, so readers see a single "unset" value; 0 is a real
// override and stops time.
void CameraRig::SetDeltaTimeOverride(float deltaTime) { TheOverride().Get().deltaTime = deltaTime < 0 ? NoOverride : deltaTime; }

float CameraRig::DeltaTime() {
    const float value = DeltaTimeOverride();
    return value < 0 ? Time::DeltaTime() : value;
}

// The >= lets a later camera win a tie: priorities 10, 20, 20 pick the third. Null when no virtual
// camera is listed.
VirtualCamera* CameraRig::FindLive() {
    VirtualCamera* live = nullptr;
    for (VirtualCamera* camera : VirtualCamera::AllCameras())
        if (!live || camera->EffectivePriority() >= live->EffectivePriority()) live = camera;
    return live;
}

void CameraRig::LateUpdate() {
    Transform& t = *GetTransform();
    VirtualCamera* live = FindLive();
    if (live != _live.Get()) {
        // The first camera is cut to; a later change blends from wherever the rig is now.
        _blending = _live.ControlBlock() != nullptr && _blendTime > 0 && live;
        _blendElapsed = 0;
        // The start is captured once, while the target's placement is read anew each frame, so a
        // blend also ends correctly on a moving camera.
        _blendFromPosition = t.Position();
        _blendFromRotation = t.Rotation();
        _live = live;
    }
    if (!live) return;
    const Transform& target = *live->GetTransform();
    if (_blending) {
        // Time is added in the frame of the change too, so the rig already moves then. With a
        // blend time of 1, an elapsed 0.25 puts it a quarter of the way.
        _blendElapsed += DeltaTime();
        if (_blendElapsed < _blendTime) {
            const float f = _blendElapsed / _blendTime;
            t.SetPosition(glm::mix(_blendFromPosition, target.Position(), f));
            t.SetRotation(glm::slerp(_blendFromRotation, target.Rotation(), f));
            return;
        }
        // Reaching or passing the blend time falls through to the exact placement, so a long frame
        // cannot overshoot the target.
        _blending = false;
    }
    t.SetPosition(target.Position());
    t.SetRotation(target.Rotation());
}

void CameraRig::ReadFields(const nlohmann::json& fields, TemplateReader& reader) {
    Behaviour::ReadFields(fields, reader);
    float seconds = _blendTime;
    if (reader.Read(fields, "blendTime", seconds)) {
        // Unlike SetBlendTime, a bad value here is logged and the former blend time stays.
        if (std::isfinite(seconds) && seconds >= 0) {
            _blendTime = seconds;
        } else {
            reader.LogError("blendTime must be a finite number of seconds, not negative");
        }
    }
}

}  // namespace Engine
