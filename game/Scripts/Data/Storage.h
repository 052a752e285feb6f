#pragma once

#include <cstddef>
#include <filesystem>
#include <memory>
#include <stdexcept>
#include <string>

#include "Engine/Core/Debug.h"
#include "Engine/Storage/AtomicFile.h"
#include "Engine/Storage/BadFiles.h"
#include "Scripts/Data/Codec/RecordCodec.h"

namespace Geartide::Data {

// The file store of the save records: one file per record directly in the persistent data folder.
// Holds no state but the full paths of the files saved, kept per thread.
class Storage {
public:
    static std::filesystem::path DataPath();
    static std::filesystem::path GetFullDataPath(const std::string& relative);
    // The same path, kept from the last call for this file and this data folder: a record saved
    // each second (the play time) makes no new path each time.
    static const std::filesystem::path& KeptFullDataPath(const std::string& relative);
    static bool HasData(const std::string& relative);

    // Save files longer than this are not read.
    static constexpr std::size_t MaxFileSize = 16u << 20;

    // The record in the file; nothing when the file does not exist. Any read or decode error
    // logs "[Storage] Load error: " + its message and gives nothing; the file is then moved aside
    // (see Engine::BadFiles), so that the next save does not destroy its bytes. An empty file is
    // an error unless the fresh record is itself written as nothing.
    template <Codec::Record T>
    static std::unique_ptr<T> LoadData(const std::string& relative);

    // Replaces the file's whole content with the encoded record (through a temporary file and a
    // rename). Errors reach the caller, also the refusal to replace a file that did not load and
    // could not be moved aside.
    template <Codec::Record T>
    static void SaveData(const T& data, const std::string& relative);

    static void RemoveFile(const std::string& relative);

    // Every preference key, then every file of the data folder, then every sub-folder.
    static void DeleteAllData();

    // A record shipped with the app: the bytes of a built-in resource, decoded as T; any failure
    // logs the load-error warning and gives nothing.
    template <Codec::Record T>
    static std::unique_ptr<T> LoadConfig(const std::string& relative);

    static void LogLoadError(const std::string& message);
    // The bytes of a built-in resource; throws when it is missing, unreadable or longer than
    // Engine::MaxContentFileBytes.
    static std::string ReadResourceBytes(const std::string& relative);
};

template <Codec::Record T>
std::unique_ptr<T> Storage::LoadData(const std::string& relative) {
    auto path = GetFullDataPath(relative);
    std::error_code ec;
    if (!std::filesystem::exists(path, ec)) return nullptr;
    std::unique_ptr<T> record;
    Engine::BadFiles::LoadOrKeep(
        path, MaxFileSize,
        [&](std::string_view bytes) {
            if (bytes.empty() && !Codec::Encode(T{}).empty()) throw std::runtime_error("The file is empty.");
            auto decoded = std::make_unique<T>();
            Codec::DecodeInto(bytes, *decoded);
            record = std::move(decoded);
        },
        [](const std::string& message) { LogLoadError(message); }, "[Storage]");
    return record;
}

template <Codec::Record T>
void Storage::SaveData(const T& data, const std::string& relative) {
    const std::filesystem::path& path = KeptFullDataPath(relative);
    Engine::BadFiles::CheckReplaceable(path);
    Engine::AtomicFile::Write(path, Codec::Encode(data));
}

template <Codec::Record T>
std::unique_ptr<T> Storage::LoadConfig(const std::string& relative) {
    try {
        auto record = std::make_unique<T>();
        Codec::DecodeInto(ReadResourceBytes(relative), *record);
        return record;
    } catch (const std::exception& e) {
        LogLoadError(e.what());
        return nullptr;
    }
}

}  // namespace Geartide::Data
