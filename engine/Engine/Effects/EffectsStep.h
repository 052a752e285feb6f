#pragma once

namespace Engine {

// Starts, for the running host, the per-frame step of the particle systems and trails (in the late
// frame, on scaled time). Without a host it does nothing.
void EnsureEffectsStep();

}  // namespace Engine
