#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace Engine {

// Where font files are looked for: the system font folders unless a run sets its own.
class FontFiles {
public:
    FontFiles() = delete;

    static std::vector<std::filesystem::path> DefaultSearchPaths();
    // For this run; an empty list restores the defaults.
    static void SetSearchPaths(std::vector<std::filesystem::path> paths);
    static const std::vector<std::filesystem::path>& SearchPaths();

    // The first file of that name under any search path (sub-folders included); empty when none.
    static std::filesystem::path Find(const std::string& fileName);
    // "Font 'Name' (file.ttf) not found in /usr/share/fonts, ..." for errors.
    static std::string NotFoundMessage(const std::string& fontName, const std::vector<std::string>& files);
};

}  // namespace Engine
