/*
 * Loads data files through a caller's parser and keeps the bytes of those that fail. LoadOrKeep
 * passes a failed file to Keep, which renames it aside or, if the rename fails, records the path
 * and reason in a map held per host. CheckReplaceable reads that map, so a writer has to call it
 * before replacing a file.
 */
#include "Engine/Storage/BadFiles.h"

#include <map>
#include <stdexcept>
#include <system_error>

#include "Engine/Core/Debug.h"
#include "Engine/Core/HostLocal.h"
#include "Engine/Storage/AtomicFile.h"

namespace Engine {
namespace {
struct Held {
    std::map<std::filesystem::path, std::string> reasons;  // file -> why it could not be moved aside
};

Held& TheHeld() {
    static HostLocal<Held> held;
    return held.Get();
}

// A held file that loaded after all.
void Release(const std::filesystem::path& file) { TheHeld().reasons.erase(file); }
}  // namespace

bool BadFiles::LoadOrKeep(const std::filesystem::path& file, std::size_t maxBytes,
                          const std::function<void(std::string_view bytes)>& parse,
                          const std::function<void(const std::string& message)>& warn, std::string_view logPrefix) {
    const char* tag = "bad";
    try {
        std::string bytes;
        try {
            bytes = AtomicFile::ReadAll(file, maxBytes);
        } catch (const std::system_error& e) {
            // A file over maxBytes keeps the tag "bad", since its size was the reason for refusing
            // it; other read errors, such as a denied permission, change the tag to "unreadable".
            if (e.code() != std::errc::file_too_large) tag = "unreadable";
            throw;
        }
        parse(bytes);
        Release(file);
        return true;
    } catch (const std::exception& e) {
        warn(e.what());
        Keep(file, tag, logPrefix);
        return false;
    }
}

void BadFiles::Keep(const std::filesystem::path& file, std::string_view tag, std::string_view logPrefix) {
    try {
        auto aside = AtomicFile::MoveAside(file, tag);
        // An earlier failed move may have left an entry for this path. The name is free now, so
        // saves may go ahead.
        TheHeld().reasons.erase(file);
        Debug::LogWarning(std::string(logPrefix) + " Kept the file that did not load as " + aside.string() + ".");
    } catch (const std::system_error& e) {
        TheHeld().reasons[file] = e.what();
        Debug::LogError(std::string(logPrefix) + " " + e.what() + "; it will not be saved over while the game runs.");
    }
}

void BadFiles::CheckReplaceable(const std::filesystem::path& file) {
    auto& reasons = TheHeld().reasons;
    if (reasons.empty()) return;
    auto it = reasons.find(file);
    if (it == reasons.end()) return;
    std::error_code ec;
    // symlink_status does not follow links, so a link whose target is gone still counts as present
    // and stays held.
    if (!std::filesystem::exists(std::filesystem::symlink_status(file, ec))) {
        reasons.erase(it);
        return;
    }
    throw std::runtime_error("Not saving over " + file.string() + ": it did not load and could not be moved aside (" +
                             it->second + ").");
}

}  // namespace Engine
