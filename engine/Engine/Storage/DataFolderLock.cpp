/*
 * Claims a folder for one host through an exclusive flock on a descriptor of the folder itself.
 * The constructor creates the folder, takes the lock, clears leftovers and then writes a probe
 * file, in that order, because only the holder of the lock may touch the contents. Closing the
 * descriptor in the destructor gives the lock up.
 */
#include "Engine/Storage/DataFolderLock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <string>
#include <system_error>

#include "Engine/Storage/AtomicFile.h"

namespace Engine {
namespace {
[[noreturn]] void Refuse(const std::filesystem::path& folder, const std::string& why) {
    throw DataFolderError("The data folder " + folder.string() + " " + why);
}

// Looks at the folder's direct entries only. A removal that fails is ignored, so a stubborn
// leftover does not refuse the folder.
void RemoveLeftoverTemporaries(const std::filesystem::path& folder) {
    std::error_code ec;
    for (const auto& entry : std::filesystem::directory_iterator(folder, ec)) {
        if (AtomicFile::IsTemporaryName(entry.path().filename().string()) && entry.is_regular_file(ec)) {
            std::filesystem::remove(entry.path(), ec);
        }
    }
}
}  // namespace

DataFolderLock::DataFolderLock(const std::filesystem::path& folder) {
    std::error_code ec;
    auto status = std::filesystem::status(folder, ec);
    if (std::filesystem::exists(status) && !std::filesystem::is_directory(status)) Refuse(folder, "is not a folder.");
    std::filesystem::create_directories(folder, ec);
    if (ec) Refuse(folder, "cannot be created: " + ec.message() + ".");

    _fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (_fd < 0) Refuse(folder, std::string("cannot be opened: ") + std::strerror(errno) + ".");
    if (::flock(_fd, LOCK_EX | LOCK_NB) != 0) {
        // Saved before close can change errno. The descriptor is closed by hand because a
        // constructor that throws never gets its destructor run.
        int error = errno;
        ::close(_fd);
        _fd = -1;
        if (error == EWOULDBLOCK) Refuse(folder, "is in use by another running host.");
        Refuse(folder, std::string("cannot be locked: ") + std::strerror(error) + ".");
    }

    // Held from here on: no other host writes the folder, so any temporary file in it is a leftover.
    RemoveLeftoverTemporaries(folder);
    auto probe = folder / ".write-check";
    try {
        AtomicFile::Write(probe, "");
    } catch (const std::system_error& e) {
        ::close(_fd);
        _fd = -1;
        Refuse(folder, std::string("cannot be written: ") + e.what() + ".");
    }
    // The result is not looked at: the write has already proved what was needed.
    std::filesystem::remove(probe, ec);
}

DataFolderLock::~DataFolderLock() {
    if (_fd >= 0) ::close(_fd);
}

}  // namespace Engine
