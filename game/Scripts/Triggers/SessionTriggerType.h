#pragma once

#include <cstdint>

namespace Geartide::Triggers {

// What an unlock waits for once its other conditions are met.
enum class SessionTriggerType : int32_t { NextLaunch = 1, NextDay = 2 };

}  // namespace Geartide::Triggers
