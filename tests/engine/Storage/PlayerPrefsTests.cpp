#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <system_error>

#include "Engine/Storage/AtomicFile.h"
#include "Engine/Storage/PlayerPrefs.h"
#include "Engine/Testing/TestHost.h"
#include "support/TempFolder.h"

using Engine::AtomicFile;
using Engine::PlayerPrefs;
using Engine::TestHost;

namespace {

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
    TestSupport::TempFolder folder("prefs-tests");
    {
        auto host = std::make_unique<TestHost>(folder.DataOptions());
        PlayerPrefs::SetInt("IsFirstLaunch", 0);
        PlayerPrefs::SetFloat("volume", NAN);
        PlayerPrefs::SetString("consver", std::string("v\0\xFF", 3));
        PlayerPrefs::Save();
        EXPECT_TRUE(std::filesystem::exists(folder.Path() / PlayerPrefs::FileName));
    }
    auto host = std::make_unique<TestHost>(folder.DataOptions());
    EXPECT_EQ(PlayerPrefs::GetInt("IsFirstLaunch", 1), 0);
    EXPECT_TRUE(std::isnan(PlayerPrefs::GetFloat("volume")));
    EXPECT_EQ(PlayerPrefs::GetString("consver"), std::string("v\0\xFF", 3));
}

TEST(PlayerPrefs, WhatWasSetIsKeptWhenTheRunEndsAndAnotherFolderStartsEmpty) {
    TestSupport::TempFolder folder("prefs-tests");
    {
        auto host = std::make_unique<TestHost>(folder.DataOptions());
        PlayerPrefs::SetInt("RateUsConfirmationKey", 1);
        EXPECT_FALSE(std::filesystem::exists(folder.Path() / PlayerPrefs::FileName));  // not before the run ends
    }
    {
        TestSupport::TempFolder other("prefs-tests");
        auto host = std::make_unique<TestHost>(other.DataOptions());
        EXPECT_FALSE(PlayerPrefs::HasKey("RateUsConfirmationKey"));
    }
    auto host = std::make_unique<TestHost>(folder.DataOptions());
    EXPECT_EQ(PlayerPrefs::GetInt("RateUsConfirmationKey"), 1);
}

TEST(PlayerPrefs, AnUnreadableStoreStartsEmptyWithAWarningAndIsReplacedAtSave) {
    TestSupport::TempFolder folder("prefs-tests");
    std::ofstream(folder.Path() / PlayerPrefs::FileName, std::ios::binary) << "GTPREFS1\x03\x05";
    auto host = std::make_unique<TestHost>(folder.DataOptions());
    EXPECT_FALSE(PlayerPrefs::HasKey("x"));
    EXPECT_TRUE(host->HasLog(Engine::LogType::Warning, "[PlayerPrefs] Could not load"));
    PlayerPrefs::SetInt("x", 1);
    PlayerPrefs::Save();
    host.reset();
    auto next = std::make_unique<TestHost>(folder.DataOptions());
    EXPECT_EQ(PlayerPrefs::GetInt("x"), 1);
    EXPECT_FALSE(next->HasLog("[PlayerPrefs]"));
}

TEST(AtomicFile, ReplacesTheWholeFileAndLeavesNothingBehindOnFailure) {
    TestSupport::TempFolder folder("prefs-tests");
    auto target = folder.Path() / "record";
    AtomicFile::Write(target, "first, longer content");
    AtomicFile::Write(target, "second");
    EXPECT_EQ(AtomicFile::ReadAll(target), "second");
    EXPECT_FALSE(std::filesystem::exists(AtomicFile::TemporaryPath(target)));

    try {
        AtomicFile::Write(folder.Path() / "missing-folder" / "record", "x");
        ADD_FAILURE() << "wrote into a folder that does not exist";
    } catch (const std::system_error& e) {
        EXPECT_NE(std::string(e.what()).find("missing-folder"), std::string::npos) << e.what();
    }

    std::filesystem::create_directories(folder.Path() / "taken");
    EXPECT_THROW(AtomicFile::Write(folder.Path() / "taken", "x"), std::system_error);
    EXPECT_FALSE(std::filesystem::exists(AtomicFile::TemporaryPath(folder.Path() / "taken")));
    EXPECT_THROW(AtomicFile::ReadAll(folder.Path() / "taken"), std::system_error);
    EXPECT_THROW(AtomicFile::ReadAll(folder.Path() / "absent"), std::system_error);
}

}  // namespace
