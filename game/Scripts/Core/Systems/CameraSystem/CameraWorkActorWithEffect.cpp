/*
 * Prepares the named effect and schedules its play, then hands over to the base activation for the
 * camera and the sound; without an effect the shot runs as a plain one.
 */
#include "Scripts/Core/Systems/CameraSystem/CameraWorkActorWithEffect.h"

#include "DelayedCalls/DelayedCall.h"
#include "FxManager/FxManager.h"
#include "Scripts/Configs/ConfigsService.h"
#include "Scripts/Configs/ConstantsConfig.h"
#include "Scripts/Extensions/SceneObjectExtension.h"
#include "Scripts/Services/Services.h"

CameraWorkActorWithEffect::CameraWorkActorWithEffect(Data data, std::string effectName)
    : CameraWorkActor(std::move(data)), _effectName(std::move(effectName)) {}

void CameraWorkActorWithEffect::Activate() {
    // Stays 0 when the service or the config is not there; the effect then waits for the extra
    // delay alone.
    float blendTime = 0;
    if (auto* configs = Geartide::Tools::Services::Get<Geartide::ConfigsService>()) {
        if (auto constants = configs->Get<Geartide::Configs::ConstantsConfig>()) blendTime = constants->CameraBlendTime();
    }
    if (PoolableFx* effect = FxManager::Get(_effectName, nullptr)) {
        if (Engine::Transform* target = Target()) Geartide::SceneObjectExtension::SetupToParent(*effect, *target);
        // A blend time of 1 s gives a wait of 0.81 s.
        Brannock::DelayedCall::Run(BlendShare * blendTime + ExtraDelay, [effect = Engine::Ref<PoolableFx>(effect)] {
            if (PoolableFx* fx = effect.Get()) fx->Play();
        });
    }
    CameraWorkActor::Activate();
}
