#include "Engine/Effects/EffectsStep.h"

#include "Engine/Core/HostLocal.h"
#include "Engine/Effects/ParticleSystem.h"
#include "Engine/Effects/TrailRenderer.h"
#include "Engine/Host/Time.h"

namespace Engine {
namespace {
struct EffectsStep {
    EffectsStep() {
        Host::Current()->AddRunner(
            FramePhase::LateUpdate,
            [] {
                ParticleSystem::SimulateAll(Time::DeltaTime());
                TrailRenderer::SampleAll();
            },
            100);
    }
};
}  // namespace

void EnsureEffectsStep() {
    static HostLocal<EffectsStep> step;
    if (Host::Current()) step.Get();
}

}  // namespace Engine
