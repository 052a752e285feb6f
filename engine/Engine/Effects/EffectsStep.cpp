/*
 * Adds a late-update runner to the current host that moves the playing particle systems on first
 * and then samples the trails.
 */
#include "Engine/Effects/EffectsStep.h"

#include "Engine/Core/HostLocal.h"
#include "Engine/Effects/ParticleSystem.h"
#include "Engine/Effects/TrailRenderer.h"
#include "Engine/Time/Time.h"

namespace Engine {
namespace {
struct EffectsStep {
    EffectsStep() {
        IRun::Current()->AddRunner(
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
    // The constructor uses IRun::Current() unchecked, so Get() must wait for a host.
    if (IRun::Current()) step.Get();
}

}  // namespace Engine
