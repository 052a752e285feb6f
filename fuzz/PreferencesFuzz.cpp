// Feeds arbitrary bytes to the preference store as its file: a host starting on it reads what it can
// or starts on defaults; reading and saving never crash.

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>

#include "Engine/Core/Debug.h"
#include "Engine/Storage/PlayerPrefs.h"
#include "Engine/Testing/TestHost.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const std::filesystem::path folder =
        std::filesystem::temp_directory_path() / ("geartide-prefs-fuzz-" + std::to_string(::getpid()));
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
    std::ofstream(folder / Engine::PlayerPrefs::FileName, std::ios::binary)
        .write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    Engine::Debug::SetMinimumLevel(Engine::LogType::Exception);
    auto options = Engine::TestHost::DefaultOptions();
    options.dataPath = folder;
    {
        Engine::TestHost host(options);
        host.BootEmpty();
        Engine::PlayerPrefs::HasKey("key");
        Engine::PlayerPrefs::GetInt("key");
        Engine::PlayerPrefs::GetFloat("key");
        Engine::PlayerPrefs::GetString("key");
        Engine::PlayerPrefs::SetInt("other", 1);
        try {
            Engine::PlayerPrefs::Save();
        } catch (const std::exception&) {
        }
    }
    return 0;
}
