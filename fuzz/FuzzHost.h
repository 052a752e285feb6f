#pragma once

#include <cstddef>
#include <cstdint>
#include <exception>
#include <optional>
#include <string_view>

#include <nlohmann/json.hpp>

#include "Engine/Core/Debug.h"
#include "Engine/Core/JsonText.h"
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

// The input as JSON, parsed the way content is (depth-limited); nothing when it is not JSON.
inline std::optional<nlohmann::json> FuzzJson(const uint8_t* data, size_t size) {
    try {
        return Engine::ParseJson(std::string_view(reinterpret_cast<const char*>(data), size), "fuzz.json");
    } catch (const std::exception&) {
        return std::nullopt;
    }
}

// Runs a reader on the tree; a refusal is an exception of its own, anything else is a find.
template <class Read>
void TryRead(Read&& read) {
    try {
        read();
    } catch (const std::exception&) {
    }
}
