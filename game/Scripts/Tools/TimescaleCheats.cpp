/*
 * Binds the engine's time scale to a console property and three preset buttons, all of which write
 * through SetTimeScale.
 */
#include "Scripts/Tools/TimescaleCheats.h"

#include "Engine/Time/Time.h"

namespace Geartide::Tools {

TimescaleCheats::TimescaleCheats() {
    Show({"TimescaleCheats",
          {{"TimeScale", "Time Scale", "Time Scale", [this] { return Text(TimeScale()); },
            [this](const std::string& value) { SetTimeScale(ParseFloat(value)); }}},
          {{"FastTimeScale", [this] { FastTimeScale(); }},
           {"SlowTimeScale", [this] { SlowTimeScale(); }},
           {"ResetTimeScale", [this] { ResetTimeScale(); }}}});
}

float TimescaleCheats::TimeScale() const { return Engine::Time::TimeScale(); }

void TimescaleCheats::SetTimeScale(float value) {
    // Zero, negative values and NaN fail this test and are dropped silently, whereas text that is
    // no number already throws in ParseFloat.
    if (value > 0) Engine::Time::SetTimeScale(value);
}

}  // namespace Geartide::Tools
