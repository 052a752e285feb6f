#pragma once

#include <memory>

#include "Engine/Audio/AudioClip.h"
#include "Scripts/Generated/SoundsNames.h"
#include "Scripts/Sounds/SoundResources.h"

namespace Brannock {

// Each sound id's clip under its name, by group: Sounds::Music::Music_MainTheme(). An id the
// catalogue does not hold fails as SoundResources::Get does.
struct Sounds {
#define GEARTIDE_SOUND_ACCESSOR(name, id) \
    static std::shared_ptr<Engine::AudioClip> name() { return SoundResources::Get(SoundsNames::name); }
#define GEARTIDE_SOUND_GROUP_STRUCT(group, GROUP) \
    struct group {                                 \
        GEARTIDE_SOUNDS_##GROUP(GEARTIDE_SOUND_ACCESSOR) \
    };
    GEARTIDE_SOUND_GROUPS(GEARTIDE_SOUND_GROUP_STRUCT)
#undef GEARTIDE_SOUND_GROUP_STRUCT
#undef GEARTIDE_SOUND_ACCESSOR
};

}  // namespace Brannock
