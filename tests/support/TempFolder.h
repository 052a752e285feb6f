#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "Engine/Host/Host.h"

namespace TestSupport {

// A folder of a test's own under the system's temporary folder, removed with the object: a content
// folder (templates, scenes, Resources/ config assets) or a data folder kept across hosts.
class TempFolder {
public:
    // The label shows in the folder's name, to tell whose a leftover folder was.
    explicit TempFolder(std::string_view label = "test");
    ~TempFolder();
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    const std::filesystem::path& Path() const { return _path; }

    // Writes a file at a path relative to the folder, making the folders on the way.
    void Write(const std::string& relative, std::string_view text) const;
    // Writes the config asset Resources/<resource>.json.
    void WriteResource(const std::string& resource, std::string_view json) const;
    // The names of the files and folders at the top of the folder, sorted.
    std::vector<std::string> Files() const;

    // Test host options with this folder as the content folder, or as the data folder.
    Engine::HostOptions ContentOptions() const;
    Engine::HostOptions DataOptions() const;

private:
    std::filesystem::path _path;
};

}  // namespace TestSupport
