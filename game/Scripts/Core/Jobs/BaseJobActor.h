#pragma once

#include <cstdint>

#include "Scripts/Core/Jobs/JobActor.h"
#include "Scripts/Sounds/Audio.h"

namespace Geartide {

// A place of work with a looping sound while somebody works there and a stopped flag that the job
// system answers on the next frame by finishing its workers and clearing it.
class BaseJobActor : public JobActor {
public:
    bool IsStopped = false;

    std::int32_t ActionSoundName() const { return _actionSoundName; }
    void SetActionSoundName(std::int32_t id) { _actionSoundName = id; }
    // The place's sound while its play lasts; null after.
    Brannock::Audio* Sound() const { return _sound.Get(); }

    // Whether working here is a repair: the player's repair animation plays while he works here.
    virtual bool IsRepair() const { return false; }

    // Starts the place's sound looping, unless one plays or the place has none (id 0).
    virtual void StartSound();
    virtual void StopSound();

    void OnInteractionStopped() override;
    void Clear() override;
    void Dispose() override;

    // Fields: those of JobActor, actionSoundName (a sound id).
    void ReadFields(const nlohmann::json& fields, Engine::TemplateReader& reader) override;

protected:
    BaseJobActor() = default;
    BaseJobActor(const BaseJobActor& other) : JobActor(other), _actionSoundName(other._actionSoundName) {}

private:
    std::int32_t _actionSoundName = 0;
    Brannock::AudioHandle _sound;
};

}  // namespace Geartide
