#pragma once

#include <sys/inotify.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>

namespace TestSupport {

// Counts the opens of one file as the kernel sees them (inotify): what a reader did, whatever it
// logs. The file must exist when the count starts; a rename over it is a new file, not watched.
class FileOpens {
public:
    explicit FileOpens(const std::filesystem::path& file) {
        _fd = ::inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
        if (_fd >= 0) _watch = ::inotify_add_watch(_fd, file.c_str(), IN_OPEN);
    }
    ~FileOpens() {
        if (_fd >= 0) ::close(_fd);
    }
    FileOpens(const FileOpens&) = delete;
    FileOpens& operator=(const FileOpens&) = delete;

    bool Watching() const { return _fd >= 0 && _watch >= 0; }

    // Opens since the count started.
    int Count() {
        alignas(inotify_event) char buffer[4096];
        for (;;) {
            const ssize_t n = ::read(_fd, buffer, sizeof buffer);
            if (n <= 0) break;
            for (ssize_t at = 0; at < n;) {
                const auto* event = reinterpret_cast<const inotify_event*>(buffer + at);
                if (event->mask & IN_OPEN) ++_count;
                at += static_cast<ssize_t>(sizeof(inotify_event) + event->len);
            }
        }
        return _count;
    }

private:
    int _fd = -1;
    int _watch = -1;
    int _count = 0;
};

}  // namespace TestSupport
