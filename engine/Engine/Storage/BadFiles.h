#pragma once

#include <cstddef>
#include <filesystem>
#include <functional>
#include <string>
#include <string_view>

namespace Engine {

// Files of the data folder that did not load. Their bytes are kept for a person to look at: the
// file is moved aside before anything can be saved in its place, and when it cannot be moved, no
// write through CheckReplaceable replaces it for the rest of the host's run. Main thread.
class BadFiles {
public:
    // Reads the file (at most maxBytes) and hands its bytes to parse. When reading or parse throws,
    // calls warn with the error's message and then Keep with the tag "unreadable" (the file could
    // not be read) or "bad"; gives whether the file loaded.
    static bool LoadOrKeep(const std::filesystem::path& file, std::size_t maxBytes,
                           const std::function<void(std::string_view bytes)>& parse,
                           const std::function<void(const std::string& message)>& warn, std::string_view logPrefix);

    // Moves the file aside as "<name>.<tag>-<n>" (see AtomicFile::MoveAside) and logs a warning
    // naming where it went, or, when that fails, holds the file and logs an error saying why.
    // The log lines start with logPrefix.
    static void Keep(const std::filesystem::path& file, std::string_view tag, std::string_view logPrefix);

    // Throws std::runtime_error naming the file and the reason when the file is held and still
    // there; a held file that is gone is released.
    static void CheckReplaceable(const std::filesystem::path& file);
};

}  // namespace Engine
