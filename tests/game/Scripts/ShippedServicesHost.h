#pragma once

#include <utility>

#include "AssetManager/Progresses.h"
#include "Engine/Testing/TestHost.h"
#include "Scripts/GameTypes.h"
#include "Scripts/Services/Services.h"
#include "support/TypeRegistration.h"

namespace TestSupport {

// A booted host with the game's whole registration chain, so every service the shipped services
// config names is known, as the host's set-up has it.
struct ShippedServicesHost : Engine::TestHost {
    explicit ShippedServicesHost(Engine::HostOptions options = DefaultOptions()) : TestHost(std::move(options)) {
        RegisterTypes(&Geartide::RegisterTypes);
        BootEmpty();
    }

    // Starts the shipped services and waits for them; a failed start throws.
    void StartServices() {
        Brannock::Progresses progresses;
        auto init = Geartide::Tools::Services::Init(progresses);
        RunUntil([&] { return init.IsCompleted(); }, 60);
        init.Result();
    }
};

}  // namespace TestSupport
