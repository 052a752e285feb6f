#pragma once

#include <string>

#include "Scripts/Core/Systems/CameraSystem/CameraWorkActor.h"

// A camera shot that also plays a named effect on its target, timed to show once the camera has
// mostly arrived: the effect is attached at once and played 0.66 of the camera blend time plus
// 0.15 s later (engine time).
class CameraWorkActorWithEffect : public Geartide::Core::Systems::CameraSystem::CameraWorkActor {
public:
    static constexpr float BlendShare = 0.66f;
    static constexpr float ExtraDelay = 0.15f;

    CameraWorkActorWithEffect(Data data, std::string effectName);

    const std::string& EffectName() const { return _effectName; }

    void Activate() override;

private:
    std::string _effectName;
};
