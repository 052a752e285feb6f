#include "Scripts/Extensions/DateTimeExtensions.h"

namespace Geartide {

Engine::DateTime DateTimeExtensions::TrimMilliseconds(Engine::DateTime moment) {
    return Engine::DateTime(moment.Ticks() - moment.Millisecond() * Engine::TimeSpan::TicksPerMillisecond,
                            moment.Kind());
}

}  // namespace Geartide
