/*
 * Forwards file searches to the shared search code with the kind fixed to files, and writes whole
 * text files on normalised paths. The two-argument ReplaceAllText prepares the folder and then
 * hands over to WriteAllText; the three-argument one only joins its path and calls the other.
 */
#include "Files.h"

#include <filesystem>
#include <stdexcept>

#include "Engine/Core/Run.h"
#include "Engine/Storage/AtomicFile.h"
#include "FileSystemExceptions.h"
#include "Paths.h"

namespace Vantor::Common {

SearchResult Files::Find(std::string_view location, std::string_view pattern) {
    return detail::Find(detail::SearchKind::Files, location, pattern);
}

SearchResult Files::Find(std::string_view location, std::string_view pattern, uint32_t searchUpwardsLevel) {
    return detail::FindUpwards(detail::SearchKind::Files, location, pattern, searchUpwardsLevel);
}

// The name is passed on as a pattern, so a "*" or "?" in it acts as a wildcard.
SearchResult Files::FindInAssets(std::string_view fileName) {
    return Find(Engine::IRun::Require().ContentPath().string(), fileName);
}

SearchResult Files::FindInPlugins(std::string_view fileName) {
    return Find(Paths::Combine(Engine::IRun::Require().ContentPath().string(), "Plugins"), fileName);
}

void Files::WriteAllText(std::string_view path, std::string_view text) {
    Engine::AtomicFile::Write(std::filesystem::path(Paths::Normalize(path)), text);
}

void Files::ReplaceAllText(std::string_view path, std::string_view text) {
    const std::optional<std::string> folder = Paths::GetDirectoryName(path);
    if (!folder) throw InvalidOperationException();
    // WriteAllText needs the folder to exist; folders already there are no error.
    std::filesystem::create_directories(std::filesystem::path(*folder));
    if (Paths::GetFileName(path).empty()) {
        throw std::invalid_argument("File name is null or empty. Path: " + std::string(path));
    }
    WriteAllText(path, text);
}

void Files::ReplaceAllText(std::string_view directoryPath, std::string_view filename, std::string_view text) {
    ReplaceAllText(Paths::Combine(directoryPath, filename), text);
}

}  // namespace Vantor::Common
