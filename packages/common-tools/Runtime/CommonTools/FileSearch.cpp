#include "FileSearch.h"

#include <algorithm>
#include <deque>
#include <filesystem>
#include <system_error>
#include <vector>

#include "FileSystemExceptions.h"
#include "Paths.h"

namespace Vantor::Common::detail {

namespace fs = std::filesystem;

namespace {

bool IsBlank(std::string_view text) { return Paths::Trim(text).empty(); }

void CheckArguments(std::string_view location, std::string_view pattern) {
    if (IsBlank(location) || IsBlank(pattern)) {
        throw std::invalid_argument("Invalid arguments: location -> [" + std::string(location) + "], pattern -> [" +
                                    std::string(pattern) + "]");
    }
    std::error_code ec;
    if (!fs::is_directory(fs::path(Paths::Normalize(location)), ec)) {
        throw DirectoryNotFoundException("Directory [" + std::string(location) + "] doesn't exist");
    }
}

// The entries of one folder, names in byte order.
std::vector<fs::directory_entry> Entries(const fs::path& folder) {
    std::vector<fs::directory_entry> entries;
    for (const fs::directory_entry& entry : fs::directory_iterator(folder)) entries.push_back(entry);
    std::sort(entries.begin(), entries.end(),
              [](const fs::directory_entry& a, const fs::directory_entry& b) { return a.path().filename() < b.path().filename(); });
    return entries;
}

bool IsRealDirectory(const fs::directory_entry& entry) {
    return entry.is_directory() && !entry.is_symlink();
}

// The first entry of the kind whose name matches, walking the tree level by level.
std::optional<fs::path> Walk(SearchKind kind, const fs::path& root, std::string_view pattern) {
    std::deque<fs::path> folders{root};
    while (!folders.empty()) {
        const fs::path folder = folders.front();
        folders.pop_front();
        for (const fs::directory_entry& entry : Entries(folder)) {
            const bool isFolder = IsRealDirectory(entry);
            const bool wanted = kind == SearchKind::Directories ? isFolder : entry.is_regular_file();
            if (wanted && MatchesPattern(entry.path().filename().string(), pattern)) return entry.path();
            if (isFolder) folders.push_back(entry.path());
        }
    }
    return std::nullopt;
}

std::string Text(const fs::path& path) { return Paths::Normalize(path.string()); }

SearchResult Failure(std::optional<std::string> result, std::string message) {
    return SearchResult(std::move(result), false, std::move(message));
}

}  // namespace

bool MatchesPattern(std::string_view name, std::string_view pattern) {
    // Greedy match with one back-track point: the last "*" seen.
    std::size_t n = 0, p = 0, starP = std::string_view::npos, starN = 0;
    while (n < name.size()) {
        if (p < pattern.size() && (pattern[p] == '?' || pattern[p] == name[n])) {
            ++n;
            ++p;
        } else if (p < pattern.size() && pattern[p] == '*') {
            starP = p++;
            starN = n;
        } else if (starP != std::string_view::npos) {
            p = starP + 1;
            n = ++starN;
        } else {
            return false;
        }
    }
    while (p < pattern.size() && pattern[p] == '*') ++p;
    return p == pattern.size();
}

SearchResult Find(SearchKind kind, std::string_view location, std::string_view pattern) {
    CheckArguments(location, pattern);
    const fs::path root(Paths::Normalize(location));
    if (kind == SearchKind::Files) {
        if (auto found = Walk(kind, root, pattern)) return SearchResult(Text(*found));
        return Failure(std::nullopt, "File [" + std::string(pattern) + "] not found within at path [" +
                                         std::string(location) + "]");
    }
    try {
        // The folder that holds the match, not the match itself.
        if (auto found = Walk(kind, root, pattern)) return SearchResult(Text(found->parent_path()));
    } catch (const fs::filesystem_error& error) {
        if (error.code() == std::errc::permission_denied) return Failure(std::string(), "UnauthorizedAccessException");
        if (error.code() == std::errc::filename_too_long) return Failure(std::string(), "PathTooLongException");
        throw;
    }
    return Failure(std::string(), "Directory not found at [" + std::string(location) + "]");
}

SearchResult FindUpwards(SearchKind kind, std::string_view location, std::string_view pattern,
                         uint32_t searchUpwardsLevel) {
    CheckArguments(location, pattern);
    if (searchUpwardsLevel == 0) {
        throw ArgumentOutOfRangeException("searchUpwardsLevel", "Search upwards level must be greater than zero");
    }
    // The start as given, then the folders above it by its absolute path, so that a relative
    // start climbs past its first part too.
    std::optional<std::string> folder = Paths::Normalize(location);
    std::string absolute = Text(fs::absolute(fs::path(*folder)).lexically_normal());
    while (absolute.size() > 1 && absolute.back() == '/') absolute.pop_back();
    for (uint64_t searched = 0; folder && searched <= searchUpwardsLevel; ++searched) {
        SearchResult answer = Find(kind, *folder, pattern);
        if (answer.IsSuccess()) return answer;
        folder = Paths::GetDirectoryName(absolute);
        if (folder) absolute = *folder;
    }
    const std::string level = std::to_string(searchUpwardsLevel);
    if (kind == SearchKind::Files) {
        return Failure(std::string(), "File [" + std::string(pattern) + "] not found within at path [" +
                                          std::string(location) + "] with upwards depth of [" + level + "]");
    }
    return Failure(std::string(), "Directory not found at [" + std::string(location) + "] and within [" + level +
                                      "] steps upwards");
}

}  // namespace Vantor::Common::detail
