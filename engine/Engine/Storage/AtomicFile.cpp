#include "Engine/Storage/AtomicFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <system_error>
#include <utility>

namespace Engine {
namespace {
[[noreturn]] void Fail(int error, const std::string& what, const std::filesystem::path& path) {
    throw std::system_error(error, std::generic_category(), what + " " + path.string());
}

class FileDescriptor {
public:
    explicit FileDescriptor(int fd) : _fd(fd) {}
    FileDescriptor(const FileDescriptor&) = delete;
    FileDescriptor& operator=(const FileDescriptor&) = delete;
    ~FileDescriptor() {
        if (_fd >= 0) ::close(_fd);
    }
    int Get() const { return _fd; }
    int Release() { return std::exchange(_fd, -1); }

private:
    int _fd;
};
}  // namespace

std::filesystem::path AtomicFile::TemporaryPath(const std::filesystem::path& path) {
    auto temporary = path;
    temporary += ".tmp";
    return temporary;
}

void AtomicFile::Write(const std::filesystem::path& path, std::string_view bytes) {
    auto temporary = TemporaryPath(path);
    FileDescriptor fd(::open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644));
    if (fd.Get() < 0) Fail(errno, "Could not create", temporary);

    auto failAndRemove = [&](int error, const std::string& what) {
        ::close(fd.Release());
        ::unlink(temporary.c_str());
        Fail(error, what, path);
    };

    const char* data = bytes.data();
    std::size_t left = bytes.size();
    while (left > 0) {
        ssize_t written = ::write(fd.Get(), data, left);
        if (written < 0) {
            if (errno == EINTR) continue;
            failAndRemove(errno, "Could not write");
        }
        data += written;
        left -= static_cast<std::size_t>(written);
    }
    // No fsync: the rename alone means a killed process leaves the old or the new file, and the
    // wallet saves on every change, where a flush to the disk would stall the frame for a millisecond.
    if (::close(fd.Release()) != 0) {
        int error = errno;
        ::unlink(temporary.c_str());
        Fail(error, "Could not close", path);
    }
    if (::rename(temporary.c_str(), path.c_str()) != 0) {
        int error = errno;
        ::unlink(temporary.c_str());
        Fail(error, "Could not replace", path);
    }
}

std::string AtomicFile::ReadAll(const std::filesystem::path& path) {
    FileDescriptor fd(::open(path.c_str(), O_RDONLY | O_CLOEXEC));
    if (fd.Get() < 0) Fail(errno, "Could not open", path);
    struct stat info {};
    if (::fstat(fd.Get(), &info) != 0) Fail(errno, "Could not read", path);
    if (!S_ISREG(info.st_mode)) Fail(S_ISDIR(info.st_mode) ? EISDIR : EINVAL, "Could not read", path);
    std::string content;
    char buffer[8192];
    for (;;) {
        ssize_t n = ::read(fd.Get(), buffer, sizeof buffer);
        if (n < 0) {
            if (errno == EINTR) continue;
            Fail(errno, "Could not read", path);
        }
        if (n == 0) break;
        content.append(buffer, static_cast<std::size_t>(n));
    }
    return content;
}

}  // namespace Engine
