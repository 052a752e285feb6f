/*
 * Reads a regular file into a string without letting it pass a byte limit. ReadWholeFile checks
 * kind and size on the opened descriptor, then reads to the end, checking the limit again for each
 * block. Every failure leaves as a std::system_error, with FileTooLargeError for the limit.
 */
#include "Engine/Core/FileRead.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <string>
#include <system_error>

namespace Engine {
namespace {
[[noreturn]] void Fail(int error, const std::string& what, const std::filesystem::path& path) {
    throw std::system_error(error, std::generic_category(), what + " " + path.string());
}

// Owns the descriptor, so it is closed on return and on every throw. Copying is off because two
// owners would close the same number twice. A negative one, from a failed open, is left alone.
class FileDescriptor {
public:
    explicit FileDescriptor(int fd) : _fd(fd) {}
    FileDescriptor(const FileDescriptor&) = delete;
    FileDescriptor& operator=(const FileDescriptor&) = delete;
    ~FileDescriptor() {
        if (_fd >= 0) ::close(_fd);
    }
    int Get() const { return _fd; }

private:
    int _fd;
};
}  // namespace

FileTooLargeError::FileTooLargeError(const std::filesystem::path& path, std::uintmax_t size, std::size_t limit,
                                     bool grew)
    : std::system_error(EFBIG, std::generic_category(),
                        "Could not read " + path.string() + " (" + (grew ? "at least " : "") + std::to_string(size) +
                            " bytes, more than the " + std::to_string(limit) + " allowed)"),
      _path(path),
      _size(size),
      _limit(limit),
      _grew(grew) {}

// For example, name "Intro", path "a.json", size 20, limit 10 and what "allowed" give "Intro
// (a.json) is 20 bytes, more than the 10 allowed."
std::string FileTooLargeError::Describe(const std::string& name, const std::string& what) const {
    return (name.empty() ? _path.string() : name + " (" + _path.string() + ")") + " is " + (_grew ? "more than " : "") + std::to_string(_size) +
           " bytes, more than the " + std::to_string(_limit) + " " + what + ".";
}

std::string ReadWholeFile(const std::filesystem::path& path, std::size_t maxBytes) {
    // Non-blocking open: a named pipe in the file's place must not wait for a writer.
    FileDescriptor fd(::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK));
    if (fd.Get() < 0) Fail(errno, "Could not open", path);
    struct stat info {};
    // Asks the descriptor, not the path, so the answer is about the very file being read even if
    // the path is replaced meanwhile.
    if (::fstat(fd.Get(), &info) != 0) Fail(errno, "Could not read", path);
    // A directory can be opened for reading, so it has to be turned away here.
    if (!S_ISREG(info.st_mode)) Fail(S_ISDIR(info.st_mode) ? EISDIR : EINVAL, "Could not read", path);
    if (static_cast<std::uintmax_t>(info.st_size) > maxBytes)
        throw FileTooLargeError(path, static_cast<std::uintmax_t>(info.st_size), maxBytes);
    std::string content;
    content.reserve(static_cast<std::size_t>(info.st_size));
    char buffer[8192];
    for (;;) {
        ssize_t n = ::read(fd.Get(), buffer, sizeof buffer);
        if (n < 0) {
            // A signal interrupted the call before it delivered any data; the same read is tried
            // again.
            if (errno == EINTR) continue;
            Fail(errno, "Could not read", path);
        }
        if (n == 0) break;
        // A file that grows while it is read stays within the bound too.
        if (static_cast<std::size_t>(n) > maxBytes - content.size())
            throw FileTooLargeError(path, content.size() + static_cast<std::size_t>(n), maxBytes, true);
        // Appending only after the check keeps the content within maxBytes, so the subtraction
        // above cannot wrap. With a limit of 10000, a first block of 8192 leaves room for 1808.
        content.append(buffer, static_cast<std::size_t>(n));
    }
    return content;
}

}  // namespace Engine
