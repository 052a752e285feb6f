#pragma once

#include <unistd.h>

#include <filesystem>
#include <string>
#include <system_error>

namespace TestSupport {

// An empty folder of the test's own, removed with what is in it at the end, also when the test
// left it read-only.
class ScratchFolder {
public:
    explicit ScratchFolder(const std::string& prefix = "geartide-scratch") {
        static int counter = 0;
        path = std::filesystem::temp_directory_path() /
               (prefix + "-" + std::to_string(::getpid()) + "-" + std::to_string(counter++));
        std::filesystem::remove_all(path);
        std::filesystem::create_directories(path);
    }
    ~ScratchFolder() {
        std::error_code ec;
        std::filesystem::permissions(path, std::filesystem::perms::owner_all, ec);
        std::filesystem::remove_all(path, ec);
    }
    ScratchFolder(const ScratchFolder&) = delete;
    ScratchFolder& operator=(const ScratchFolder&) = delete;

    std::filesystem::path path;
};

}  // namespace TestSupport
