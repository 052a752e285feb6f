#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace Engine {

// Whole-file writes that a process killed at any moment leaves either old or new, never torn.
class AtomicFile {
public:
    // Writes the bytes to a temporary file beside the target, flushes it to the disk, then
    // renames it over the target. Throws std::system_error naming the file; the target is then
    // left as it was.
    static void Write(const std::filesystem::path& path, std::string_view bytes);

    // The temporary file Write uses for a target.
    static std::filesystem::path TemporaryPath(const std::filesystem::path& path);

    // The whole content of a file. Throws std::system_error naming the file.
    static std::string ReadAll(const std::filesystem::path& path);
};

}  // namespace Engine
