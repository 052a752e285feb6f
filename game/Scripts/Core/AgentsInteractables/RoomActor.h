#pragma once

#include <vector>

#include "Engine/Core/Ref.h"
#include "Scripts/Core/Jobs/BaseJobActor.h"
#include "World/SceneActor.h"

namespace Geartide {

// A room body's registrar: its job places and other actors join the world with it, one after
// another in the listed order, the jobs first.
class RoomActor : public Brannock::SceneActor {
    ENGINE_COMPONENT(RoomActor)

public:
    RoomActor() = default;
    RoomActor(const RoomActor& other) : IActor(other), SceneActor(other), _jobs(other._jobs), _actors(other._actors) {}

    const std::vector<Engine::Ref<BaseJobActor>>& Jobs() const { return _jobs; }
    const std::vector<Engine::Ref<Brannock::SceneActor>>& Actors() const { return _actors; }

    Engine::Task<void> OnInit(Brannock::IWorld& world) override;

    // Fields: _jobs (job places), _actors (scene actors).
    void ReadFields(const nlohmann::json& fields, Engine::TemplateReader& reader) override;
    void RemapReferences(const Engine::ReferenceMap& map) override;

private:
    std::vector<Engine::Ref<BaseJobActor>> _jobs;
    std::vector<Engine::Ref<Brannock::SceneActor>> _actors;
};

}  // namespace Geartide
