#pragma once

#include <filesystem>
#include <stdexcept>

namespace Engine {

// A data folder that cannot serve a host: it cannot be created or written, or another running
// host holds it. The message names the folder.
class DataFolderError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// One host's claim on its data folder, held while the object lives: an advisory lock on the folder
// itself, which the system drops when the process ends in any way, so that two hosts never write
// one folder's files at the same time. Claiming creates the folder, checks that a file can be
// written and renamed in it, and removes the temporary files of writes that a killed host left.
class DataFolderLock {
public:
    // Throws DataFolderError.
    explicit DataFolderLock(const std::filesystem::path& folder);
    DataFolderLock(const DataFolderLock&) = delete;
    DataFolderLock& operator=(const DataFolderLock&) = delete;
    ~DataFolderLock();

private:
    int _fd = -1;
};

}  // namespace Engine
