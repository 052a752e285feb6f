#pragma once

#include <cstddef>
#include <filesystem>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "Engine/Core/FileRead.h"

namespace Engine {

// The deepest nesting of arrays and objects accepted in JSON read from outside the program (content
// files, downloaded bundles). Readers of these trees walk them recursively; refusing deeper text
// before it becomes a tree bounds their stack.
inline constexpr int MaxJsonDepth = 256;

// Parses JSON text from outside. Throws std::runtime_error naming fileName when the text is not valid
// JSON or nests deeper than MaxJsonDepth.
nlohmann::json ParseJson(std::string_view text, const std::string& fileName);

// Reads the whole file and parses it; throws std::runtime_error naming it (by fileName, or its path
// when that is empty) when it cannot be read as well. A file longer than maxBytes is refused before
// it is read, the message giving both sizes.
nlohmann::json ReadJsonFile(const std::filesystem::path& file, const std::string& fileName = {},
                            std::size_t maxBytes = MaxContentFileBytes);

}  // namespace Engine
