#pragma once

#include <cstdint>
#include <string_view>

#include "FileSearch.h"

namespace Vantor::Common {

// Folder searches, copies, deletes and creation on normalised paths. The searches throw for bad
// arguments as Files::Find does; a walk refused for lack of access answers the failure
// "UnauthorizedAccessException", a path too long "PathTooLongException". Nothing is logged.
class Directories {
public:
    Directories() = delete;

    // The folder that holds the first folder matching the pattern anywhere below the location.
    static SearchResult Find(std::string_view location, std::string_view pattern);
    // As Find, at the location and then in each of up to searchUpwardsLevel folders above it.
    static SearchResult Find(std::string_view location, std::string_view pattern, uint32_t searchUpwardsLevel);

    // Copies the tree of source into target, files overwritten. An existing target must be empty
    // (it is replaced; a non-empty one fails with std::filesystem::filesystem_error before anything
    // is copied). A source that is no folder: DirectoryNotFoundException; a target inside the
    // source (which would copy itself without end): std::invalid_argument.
    static void Copy(std::string_view source, std::string_view target);
    // Deletes the folder if it is there (with everything in it when recursive); a non-empty one
    // without recursive fails with std::filesystem::filesystem_error.
    static void Delete(std::string_view path, bool recursive);
    // Makes the folder and its missing parents unless it is there.
    static void Create(std::string_view path);
};

}  // namespace Vantor::Common
