/*
 * Checks the PlayerPrefs key store: typed values, saving, loading in a later run, and what happens
 * to a store file that cannot be loaded. PlayerPrefs is called statically and works on the data
 * folder of the running host, so a "run" here is the lifetime of a TestHost, and a second host on
 * the same folder plays the next one. Hosts therefore have to end before their successor is made.
 * The final test covers AtomicFile's replacing and failing behaviour.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <system_error>
#include <vector>

#include "Engine/Storage/AtomicFile.h"
#include "Engine/Storage/PlayerPrefs.h"
#include "Engine/Testing/TestHost.h"
#include "support/BadFiles.h"
#include "support/TempFolder.h"

using Engine::AtomicFile;
using Engine::PlayerPrefs;
using Engine::TestHost;

namespace {

// A data folder of the test's own, with hosts on it.
struct PrefsFolder {
    // Must be declared before path, which is initialised from it. The folder outlives the hosts
    // made on it as long as this struct does.
    TestSupport::TempFolder folder{"prefs-tests"};
    std::filesystem::path path = folder.Path();
    std::unique_ptr<TestHost> Host() const { return std::make_unique<TestHost>(folder.DataOptions()); }
};

// Setting a key replaces its value along with its type: once "a" holds text, reading it as an int
// gives the default 9, not the earlier -3.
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
        // NaN is unequal to itself, so the read below has to test with isnan.
        PlayerPrefs::SetFloat("volume", NAN);
        // The explicit length 3 keeps the embedded zero byte and the byte after it; built from the
        // bare literal, the string would stop at "v".
        PlayerPrefs::SetString("consver", std::string("v\0\xFF", 3));
        PlayerPrefs::Save();
        EXPECT_TRUE(std::filesystem::exists(folder.Path() / PlayerPrefs::FileName));
    }
    auto host = std::make_unique<TestHost>(folder.DataOptions());
    // The default 1 differs from the stored 0, so a lost key would be noticed.
    EXPECT_EQ(PlayerPrefs::GetInt("IsFirstLaunch", 1), 0);
    EXPECT_TRUE(std::isnan(PlayerPrefs::GetFloat("volume")));
    EXPECT_EQ(PlayerPrefs::GetString("consver"), std::string("v\0\xFF", 3));
}

// Nothing is saved explicitly here: ending the host writes the pending change, and until then
// there is no file.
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

// A valid store holding one key, to cut and hide for the bad-file cases.
std::string ValidStore(const PrefsFolder& folder) {
    {
        // The host ends with this block, so the file is read after its last possible write.
        auto host = folder.Host();
        PlayerPrefs::SetString("cons", "granted");
        PlayerPrefs::Save();
    }
    auto path = folder.path / PlayerPrefs::FileName;
    std::string bytes = AtomicFile::ReadAll(path);
    std::filesystem::remove(path);
    return bytes;
}

// Each case runs in a fresh folder through two runs: the first meets the bad file, moves it aside,
// warns and saves a new store; the second must load that store without any message.
TEST(PlayerPrefs, ABadStoreStartsEmptyWithAWarningAndItsBytesAreKeptAside) {
    PrefsFolder scratch;
    for (const auto& c : TestSupport::BadFileCases(ValidStore(scratch))) {
        PrefsFolder folder;
        auto path = folder.path / PlayerPrefs::FileName;
        // The kept name is the store's name, the case's tag and a number, such as
        // PlayerPrefs.dat.bad-1 for the tag "bad".
        auto kept = folder.path / (std::string(PlayerPrefs::FileName) + "." + c.keptTag + "-1");
        TestSupport::WriteBadFile(path, c);
        {
            TestSupport::ObeyFileModes modes;
            // Confirms the setup: a file meant to be unreadable really is, and the others do open.
            ASSERT_NE(TestSupport::CanOpenForReading(path), c.unreadable) << c.name;
            auto host = folder.Host();
            EXPECT_FALSE(PlayerPrefs::HasKey("cons")) << c.name;
            EXPECT_TRUE(host->HasLog(Engine::LogType::Warning, "[PlayerPrefs] Could not load " + path.string()))
                << c.name;
            EXPECT_TRUE(host->HasLog(Engine::LogType::Warning, "as " + kept.string())) << c.name;
            PlayerPrefs::SetInt("x", 1);
            PlayerPrefs::Save();
        }
        // The kept file may still have the mode that made it unreadable, so it is opened up before
        // its bytes are compared.
        std::filesystem::permissions(kept, std::filesystem::perms::owner_read | std::filesystem::perms::owner_write);
        // Comparing inside EXPECT_TRUE keeps the raw bytes out of the failure output.
        EXPECT_TRUE(AtomicFile::ReadAll(kept) == c.bytes) << c.name;

        auto next = folder.Host();
        EXPECT_EQ(PlayerPrefs::GetInt("x"), 1) << c.name;
        EXPECT_FALSE(next->HasLog("[PlayerPrefs]")) << c.name;
    }
}

TEST(PlayerPrefs, EarlierKeptStoresAreNeverReplaced) {
    PrefsFolder folder;
    auto path = folder.path / PlayerPrefs::FileName;
    std::ofstream(folder.path / "PlayerPrefs.dat.bad-1") << "earlier";
    for (const char* bytes : {"second", "third"}) {
        std::ofstream(path) << bytes;
        auto host = folder.Host();
        // The first use of PlayerPrefs in a run loads the store, so this call is what makes the
        // bad file move aside.
        EXPECT_FALSE(PlayerPrefs::HasKey("a"));
    }
    EXPECT_EQ(AtomicFile::ReadAll(folder.path / "PlayerPrefs.dat.bad-1"), "earlier");
    // bad-1 is taken from the start, so the first run uses bad-2 and the second bad-3.
    EXPECT_EQ(AtomicFile::ReadAll(folder.path / "PlayerPrefs.dat.bad-2"), "second");
    EXPECT_EQ(AtomicFile::ReadAll(folder.path / "PlayerPrefs.dat.bad-3"), "third");
}

// If the bad file can be neither loaded nor moved, it is the sole copy of the user's data, so Save
// throws instead of replacing it.
TEST(PlayerPrefs, ABadStoreThatCannotBeMovedAsideIsNotSavedOver) {
    PrefsFolder folder;
    auto path = folder.path / PlayerPrefs::FileName;
    std::ofstream(path) << "not a store";
    {
        auto host = folder.Host();
        // Comes after the host is made, which needs a writable folder, and before the first
        // PlayerPrefs call, which loads the store. Renaming a file needs write permission on its
        // folder, so the move aside fails.
        std::filesystem::permissions(folder.path, std::filesystem::perms::owner_read | std::filesystem::perms::owner_exec);
        TestSupport::ObeyFileModes modes;
        PlayerPrefs::SetInt("x", 1);
        EXPECT_TRUE(host->HasLog(Engine::LogType::Error, "[PlayerPrefs] Could not move aside " + path.string()));
        try {
            PlayerPrefs::Save();
            ADD_FAILURE() << "saved over a store that did not load";
        } catch (const std::runtime_error& e) {
            EXPECT_NE(std::string(e.what()).find("Not saving over " + path.string() +
                                                 ": it did not load and could not be moved aside"),
                      std::string::npos)
                << e.what();
        }
        // Ends the host while the folder is still read-only and the store still blocked, so the
        // write at exit is covered too.
        host.reset();  // the unsaved change is not written at exit either
    }
    // Gives the folder its write permission back, without which its contents could not be deleted.
    std::filesystem::permissions(folder.path, std::filesystem::perms::owner_all);
    EXPECT_EQ(AtomicFile::ReadAll(path), "not a store");
    EXPECT_EQ(folder.folder.Files(), std::vector<std::string>{PlayerPrefs::FileName});
}

TEST(AtomicFile, ReplacesTheWholeFileAndLeavesNothingBehindOnFailure) {
    TestSupport::TempFolder folder("prefs-tests");
    auto target = folder.Path() / "record";
    AtomicFile::Write(target, "first, longer content");
    AtomicFile::Write(target, "second");
    EXPECT_EQ(AtomicFile::ReadAll(target), "second");
    // The listing shows that no temporary file stays beside the target after a successful write.
    EXPECT_EQ(folder.Files(), std::vector<std::string>{"record"});

    try {
        AtomicFile::Write(folder.Path() / "missing-folder" / "record", "x");
        ADD_FAILURE() << "wrote into a folder that does not exist";
    } catch (const std::system_error& e) {
        EXPECT_NE(std::string(e.what()).find("missing-folder"), std::string::npos) << e.what();
    }

    std::filesystem::create_directories(folder.Path() / "taken");
    // A folder cannot be replaced by a file. The listing below shows that the failed attempt also
    // removed its temporary file.
    EXPECT_THROW(AtomicFile::Write(folder.Path() / "taken", "x"), std::system_error);
    EXPECT_EQ(folder.Files(), (std::vector<std::string>{"record", "taken"}));
    EXPECT_THROW(AtomicFile::ReadAll(folder.Path() / "taken"), std::system_error);
    EXPECT_THROW(AtomicFile::ReadAll(folder.Path() / "absent"), std::system_error);
}

}  // namespace
