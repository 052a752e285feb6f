#include "Scripts/Managers/VibrationManager.h"

#include <cstdint>
#include <map>

#include "Engine/Core/HostLocal.h"
#include "Engine/Time/Time.h"
#include "Scripts/Services/DataService.h"
#include "Scripts/Services/Services.h"
#include "VibrationFeedback/Vibrator.h"

namespace Geartide::Managers {

namespace {
// The frame each kind last started in. A kind is busy until the next frame begins, so a stamp
// serves where a wait of one frame would free it only after that frame's gameplay had run.
struct Started {
    std::map<Brannock::HapticType, std::int64_t> frames;
};
Engine::HostLocal<Started> s_started;
}  // namespace

bool VibrationManager::IsEnabled() {
    auto* data = Tools::Services::Get<DataService>();
    return data && data->Settings() && data->Settings()->Vibration();
}

std::set<Brannock::HapticType> VibrationManager::Set() {
    std::set<Brannock::HapticType> kinds;
    for (const auto& [type, frame] : s_started.Get().frames)
        if (frame == Engine::Time::FrameCount()) kinds.insert(type);
    return kinds;
}

void VibrationManager::Vibrate(Brannock::HapticType type, bool defaultToRegularVibrate) {
    if (!IsEnabled()) return;
    auto& frames = s_started.Get().frames;
    const std::int64_t now = Engine::Time::FrameCount();
    if (auto it = frames.find(type); it != frames.end() && it->second == now) return;
    frames[type] = now;
    Brannock::Vibrator::Haptic(type, defaultToRegularVibrate);
}

}  // namespace Geartide::Managers
