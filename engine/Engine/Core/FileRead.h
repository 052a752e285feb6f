#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string>
#include <system_error>

namespace Engine {

// The longest content file the engine reads: a scene, a template, a config asset, a catalogue, a
// text or bytes resource, the content catalog. The saves have the same bound. A bundle's bound is
// the size its catalog entry declares.
inline constexpr std::size_t MaxContentFileBytes = 16u << 20;

// A file longer than a reader's bound, refused before its bytes are read (or, for one that grew
// while it was read, once it passed the bound). A std::system_error (EFBIG), so that readers which
// treat any unreadable file alike need not know it.
class FileTooLargeError : public std::system_error {
public:
    FileTooLargeError(const std::filesystem::path& path, std::uintmax_t size, std::size_t limit, bool grew = false);

    const std::filesystem::path& Path() const { return _path; }
    // The file's length, or for one that grew while it was read, the bytes read when it passed the bound.
    std::uintmax_t Size() const { return _size; }
    std::size_t Limit() const { return _limit; }
    // "<name> (<path>) is <size> bytes, more than the <limit> <what>.": the message of a reader that
    // names the file its own way (an empty name gives the path alone).
    std::string Describe(const std::string& name, const std::string& what) const;

private:
    std::filesystem::path _path;
    std::uintmax_t _size;
    std::size_t _limit;
    bool _grew;
};

// The whole content of a regular file (the reading half of AtomicFile, for the folders below
// Storage), at most maxBytes long. Throws FileTooLargeError for a longer file (it is not read
// then) and std::system_error naming the file for any other failure.
std::string ReadWholeFile(const std::filesystem::path& path, std::size_t maxBytes);

}  // namespace Engine
