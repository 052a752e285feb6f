/*
 * Adds a room's listed jobs and actors to the world, awaiting each AddActor, so a slow one holds
 * back those after it and OnInit ends after the last.
 */
#include "Scripts/Core/AgentsInteractables/RoomActor.h"

#include "Engine/Scene/ReferenceMap.h"
#include "Engine/Scene/TemplateReader.h"
#include "World/IWorld.h"

namespace Geartide {

Engine::Task<void> RoomActor::OnInit(Brannock::IWorld& world) {
    co_await SceneActor::OnInit(world);
    // References that give null are skipped without stopping the rest.
    for (const auto& job : _jobs)
        if (BaseJobActor* j = job.Get()) co_await world.AddActor(j);
    for (const auto& actor : _actors)
        if (Brannock::SceneActor* a = actor.Get()) co_await world.AddActor(a);
}

void RoomActor::ReadFields(const nlohmann::json& fields, Engine::TemplateReader& reader) {
    SceneActor::ReadFields(fields, reader);
    reader.ReadRefs(fields, "_jobs", _jobs);
    reader.ReadRefs(fields, "_actors", _actors);
}

void RoomActor::RemapReferences(const Engine::ReferenceMap& map) {
    SceneActor::RemapReferences(map);
    map.Remap(_jobs, _actors);
}

}  // namespace Geartide
