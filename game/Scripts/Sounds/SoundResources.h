#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "Engine/Audio/AudioClip.h"

namespace Engine {
class Host;
}

namespace Brannock {

enum class SoundGroups { Ambience = 0, Gameplay = 1, Jingle = 2, Music = 3, UI = 4, VO = 5 };

struct SoundGroup {
    std::string Name;
};

// One catalogue entry; the clip may be missing.
struct SoundClip {
    SoundGroup Group;
    std::shared_ptr<Engine::AudioClip> Clip;
    std::int32_t Id = 0;
};

// The sound catalogue (built-in resource "Sounds"): sound ids to clips.
class SoundResources {
public:
    static constexpr const char* ResourceName = "Sounds";

    std::vector<SoundGroup> Groups;
    std::vector<SoundClip> SoundsList;

    // The catalogue of the running host, loaded on first use; a blank one ("Created new Sounds")
    // when there is none.
    static SoundResources& Instance();
    // Builds the id map; the first entry of an id wins.
    static void AutoInit();
    // Registers AutoInit as a hook after the first scene.
    static void Install(Engine::Host& host);
    // The clip of an id (empty for an entry without one). Throws std::out_of_range for an id the
    // map does not hold.
    static std::shared_ptr<Engine::AudioClip> Get(std::int32_t id);

    // {"Groups": [{"Name"}], "SoundsList": [{"Group": {"Name"}, "Clip": clip path or null, "Id"}]}
    void FromJson(const nlohmann::json& json);

private:
    std::map<std::int32_t, SoundClip> _soundByName;
};

}  // namespace Brannock
