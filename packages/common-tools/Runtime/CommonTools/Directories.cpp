#include "Directories.h"

#include <algorithm>
#include <filesystem>
#include <stdexcept>
#include <string>

#include "FileSystemExceptions.h"
#include "Paths.h"

namespace Vantor::Common {

namespace fs = std::filesystem;

namespace {

void CopyTree(const fs::path& source, const fs::path& target) {
    std::error_code ec;
    if (fs::is_directory(target, ec)) fs::remove(target);  // only an empty folder goes
    fs::create_directories(target);
    for (const fs::directory_entry& entry : fs::directory_iterator(source)) {
        if (entry.is_directory()) continue;
        fs::copy_file(entry.path(), target / entry.path().filename(), fs::copy_options::overwrite_existing);
    }
    for (const fs::directory_entry& entry : fs::directory_iterator(source)) {
        if (entry.is_directory()) CopyTree(entry.path(), target / entry.path().filename());
    }
}

fs::path Resolved(const fs::path& path) {
    fs::path resolved = fs::weakly_canonical(path);
    if (!resolved.has_filename() && resolved != resolved.root_path()) resolved = resolved.parent_path();
    return resolved;
}

// Whether path is folder or lies below it.
bool IsInside(const fs::path& path, const fs::path& folder) {
    const fs::path p = Resolved(path);
    const fs::path f = Resolved(folder);
    return std::mismatch(f.begin(), f.end(), p.begin(), p.end()).first == f.end();
}

}  // namespace

SearchResult Directories::Find(std::string_view location, std::string_view pattern) {
    return detail::Find(detail::SearchKind::Directories, location, pattern);
}

SearchResult Directories::Find(std::string_view location, std::string_view pattern, uint32_t searchUpwardsLevel) {
    return detail::FindUpwards(detail::SearchKind::Directories, location, pattern, searchUpwardsLevel);
}

void Directories::Copy(std::string_view source, std::string_view target) {
    const fs::path from(Paths::Normalize(source));
    const fs::path to(Paths::Normalize(target));
    std::error_code ec;
    if (!fs::is_directory(from, ec)) {
        throw DirectoryNotFoundException("Directory [" + std::string(source) + "] doesn't exist");
    }
    if (IsInside(to, from)) {
        throw std::invalid_argument("Directory [" + std::string(target) + "] lies inside the copied directory [" +
                                    std::string(source) + "]");
    }
    CopyTree(from, to);
}

void Directories::Delete(std::string_view path, bool recursive) {
    const fs::path folder(Paths::Normalize(path));
    std::error_code ec;
    if (!fs::is_directory(folder, ec)) return;
    if (recursive) {
        fs::remove_all(folder);
    } else {
        fs::remove(folder);
    }
}

void Directories::Create(std::string_view path) { fs::create_directories(fs::path(Paths::Normalize(path))); }

}  // namespace Vantor::Common
