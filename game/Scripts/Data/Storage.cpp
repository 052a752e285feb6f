/*
 * Resolves names relative to the host's data folder into full paths, and tests, removes and wipes
 * what lies there. The host is asked for the folder on each call, so a changed folder takes effect
 * at once. Saving goes through the kept path and loading through a fresh one, while shipped
 * records come from the host's content folder.
 */
#include "Scripts/Data/Storage.h"

#include <deque>
#include <system_error>

#include "Engine/Core/FileRead.h"
#include "Engine/Host/Host.h"
#include "Engine/Storage/PlayerPrefs.h"

namespace Geartide::Data {

std::filesystem::path Storage::DataPath() { return Engine::Host::Require().DataPath(); }

std::filesystem::path Storage::GetFullDataPath(const std::string& relative) { return DataPath() / relative; }

const std::filesystem::path& Storage::KeptFullDataPath(const std::string& relative) {
    struct Kept {
        std::string relative;
        std::string folder;
        std::filesystem::path full;
    };
    // By address: a deque keeps its entries in place as it grows.
    static thread_local std::deque<Kept> kept;
    const std::filesystem::path& folder = Engine::Host::Require().DataPath();
    for (Kept& entry : kept) {
        if (entry.relative != relative) continue;
        // Same name but another data folder: the entry is rewritten in place, so a reference
        // handed out earlier stays valid but now shows the new path.
        if (entry.folder != folder.native()) {
            entry.folder = folder.native();
            entry.full = folder / relative;
        }
        return entry.full;
    }
    kept.push_back({relative, folder.native(), folder / relative});
    return kept.back().full;
}

bool Storage::HasData(const std::string& relative) {
    std::error_code ec;
    // With the error code, a check that fails does not throw and counts as no data.
    return std::filesystem::exists(GetFullDataPath(relative), ec);
}

void Storage::RemoveFile(const std::string& relative) {
    auto path = GetFullDataPath(relative);
    std::error_code ec;
    if (std::filesystem::exists(path, ec)) std::filesystem::remove(path);
}

void Storage::DeleteAllData() {
    Engine::PlayerPrefs::DeleteAll();
    Engine::PlayerPrefs::Save();
    auto folder = DataPath();
    std::vector<std::filesystem::path> files;
    std::vector<std::filesystem::path> folders;
    // Paths are collected before anything is removed, because it is unspecified whether a
    // directory iterator notices entries deleted while it runs.
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        if (entry.is_directory()) {
            folders.push_back(entry.path());
        } else {
            files.push_back(entry.path());
        }
    }
    for (const auto& file : files) std::filesystem::remove(file);
    for (const auto& sub : folders) std::filesystem::remove_all(sub);
}

void Storage::LogLoadError(const std::string& message) {
    Engine::Debug::LogWarning("[Storage] Load error: " + message);
}

std::string Storage::ReadResourceBytes(const std::string& relative) {
    auto path = Engine::Host::Require().ContentPath() / "Resources" / (relative + ".bytes");
    return Engine::AtomicFile::ReadAll(path, Engine::MaxContentFileBytes);
}

}  // namespace Geartide::Data
