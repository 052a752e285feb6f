/*
 * Brings the location's own actors into the world and disposes the offer spawner it owns. OnInit
 * completes the base start first, then creates the spawner and adds it along with the listed
 * actors. The containers and points are plain references from the fields.
 */
#include "Scripts/Core/Location/LocationActor.h"

#include "Engine/Async/Tasks.h"
#include "Engine/Scene/ReferenceMap.h"
#include "Engine/Scene/TemplateReader.h"
#include "World/IWorld.h"

namespace Geartide {

Engine::Task<void> LocationActor::OnInit(Brannock::IWorld& world) {
    co_await SceneActor::OnInit(world);
    _offersSpawner = std::make_unique<Core::Offers::DynamicOffersSpawner>(_offers);
    // Gathered and awaited together, unlike a JobActor's detectors, so an actor's start cannot
    // count on an earlier one in the list being ready.
    std::vector<Engine::Task<void>> additions{world.AddActor(_offersSpawner.get())};
    for (const auto& actor : _actors)
        if (Brannock::SceneActor* a = actor.Get()) additions.push_back(world.AddActor(a));
    co_await Engine::Tasks::WhenAll(additions);
}

void LocationActor::Dispose() {
    // Null when OnInit never got as far as creating it. It is disposed but not destroyed, so
    // OffersSpawner still returns it afterwards.
    if (_offersSpawner) _offersSpawner->Dispose();
    SceneActor::Dispose();
}

void LocationActor::ReadFields(const nlohmann::json& fields, Engine::TemplateReader& reader) {
    SceneActor::ReadFields(fields, reader);
    reader.ReadRefs(fields, "_actors", _actors);
    reader.ReadRefs(fields, "_offers", _offers);
    reader.ReadRef(fields, "_clientsContainer", _clientsContainer);
    reader.ReadRef(fields, "_carsContainer", _carsContainer);
    reader.ReadRef(fields, "_spawnPoint", _spawnPoint);
    reader.ReadRef(fields, "_clientsSpawnPoint", _clientsSpawnPoint);
    reader.ReadRef(fields, "_clientsEntryPoint", _clientsEntryPoint);
    reader.ReadRef(fields, "_defaultClientPoint", _defaultClientPoint);
    reader.ReadRef(fields, "_visitorPoint", _visitorPoint);
}

void LocationActor::RemapReferences(const Engine::ReferenceMap& map) {
    SceneActor::RemapReferences(map);
    // Each reference read in ReadFields has to be listed here too, or a copy would keep pointing
    // at the original's object.
    map.Remap(_actors, _offers, _clientsContainer, _carsContainer, _spawnPoint, _clientsSpawnPoint,
              _clientsEntryPoint, _defaultClientPoint, _visitorPoint);
}

}  // namespace Geartide
