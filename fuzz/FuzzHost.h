#pragma once

#include "Engine/Core/Debug.h"
#include "Engine/Testing/TestHost.h"

// The one host a fuzz target's inputs run under: booted on first use, kept for the whole run,
// logging only exceptions so that refused inputs do not flood the output.
inline Engine::TestHost& FuzzHost() {
    static Engine::TestHost* host = [] {
        auto* made = new Engine::TestHost();
        made->BootEmpty();
        Engine::Debug::SetMinimumLevel(Engine::LogType::Exception);
        return made;
    }();
    return *host;
}
