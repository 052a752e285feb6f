#pragma once

#include <fcntl.h>
#include <linux/capability.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <cstddef>
#include <filesystem>
#include <fstream>
#include <random>
#include <string>
#include <vector>

namespace TestSupport {

// While it lives, the calling thread obeys file modes even when it runs as root: the capabilities
// that override them are taken out of its effective set and put back at the end.
class ObeyFileModes {
public:
    ObeyFileModes() {
        if (::geteuid() != 0) return;
        _header.version = _LINUX_CAPABILITY_VERSION_3;
        if (::syscall(SYS_capget, &_header, _saved) != 0) return;
        __user_cap_data_struct lowered[2] = {_saved[0], _saved[1]};
        lowered[0].effective &= ~((1u << CAP_DAC_OVERRIDE) | (1u << CAP_DAC_READ_SEARCH));
        _active = ::syscall(SYS_capset, &_header, lowered) == 0;
    }
    ~ObeyFileModes() {
        if (_active) ::syscall(SYS_capset, &_header, _saved);
    }
    ObeyFileModes(const ObeyFileModes&) = delete;
    ObeyFileModes& operator=(const ObeyFileModes&) = delete;

private:
    __user_cap_header_struct _header{};
    __user_cap_data_struct _saved[2]{};
    bool _active = false;
};

inline bool CanOpenForReading(const std::filesystem::path& path) {
    int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd >= 0) ::close(fd);
    return fd >= 0;
}

// The files a user or an attacker leaves in a data file's place, made from a valid content.
// An unreadable case is the valid bytes with no read permission (read it under ObeyFileModes).
struct BadFileCase {
    std::string name;
    std::string bytes;
    bool unreadable = false;
    const char* keptTag = "bad";  // the tag of the name the file is kept under
};

inline std::vector<BadFileCase> BadFileCases(const std::string& valid) {
    std::mt19937 random(20260115);
    std::string noise(4096, '\0');
    for (auto& c : noise) c = static_cast<char>(random());
    return {
        {"random bytes", noise},
        {"truncated", valid.substr(0, valid.size() - 1)},
        {"zero-length", ""},
        {"100 MB", std::string(100u << 20, '\x08')},
        {"unreadable", valid, true, "unreadable"},
    };
}

inline void WriteBadFile(const std::filesystem::path& path, const BadFileCase& c) {
    std::ofstream(path, std::ios::binary | std::ios::trunc) << c.bytes;
    if (c.unreadable) std::filesystem::permissions(path, std::filesystem::perms::none);
}

}  // namespace TestSupport
