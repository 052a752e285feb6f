#include "Engine/Storage/AtomicFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <charconv>
#include <cerrno>
#include <cstdio>
#include <system_error>
#include <utility>

#include "Engine/Core/FileRead.h"

namespace Engine {
namespace {
constexpr std::string_view TemporaryMark = ".tmp-";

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

// Unique per process and write, so that two writers of one target never share a temporary file.
// Written into a buffer of the thread's, kept between writes: a save each second (the play time)
// makes no new strings.
const std::string& NewTemporaryPath(const std::filesystem::path& path) {
    static std::atomic<unsigned long> counter{0};
    static thread_local std::string temporary;
    char number[24];
    temporary.assign(path.native());
    temporary.append(TemporaryMark);
    temporary.append(number, std::to_chars(number, number + sizeof number, static_cast<long>(::getpid())).ptr);
    temporary.push_back('-');
    temporary.append(number, std::to_chars(number, number + sizeof number, counter++).ptr);
    return temporary;
}

// A rename that fails with EEXIST instead of replacing the target.
int RenameNoReplace(const char* from, const char* to) {
    if (::renameat2(AT_FDCWD, from, AT_FDCWD, to, RENAME_NOREPLACE) == 0) return 0;
    if (errno != EINVAL && errno != ENOSYS) return -1;
    // A file system without the flag: a hard link fails on an existing name as well.
    if (::link(from, to) != 0) return -1;
    ::unlink(from);
    return 0;
}
}  // namespace

bool AtomicFile::IsTemporaryName(std::string_view fileName) {
    auto mark = fileName.rfind(TemporaryMark);
    if (mark == std::string_view::npos || mark == 0) return false;
    auto rest = fileName.substr(mark + TemporaryMark.size());
    auto dash = rest.find('-');
    if (dash == std::string_view::npos || dash == 0 || dash + 1 == rest.size()) return false;
    for (std::size_t i = 0; i < rest.size(); ++i) {
        if (i != dash && (rest[i] < '0' || rest[i] > '9')) return false;
    }
    return true;
}

void AtomicFile::Write(const std::filesystem::path& path, std::string_view bytes) {
    const std::string& temporary = NewTemporaryPath(path);
    FileDescriptor fd(::open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644));
    if (fd.Get() < 0) Fail(errno, "Could not create", std::filesystem::path(temporary));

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

std::string AtomicFile::ReadAll(const std::filesystem::path& path, std::size_t maxBytes) {
    return ReadWholeFile(path, maxBytes);
}

std::filesystem::path AtomicFile::MoveAside(const std::filesystem::path& path, std::string_view tag) {
    constexpr int MaxTries = 10000;
    for (int n = 1; n <= MaxTries; ++n) {
        auto aside = path;
        aside += ".";
        aside += tag;
        aside += "-";
        aside += std::to_string(n);
        if (RenameNoReplace(path.c_str(), aside.c_str()) == 0) return aside;
        if (errno != EEXIST) Fail(errno, "Could not move aside", path);
    }
    Fail(EEXIST, "Could not move aside (" + std::to_string(MaxTries) + " earlier copies are in the way)", path);
}

}  // namespace Engine
