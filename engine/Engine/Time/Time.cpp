/*
 * Puts the frame clock's static values back to their start; these must stay equal to the
 * initialisers in the header.
 */
#include "Engine/Time/Time.h"

namespace Engine {

void Time::Reset() {
    s_deltaTime = 0;
    s_unscaledDeltaTime = 0;
    s_fixedDeltaTime = 0.02f;
    s_maximumDeltaTime = 0.3333333f;
    s_time = 0;
    s_unscaledTime = 0;
    s_fixedTime = 0;
    s_realtime = 0;
    s_frameCount = 0;
    s_timeScale = 1;
    s_inFixedStep = false;
}

}  // namespace Engine
