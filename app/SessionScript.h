#pragma once

#include <filesystem>
#include <iosfwd>
#include <optional>
#include <string>
#include <vector>

#include "Engine/Input/InputScript.h"

namespace Geartide::App {

// An input script of the host, cut at its reopen steps:
//   600 app reopen 57600     at 600 s of this opening's game time the app closes (the game's quit
//                            steps run) and opens again on the same data folder 57600 s of wall
//                            clock later; the steps after it count their seconds from that start-up
// Each opening's steps are an engine input script of their own (InputScript), read with their
// line numbers in the file.
struct SessionScript {
    struct Opening {
        Engine::InputScript steps;
        // The game time of this opening at which the app closes to open again; none in the last.
        std::optional<double> closesAt;
        // Wall-clock seconds until it opens again.
        double awaySeconds = 0;
    };
    std::vector<Opening> openings;

    // The time away of all reopen steps together is at most this (the run clock must stay inside
    // the dates it can hold).
    static constexpr double MaxAwaySeconds = 1e9;

    // Throws std::runtime_error "<source>:<line>: <what is wrong>".
    static SessionScript Parse(const std::string& text, const std::string& source);
    // Throws std::runtime_error when the file is missing, a folder, unreadable, too large or not a
    // valid script.
    static SessionScript Load(const std::filesystem::path& file);
};

}  // namespace Geartide::App
