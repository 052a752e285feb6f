#pragma once

#include "Engine/Core/Event.h"
#include "Scripts/Data/DataManagers/BaseDataManager.h"
#include "Scripts/Data/SettingsData.h"

namespace Geartide::Data {

// Sound, music, vibration and notification switches. A write of a new value saves and then
// raises its change event; writing the value a switch has does nothing. Vibration has no event.
class SettingsDataManager : public DataManagers::BaseDataManager<SettingsDataManager, SettingsData> {
public:
    Engine::Event<bool> SoundChanged;
    Engine::Event<bool> MusicChanged;
    Engine::Event<bool> NotificationChanged;

    bool Sound() { return Data().Sound; }
    void SetSound(bool value);
    bool Music() { return Data().Music; }
    void SetMusic(bool value);
    bool Vibration() { return Data().Vibration; }
    void SetVibration(bool value);
    bool Notifications() { return Data().Notifications; }
    void SetNotifications(bool value);
};

}  // namespace Geartide::Data
