#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "FileSearch.h"

namespace Vantor::Common {

// File searches and whole-file writes on normalised paths. The searches answer "not found" as a
// failed result and throw only for bad arguments: std::invalid_argument for a blank location or
// pattern, DirectoryNotFoundException for a location that is no folder, ArgumentOutOfRangeException
// for an upward level of 0. Patterns take "*" and "?"; nothing is logged.
class Files {
public:
    Files() = delete;

    // The first file matching the pattern in the location or any folder below it (level by level,
    // names in byte order).
    static SearchResult Find(std::string_view location, std::string_view pattern);
    // As Find, at the location and then in each of up to searchUpwardsLevel folders above it.
    static SearchResult Find(std::string_view location, std::string_view pattern, uint32_t searchUpwardsLevel);
    // Find under the running game's own data folder (its content), or its "Plugins" folder.
    static SearchResult FindInAssets(std::string_view fileName);
    static SearchResult FindInPlugins(std::string_view fileName);

    // Writes the text to the normalised path in place of any file there; the folder must exist.
    // A failed write leaves the old file (std::system_error naming it).
    static void WriteAllText(std::string_view path, std::string_view text);
    // Makes the path's folder first. A path with no folder part: InvalidOperationException; one
    // with no file name (it ends in a slash): std::invalid_argument, after the folder was made.
    static void ReplaceAllText(std::string_view path, std::string_view text);
    static void ReplaceAllText(std::string_view directoryPath, std::string_view filename, std::string_view text);
};

}  // namespace Vantor::Common
