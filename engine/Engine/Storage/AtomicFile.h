#pragma once

#include <cstddef>
#include <filesystem>
#include <limits>
#include <string>
#include <string_view>

namespace Engine {

// Whole-file writes that a process killed at any moment leaves either old or new, never torn.
class AtomicFile {
public:
    // Writes the bytes to a temporary file of this write alone beside the target, closes it, then
    // renames it over the target. Nothing is flushed to the disk: a killed process leaves the old
    // or the new file, but a machine that loses power soon after may lose the write. Throws
    // std::system_error naming the file; the target is then left as it was.
    static void Write(const std::filesystem::path& path, std::string_view bytes);

    // Whether a file name is one of the temporary files Write makes (and removes, unless killed).
    static bool IsTemporaryName(std::string_view fileName);

    // The whole content of a regular file. Throws std::system_error naming the file; a file longer
    // than maxBytes is not read and throws FileTooLargeError (one of them, see Core/FileRead.h).
    static std::string ReadAll(const std::filesystem::path& path,
                               std::size_t maxBytes = std::numeric_limits<std::size_t>::max());

    // Renames the file (or folder) to "<name>.<tag>-<n>" beside it, n the lowest from 1 that is
    // free, never replacing anything; returns the new path. Throws std::system_error naming the file.
    static std::filesystem::path MoveAside(const std::filesystem::path& path, std::string_view tag);
};

}  // namespace Engine
