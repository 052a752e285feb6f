/*
 * Keeps a non-owning pointer to the current run, null until SetCurrent stores one; Require throws
 * where Current returns null.
 */
#include "Engine/Core/Run.h"

#include <stdexcept>

namespace Engine {
namespace {
IRun* g_currentRun = nullptr;
}  // namespace

IRun* IRun::Current() { return g_currentRun; }

IRun& IRun::Require() {
    if (!g_currentRun) throw std::logic_error("No engine host is running.");
    return *g_currentRun;
}

void IRun::SetCurrent(IRun* run) { g_currentRun = run; }

}  // namespace Engine
