#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

namespace Engine {

// The key-value preference store: ints, floats and strings in one file of the data folder.
// Changes are kept in memory until Save (or until the host stops, when unsaved changes are
// written); the file is replaced whole, so a kill leaves the previous or the new store.
// A key holds one value of one type; reading it as another type gives the default. A file that
// does not load gives an empty store with a warning and is moved aside (see BadFiles).
class PlayerPrefs {
public:
    static constexpr const char* FileName = "PlayerPrefs.dat";
    // A longer file is not read.
    static constexpr std::size_t MaxFileSize = 16u << 20;

    static void SetInt(const std::string& key, int32_t value);
    static int32_t GetInt(const std::string& key, int32_t defaultValue = 0);
    static void SetFloat(const std::string& key, float value);
    static float GetFloat(const std::string& key, float defaultValue = 0.0f);
    static void SetString(const std::string& key, const std::string& value);
    static std::string GetString(const std::string& key, const std::string& defaultValue = "");

    static bool HasKey(const std::string& key);
    static void DeleteKey(const std::string& key);
    static void DeleteAll();

    // Writes the store to its file now. Throws std::system_error when it cannot, and
    // std::runtime_error when the file did not load and could not be moved aside.
    static void Save();
};

}  // namespace Engine
