#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <system_error>

#include "Engine/Storage/AtomicFile.h"
#include "Engine/Storage/PlayerPrefs.h"
#include "Engine/Testing/TestHost.h"

using Engine::AtomicFile;
using Engine::PlayerPrefs;
using Engine::TestHost;

namespace {

class PrefsFolder {
public:
    PrefsFolder() {
        static int counter = 0;
        path = std::filesystem::temp_directory_path() /
               ("geartide-prefs-tests-" + std::to_string(::getpid()) + "-" + std::to_string(counter++));
        std::filesystem::remove_all(path);
        std::filesystem::create_directories(path);
    }
    ~PrefsFolder() {
        std::error_code ec;
        std::filesystem::remove_all(path, ec);
    }
    std::unique_ptr<TestHost> Host() const {
        auto options = TestHost::DefaultOptions();
        options.dataPath = path;
        return std::make_unique<TestHost>(options);
    }
    std::filesystem::path path;
};

TEST(PlayerPrefs, KeysHoldOneValueOfOneType) {
    TestHost host;
    EXPECT_FALSE(PlayerPrefs::HasKey("a"));
    EXPECT_EQ(PlayerPrefs::GetInt("a"), 0);
    EXPECT_EQ(PlayerPrefs::GetInt("a", 7), 7);
    EXPECT_EQ(PlayerPrefs::GetString("a", "none"), "none");

    PlayerPrefs::SetInt("a", -3);
    EXPECT_TRUE(PlayerPrefs::HasKey("a"));
    EXPECT_EQ(PlayerPrefs::GetInt("a"), -3);
    EXPECT_EQ(PlayerPrefs::GetFloat("a", 1.5f), 1.5f);  // another type reads the default
    PlayerPrefs::SetString("a", "text");
    EXPECT_EQ(PlayerPrefs::GetInt("a", 9), 9);
    EXPECT_EQ(PlayerPrefs::GetString("a"), "text");
    PlayerPrefs::SetFloat("b", 0.25f);
    EXPECT_EQ(PlayerPrefs::GetFloat("b"), 0.25f);

    PlayerPrefs::DeleteKey("a");
    EXPECT_FALSE(PlayerPrefs::HasKey("a"));
    EXPECT_TRUE(PlayerPrefs::HasKey("b"));
    PlayerPrefs::DeleteAll();
    EXPECT_FALSE(PlayerPrefs::HasKey("b"));
}

TEST(PlayerPrefs, SaveWritesOneFileThatTheNextRunReads) {
    PrefsFolder folder;
    {
        auto host = folder.Host();
        PlayerPrefs::SetInt("IsFirstLaunch", 0);
        PlayerPrefs::SetFloat("volume", NAN);
        PlayerPrefs::SetString("consver", std::string("v\0\xFF", 3));
        PlayerPrefs::Save();
        EXPECT_TRUE(std::filesystem::exists(folder.path / PlayerPrefs::FileName));
    }
    auto host = folder.Host();
    EXPECT_EQ(PlayerPrefs::GetInt("IsFirstLaunch", 1), 0);
    EXPECT_TRUE(std::isnan(PlayerPrefs::GetFloat("volume")));
    EXPECT_EQ(PlayerPrefs::GetString("consver"), std::string("v\0\xFF", 3));
}

TEST(PlayerPrefs, WhatWasSetIsKeptWhenTheRunEndsAndAnotherFolderStartsEmpty) {
    PrefsFolder folder;
    {
        auto host = folder.Host();
        PlayerPrefs::SetInt("RateUsConfirmationKey", 1);
        EXPECT_FALSE(std::filesystem::exists(folder.path / PlayerPrefs::FileName));  // not before the run ends
    }
    {
        PrefsFolder other;
        auto host = other.Host();
        EXPECT_FALSE(PlayerPrefs::HasKey("RateUsConfirmationKey"));
    }
    auto host = folder.Host();
    EXPECT_EQ(PlayerPrefs::GetInt("RateUsConfirmationKey"), 1);
}

TEST(PlayerPrefs, AnUnreadableStoreStartsEmptyWithAWarningAndIsReplacedAtSave) {
    PrefsFolder folder;
    std::ofstream(folder.path / PlayerPrefs::FileName, std::ios::binary) << "GTPREFS1\x03\x05";
    auto host = folder.Host();
    EXPECT_FALSE(PlayerPrefs::HasKey("x"));
    EXPECT_TRUE(host->HasLog(Engine::LogType::Warning, "[PlayerPrefs] Could not load"));
    PlayerPrefs::SetInt("x", 1);
    PlayerPrefs::Save();
    host.reset();
    auto next = folder.Host();
    EXPECT_EQ(PlayerPrefs::GetInt("x"), 1);
    EXPECT_FALSE(next->HasLog("[PlayerPrefs]"));
}

TEST(AtomicFile, ReplacesTheWholeFileAndLeavesNothingBehindOnFailure) {
    PrefsFolder folder;
    auto target = folder.path / "record";
    AtomicFile::Write(target, "first, longer content");
    AtomicFile::Write(target, "second");
    EXPECT_EQ(AtomicFile::ReadAll(target), "second");
    EXPECT_FALSE(std::filesystem::exists(AtomicFile::TemporaryPath(target)));

    try {
        AtomicFile::Write(folder.path / "missing-folder" / "record", "x");
        ADD_FAILURE() << "wrote into a folder that does not exist";
    } catch (const std::system_error& e) {
        EXPECT_NE(std::string(e.what()).find("missing-folder"), std::string::npos) << e.what();
    }

    std::filesystem::create_directories(folder.path / "taken");
    EXPECT_THROW(AtomicFile::Write(folder.path / "taken", "x"), std::system_error);
    EXPECT_FALSE(std::filesystem::exists(AtomicFile::TemporaryPath(folder.path / "taken")));
    EXPECT_THROW(AtomicFile::ReadAll(folder.path / "taken"), std::system_error);
    EXPECT_THROW(AtomicFile::ReadAll(folder.path / "absent"), std::system_error);
}

}  // namespace
