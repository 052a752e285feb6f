#pragma once

#include "Scripts/Data/Codec/Members.h"

namespace Geartide::Data {

// The player's four switches, all on for a new player. Every member is always written.
struct SettingsData {
    bool Sound = true;
    bool Music = true;
    bool Vibration = true;
    bool Notifications = true;

    static constexpr auto SaveMembers() {
        using namespace Codec;
        return Members<SettingsData>(
            Member(1, &SettingsData::Sound, Required), Member(2, &SettingsData::Music, Required),
            Member(3, &SettingsData::Vibration, Required), Member(4, &SettingsData::Notifications, Required));
    }
};

}  // namespace Geartide::Data
