/*
 * Keeps the current vibration provider for each host, starting with the dummy; a start-up hook
 * swaps in the Android one.
 */
#include "VibrationFeedback/Vibrator.h"

#include "Engine/Core/HostLocal.h"
#include "Engine/Host/Host.h"
#include "VibrationFeedback/AndroidVibrationProvider.h"

namespace Brannock {

namespace {
struct Installed {
    std::unique_ptr<IVibrationProvider> provider = std::make_unique<DummyVibrationProvider>();
};
Engine::HostLocal<Installed> s_installed;
}  // namespace

void Vibrator::Install(Engine::Host& host) {
    host.AddStartupHook(Engine::StartupPhase::BeforeFirstScene,
                        [] { SetVibrationProvider(std::make_unique<AndroidVibrationProvider>()); });
}

IVibrationProvider& Vibrator::VibrationProvider() { return *s_installed.Get().provider; }

// Null puts the dummy back, so VibrationProvider has an object to return; a reference taken
// earlier dies with the replaced provider.
void Vibrator::SetVibrationProvider(std::unique_ptr<IVibrationProvider> provider) {
    s_installed.Get().provider = provider ? std::move(provider) : std::make_unique<DummyVibrationProvider>();
}

}  // namespace Brannock
