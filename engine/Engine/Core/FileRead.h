#pragma once

#include <cstddef>
#include <filesystem>
#include <limits>
#include <string>

namespace Engine {

// The whole content of a regular file (the reading half of AtomicFile, for the folders below
// Storage). Throws std::system_error naming the file, also when the file is longer than maxBytes
// (it is not read then).
std::string ReadWholeFile(const std::filesystem::path& path,
                          std::size_t maxBytes = std::numeric_limits<std::size_t>::max());

}  // namespace Engine
