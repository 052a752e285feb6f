/*
 * Creates a fresh directory for each object, fills it on request and deletes it with the object.
 * Writes, listings and host options all work from the path the constructor builds. Options handed
 * out name a folder that is gone once the object is destroyed.
 */
#include "support/TempFolder.h"

#include <algorithm>
#include <atomic>
#include <fstream>
#include <stdexcept>

#include <unistd.h>

#include "Engine/Testing/TestHost.h"

namespace TestSupport {

TempFolder::TempFolder(std::string_view label) {
    static std::atomic<int> counter{0};
    // The process id separates test programs running side by side, the counter separates objects
    // within one: two made in a row with one label end in, say, -0 and -1.
    _path = std::filesystem::temp_directory_path() / ("geartide-" + std::string(label) + "-" +
                                                      std::to_string(::getpid()) + "-" + std::to_string(counter++));
    // Process ids get reused, so a leftover folder may already have this name.
    std::filesystem::remove_all(_path);
    std::filesystem::create_directories(_path);
}

TempFolder::~TempFolder() {
    namespace fs = std::filesystem;
    // Error codes instead of exceptions, since a throw from a destructor would end the program.
    std::error_code ec;
    // Tests leave folders read-only on purpose; take them back first, from the top down.
    const auto writable = [](const fs::path& p) {
        std::error_code ignored;
        fs::permissions(p, fs::perms::owner_all, fs::perm_options::add, ignored);
    };
    writable(_path);
    // The iterator enters a folder only on increment, after the body has made it accessible.
    for (auto it = fs::recursive_directory_iterator(_path, ec); !ec && it != fs::recursive_directory_iterator();
         it.increment(ec)) {
        if (it->is_directory(ec)) writable(it->path());
    }
    fs::remove_all(_path, ec);
}

void TempFolder::Write(const std::string& relative, std::string_view text) const {
    const auto file = _path / relative;
    std::filesystem::create_directories(file.parent_path());
    std::ofstream out(file, std::ios::binary);
    out << text;
    // Also catches a failed open, which leaves the stream in a failed state.
    if (!out) throw std::runtime_error("cannot write the test file " + file.string());
}

void TempFolder::WriteResource(const std::string& resource, std::string_view json) const {
    Write("Resources/" + resource + ".json", json);
}

std::vector<std::string> TempFolder::Files() const {
    std::vector<std::string> names;
    for (const auto& e : std::filesystem::directory_iterator(_path)) names.push_back(e.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}

Engine::HostOptions TempFolder::ContentOptions() const {
    auto options = Engine::TestHost::DefaultOptions();
    options.contentPath = _path;
    return options;
}

Engine::HostOptions TempFolder::DataOptions() const {
    auto options = Engine::TestHost::DefaultOptions();
    options.dataPath = _path;
    return options;
}

}  // namespace TestSupport
