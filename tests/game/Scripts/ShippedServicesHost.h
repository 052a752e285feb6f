#pragma once

#include <utility>

#include "AssetManager/Progresses.h"
#include "Engine/RemoteContent/ContentSystem.h"
#include "Engine/Scene/SceneObject.h"
#include "Engine/Testing/TestHost.h"
#include "FxManager/FxManager.h"
#include "Scripts/GameTypes.h"
#include "Scripts/Pool/GamePools.h"
#include "Scripts/Sounds/SoundResources.h"
#include "Scripts/Services/Services.h"
#include "World/EngineEventsListener.h"
#include "support/TypeRegistration.h"

namespace TestSupport {

// A booted host with the game's whole registration chain, so every service the shipped services
// config names is known, as the host's set-up has it; with the station's start-up hooks (the
// engine-events listener that ticks worlds, the game's pools, the sound catalogue, the effect
// registry) when asked.
struct ShippedServicesHost : Engine::TestHost {
    explicit ShippedServicesHost(Engine::HostOptions options = DefaultOptions(), bool stationHooks = false)
        : TestHost(std::move(options)) {
        RegisterTypes(&Geartide::RegisterTypes);
        if (stationHooks) {
            Geartide::GamePools::Install(*this);
            Brannock::SoundResources::Install(*this);
            FxManager::Install(*this);
            Brannock::EngineEventsListener::Install(*this);
        }
        BootEmpty();
    }

    // Starts the shipped services and waits for them; a failed start throws.
    void StartServices() {
        Brannock::Progresses progresses;
        auto init = Geartide::Tools::Services::Init(progresses);
        RunUntil([&] { return init.IsCompleted(); }, 60);
        init.Result();
    }

    // A new copy of the shipped location template; null when it cannot be made.
    Engine::SceneObject* InstantiateLocation() {
        auto handle = Engine::RemoteContent::ContentSystem::InstantiateAsync(std::string("Core/Location/Location 1"));
        RunFrames(1);
        return handle.Result() ? handle.Result().Get() : nullptr;
    }
};

}  // namespace TestSupport
