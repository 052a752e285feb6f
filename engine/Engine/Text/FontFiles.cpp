/*
 * Finds font files by name under a list of root folders that can be replaced for a run. The search
 * and the error text read the same list, so a message names the folders that were really searched.
 */
#include "Engine/Text/FontFiles.h"

#include <cstdlib>
#include <system_error>

#include "Engine/Core/HostLocal.h"

namespace Engine {

namespace {
// Starts with the default folders, so a search works before any paths are set.
struct SearchState {
    std::vector<std::filesystem::path> paths = FontFiles::DefaultSearchPaths();
};
HostLocal<SearchState> s_search;
}  // namespace

std::vector<std::filesystem::path> FontFiles::DefaultSearchPaths() {
    std::vector<std::filesystem::path> paths{"/usr/share/fonts", "/usr/local/share/fonts"};
    // An unset or empty HOME adds no user folders.
    if (const char* home = std::getenv("HOME"); home && *home) {
        paths.emplace_back(std::filesystem::path(home) / ".local/share/fonts");
        paths.emplace_back(std::filesystem::path(home) / ".fonts");
    }
    return paths;
}

void FontFiles::SetSearchPaths(std::vector<std::filesystem::path> paths) {
    s_search.Get().paths = paths.empty() ? DefaultSearchPaths() : std::move(paths);
}

const std::vector<std::filesystem::path>& FontFiles::SearchPaths() { return s_search.Get().paths; }

std::filesystem::path FontFiles::Find(const std::string& fileName) {
    namespace fs = std::filesystem;
    for (const auto& root : SearchPaths()) {
        std::error_code ec;
        // The error code overloads don't throw: a root that is missing or unreadable is passed
        // over and the next one tried.
        if (!fs::is_directory(root, ec)) continue;
        // A file directly in the root wins over one of the same name in a sub-folder.
        if (fs::is_regular_file(root / fileName, ec)) return root / fileName;
        for (fs::recursive_directory_iterator it(root, fs::directory_options::skip_permission_denied, ec), end;
             !ec && it != end; it.increment(ec)) {
            if (it->path().filename() == fileName && it->is_regular_file(ec)) return it->path();
        }
    }
    return {};
}

std::string FontFiles::NotFoundMessage(const std::string& fontName, const std::vector<std::string>& files) {
    std::string message = "Font '" + fontName + "' (";
    // The separator goes before every entry but the first, giving "a.ttf, b.ttf".
    for (std::size_t i = 0; i < files.size(); ++i) message += (i ? ", " : "") + files[i];
    message += ") not found in ";
    const auto& paths = SearchPaths();
    for (std::size_t i = 0; i < paths.size(); ++i) message += (i ? ", " : "") + paths[i].string();
    return message;
}

}  // namespace Engine
