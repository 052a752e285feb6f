/*
 * Applies the player's switches: each setter compares first, then stores, saves and, where the
 * switch has an event, raises it.
 */
#include "Scripts/Data/SettingsDataManager.h"

namespace Geartide::Data {

void SettingsDataManager::SetSound(bool value) {
    if (Data().Sound == value) return;
    Data().Sound = value;
    Save();
    // Raised last, so a handler that writes the same value back stops at the comparison.
    SoundChanged.Raise(value);
}

void SettingsDataManager::SetMusic(bool value) {
    if (Data().Music == value) return;
    Data().Music = value;
    Save();
    MusicChanged.Raise(value);
}

void SettingsDataManager::SetVibration(bool value) {
    if (Data().Vibration == value) return;
    Data().Vibration = value;
    Save();
}

void SettingsDataManager::SetNotifications(bool value) {
    if (Data().Notifications == value) return;
    Data().Notifications = value;
    Save();
    NotificationChanged.Raise(value);
}

}  // namespace Geartide::Data
