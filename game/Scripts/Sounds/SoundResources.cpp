/*
 * Loads the sound catalogue from JSON and answers lookups from id to clip. Instance() reads the
 * resource once per host, AutoInit() then indexes the entry list by id, and Get() consults that
 * index alone. Until AutoInit() has run, Get() therefore throws for every id, even one present in
 * SoundsList.
 */
#include "Scripts/Sounds/SoundResources.h"

#include <stdexcept>

#include <nlohmann/json.hpp>

#include "Engine/Core/Debug.h"
#include "Engine/Core/HostLocal.h"
#include "Engine/Host/Host.h"
#include "Engine/Scene/Resources.h"

namespace Brannock {
namespace {
// A function-local static, so the holder is built on first use and does not depend on the
// initialization order of other files.
Engine::HostLocal<std::shared_ptr<SoundResources>>& Held() {
    static Engine::HostLocal<std::shared_ptr<SoundResources>> held;
    return held;
}
}  // namespace

// Replaces both lists but leaves the id map alone; after a reload AutoInit() has to run again
// before Get() sees the new entries.
void SoundResources::FromJson(const nlohmann::json& json) {
    Groups.clear();
    SoundsList.clear();
    for (const auto& group : json.value("Groups", nlohmann::json::array()))
        Groups.push_back({group.value("Name", std::string())});
    for (const auto& entry : json.value("SoundsList", nlohmann::json::array())) {
        SoundClip clip;
        if (auto it = entry.find("Group"); it != entry.end()) clip.Group.Name = it->value("Name", std::string());
        if (auto it = entry.find("Clip"); it != entry.end() && it->is_string()) {
            clip.Clip = Engine::AudioClip::Load(it->get<std::string>());
            // A path that does not load is only logged: the entry stays in the list with an empty
            // clip, so its id is still known.
            if (!clip.Clip) Engine::Debug::LogError("[Sounds] no clip at " + it->get<std::string>());
        }
        // Unlike the other keys, Id is required: at() throws when it is absent.
        clip.Id = entry.at("Id").get<std::int32_t>();
        SoundsList.push_back(std::move(clip));
    }
}

SoundResources& SoundResources::Instance() {
    // A reference into the holder, so the assignments below are what later calls find.
    std::shared_ptr<SoundResources>& held = Held().Get();
    if (held) return *held;
    held = Engine::Resources::Read<SoundResources>(ResourceName);
    if (!held) {
        held = std::make_shared<SoundResources>();
        Engine::Debug::Log("Created new Sounds");
    }
    return *held;
}

void SoundResources::AutoInit() {
    SoundResources& catalogue = Instance();
    catalogue._soundByName.clear();
    for (const SoundClip& entry : catalogue.SoundsList) {
        if (catalogue._soundByName.contains(entry.Id)) {
            Engine::Debug::LogError("[Sounds] Звук " + (entry.Clip ? entry.Clip->Name() : std::string()) +
                                    "уже присутствует.");
            continue;
        }
        // The map holds a copy of the entry, so later edits to SoundsList do not reach it.
        catalogue._soundByName.emplace(entry.Id, entry);
    }
}

void SoundResources::Install(Engine::Host& host) { host.AddStartupHook(Engine::StartupPhase::AfterFirstScene, AutoInit); }

std::shared_ptr<Engine::AudioClip> SoundResources::Get(std::int32_t id) {
    const auto& map = Instance()._soundByName;
    auto it = map.find(id);
    if (it == map.end())
        throw std::out_of_range("The given key '" + std::to_string(id) + "' was not present in the dictionary.");
    return it->second.Clip;
}

}  // namespace Brannock
