/*
 * Runs the save-data managers against a real folder and checks both the values in memory and the
 * bytes on disk. A change goes from a setter through the manager's save into a file named by a
 * hash of the class name. While saving is restricted, the manager waits in a static queue instead
 * and is written when the restriction is lifted. Queue and restriction are shared by the managers
 * of a run and are clear again in the next one. Other tests plant damaged, unreadable or misplaced
 * files and check that defaults load, the old bytes survive and failed writes reach the caller.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <system_error>

#include "DataTestSupport.h"
#include "Engine/Core/FileRead.h"
#include "Engine/Storage/PlayerPrefs.h"
#include "Scripts/Data/EncryptionUtilities.h"
#include "Scripts/Data/SettingsDataManager.h"
#include "Scripts/Data/Storage.h"
#include "support/BadFiles.h"

using namespace DataTests;
using Geartide::EncryptionUtilities;
using Geartide::Data::SettingsData;
using Geartide::Data::SettingsDataManager;
using Geartide::Data::Storage;
using Geartide::Data::DataManagers::DataManagerBase;

namespace {

std::string ReadFile(const std::filesystem::path& path) { return Engine::AtomicFile::ReadAll(path); }

void WriteFile(const std::filesystem::path& path, const std::string& bytes) {
    std::ofstream(path, std::ios::binary) << bytes;
}

class DataManagers : public ::testing::Test {
protected:
    // Declared before the host because the host's initializer uses it; destruction runs the other
    // way, so the host ends while the folder object still exists.
    DataFolder folder;
    std::unique_ptr<Engine::TestHost> host = folder.StartHost();

    std::filesystem::path FileOf(const std::string& relative) const { return folder.Path() / relative; }
};

TEST(EncryptionUtilities, Md5IsThirtyTwoLowerCaseHexDigits) {
    // File names are made from these digests, so a change of letter case or length would make
    // managers look for other files than the ones already saved.
    EXPECT_EQ(EncryptionUtilities::GetMD5Hash(""), "d41d8cd98f00b204e9800998ecf8427e");
    EXPECT_EQ(EncryptionUtilities::GetMD5Hash("PlayerDataManager"), "5e671acb92baf8602e9a952d177c67e1");
    EXPECT_EQ(EncryptionUtilities::GetMD5Hash("CoreDataManager"), "dfdb892349b82c00f7f1ed8078be2249");
}

TEST_F(DataManagers, FileIsNamedByTheMd5OfTheShortClassName) {
    SettingsDataManager settings;
    // The digest is spelled out here, so renaming the class fails this test: under a new name the
    // manager would no longer find existing settings.
    EXPECT_EQ(settings.RelativeFilePath(), "e7a549393f7e0a4e90f3cf697adb01f5");
    CounterDataManager counter;
    // The class sits in the DataTests namespace, yet only its bare name is hashed.
    EXPECT_EQ(counter.RelativeFilePath(), EncryptionUtilities::GetMD5Hash("CounterDataManager"));
}

TEST_F(DataManagers, AFreshFolderReadsConstructorValuesAndHasNoFileUntilTheFirstChange) {
    SettingsDataManager settings;
    CounterDataManager counter;
    EXPECT_TRUE(settings.Sound() && settings.Music() && settings.Vibration() && settings.Notifications());
    EXPECT_EQ(counter.Count(), 0);
    EXPECT_EQ(counter.Data().Name, "fresh");
    // HasData asks about the file, not the record: the getters above have already filled the
    // record in memory.
    EXPECT_FALSE(settings.HasData());
    EXPECT_TRUE(folder.Files().empty());

    settings.SetSound(false);
    EXPECT_TRUE(settings.HasData());
    // Each member is a key byte, its number times 8 plus the wire type, followed by the value:
    // 0x08 0x00 is member 1 (sound) with 0, 0x10 0x01 is member 2 with 1. False is written out
    // too. The explicit length 8 is needed because the literal contains a zero byte.
    EXPECT_EQ(ReadFile(FileOf(settings.RelativeFilePath())), std::string("\x08\x00\x10\x01\x18\x01\x20\x01", 8));
    EXPECT_EQ(folder.Files().size(), 1u);
}

TEST_F(DataManagers, ARecordIsReadOnceAndWrittenWholeOnEveryChange) {
    {
        CounterDataManager first;
        first.Set(7);
        first.Data().Name = "kept";
        first.Set(8);
    }
    CounterDataManager second;
    EXPECT_EQ(second.Count(), 8);
    EXPECT_EQ(second.Data().Name, "kept");
    // Later reads come from memory, not the file.
    std::filesystem::remove(FileOf(second.RelativeFilePath()));
    EXPECT_EQ(second.Count(), 8);
}

TEST_F(DataManagers, TwoSavesWhileRestrictedWriteOnceWithTheLatestValues) {
    CounterDataManager counter;
    // From here a save only queues its manager. The queue holds the manager once, not a value per
    // save, so lifting the restriction writes whatever is in memory by then: 2, not 1.
    DataManagerBase::SetRestrictSave(true);
    counter.Set(1);
    counter.Set(2);
    EXPECT_EQ(counter.writes, 0);
    EXPECT_FALSE(counter.HasData());
    EXPECT_EQ(DataManagerBase::RestrictedData().size(), 1u);

    DataManagerBase::SetRestrictSave(false);
    EXPECT_EQ(counter.writes, 1);
    EXPECT_TRUE(DataManagerBase::RestrictedData().empty());
    CounterDataManager reader;
    EXPECT_EQ(reader.Count(), 2);
}

TEST_F(DataManagers, SwitchingTheRestrictionToItsCurrentValueDoesNothing) {
    CounterDataManager counter;
    DataManagerBase::SetRestrictSave(false);  // already off
    EXPECT_EQ(counter.writes, 0);

    DataManagerBase::SetRestrictSave(true);
    DataManagerBase::SetRestrictSave(true);
    counter.Set(3);
    DataManagerBase::SetRestrictSave(false);
    DataManagerBase::SetRestrictSave(false);
    EXPECT_EQ(counter.writes, 1);

    counter.Set(4);  // unrestricted again: written at once
    EXPECT_EQ(counter.writes, 2);
}

TEST_F(DataManagers, QueuedManagersAreWrittenInTheOrderTheyWereFirstQueued) {
    std::vector<std::string> log;
    CounterDataManager a;
    OtherCounterDataManager b;
    a.log = &log;
    b.log = &log;
    DataManagerBase::SetRestrictSave(true);
    // b is queued first, and its second change neither moves it nor adds an entry, so the flush
    // writes b and then a.
    b.Set(1);
    a.Set(1);
    b.Set(2);
    DataManagerBase::SetRestrictSave(false);
    EXPECT_EQ(log, (std::vector<std::string>{"OtherCounterDataManager", "CounterDataManager"}));
}

TEST_F(DataManagers, AFailedFlushReachesTheCallerAndKeepsTheUnwrittenQueued) {
    CounterDataManager a;
    OtherCounterDataManager b;
    DataManagerBase::SetRestrictSave(true);
    a.Set(5);
    b.Set(6);
    // a stands first in the queue and throws before its file is written, so the flush stops there:
    // b is not tried, and both entries remain queued.
    a.fail = true;
    EXPECT_THROW(DataManagerBase::SetRestrictSave(false), std::runtime_error);
    ASSERT_EQ(DataManagerBase::RestrictedData().size(), 2u);
    EXPECT_EQ(DataManagerBase::RestrictedData()[0], &a);
    EXPECT_EQ(a.Count(), 5);  // the change stays in memory
    EXPECT_EQ(b.writes, 0);
}

TEST_F(DataManagers, AManagerThatGoesAwayLeavesTheQueue) {
    DataManagerBase::SetRestrictSave(true);
    {
        // The queue holds pointers to managers, so one destroyed while queued has to take itself
        // out; otherwise the flush below would call into a dead object.
        CounterDataManager gone;
        gone.Set(1);
        EXPECT_EQ(DataManagerBase::RestrictedData().size(), 1u);
    }
    EXPECT_TRUE(DataManagerBase::RestrictedData().empty());
    DataManagerBase::SetRestrictSave(false);
}

TEST(DataManagersAcrossRuns, SavesHeldBackWhenTheRunEndsAreNotWrittenAndTheNextRunIsUnrestricted) {
    DataFolder folder;
    std::string file;
    {
        auto host = folder.StartHost();
        CounterDataManager counter;
        file = counter.RelativeFilePath();
        DataManagerBase::SetRestrictSave(true);
        counter.Set(9);
        // Ending the host empties the queue without writing. The restriction is static as well, so
        // it would carry over into the second host if it were not reset between runs.
        host.reset();  // the run ends while the manager still exists
        EXPECT_TRUE(DataManagerBase::RestrictedData().empty());
    }
    EXPECT_FALSE(std::filesystem::exists(folder.Path() / file));
    auto host = folder.StartHost();
    EXPECT_FALSE(DataManagerBase::RestrictSave());
    CounterDataManager counter;
    counter.Set(1);
    EXPECT_EQ(counter.writes, 1);
}

TEST_F(DataManagers, AFileThatDoesNotDecodeLoadsDefaultsWithOneWarningAndIsKeptAside) {
    struct BadFile {
        const char* name;
        std::string bytes;
        const char* message;
    };
    // How the messages come about: 0x0A is 1 * 8 + 2, member 1 marked length-delimited where a
    // varint is due. Eleven 0xFF bytes all carry the continuation bit, past the ten that a 64-bit
    // varint can take. The letter n is 110, or 13 * 8 + 6, hence field 13 with the undefined wire
    // type 6.
    std::vector<BadFile> cases = {
        {"truncated", std::string("\x08", 1), "SettingsData member 1: Truncated or malformed varint."},
        {"wrong wire type", std::string("\x0A\x00", 2), "SettingsData member 1: wire type length-delimited"},
        {"over-long varint", std::string("\x08") + std::string(11, '\xFF'),
         "SettingsData member 1: Truncated or malformed varint."},
        {"text", "not a save file", "Malformed field 13 of wire type 6."},
        {"empty", "", "The file is empty."},
    };
    const auto path = FileOf(SettingsDataManager().RelativeFilePath());
    int kept = 0;
    for (const auto& c : cases) {
        host->ClearLog();
        WriteFile(path, c.bytes);
        SettingsDataManager settings;
        EXPECT_TRUE(settings.Sound() && settings.Music() && settings.Vibration() && settings.Notifications()) << c.name;
        EXPECT_EQ(host->CountLog("[Storage] Load error: "), 1) << c.name;
        EXPECT_TRUE(host->HasLog(Engine::LogType::Warning, std::string("[Storage] Load error: ") + c.message))
            << c.name << ": " << (host->Log().empty() ? "" : host->Log().front().message);
        // Each bad file is kept under a name of its own; earlier ones stay as they were.
        auto aside = path.string() + ".bad-" + std::to_string(++kept);
        EXPECT_TRUE(host->HasLog(Engine::LogType::Warning, "[Storage] Kept the file that did not load as " + aside))
            << c.name;
        EXPECT_EQ(ReadFile(aside), c.bytes) << c.name;

        // Saving must still work after a bad load and starts from the defaults, so only music
        // differs from a fresh record. The next case overwrites this file.
        settings.SetMusic(false);
        EXPECT_EQ(ReadFile(path), std::string("\x08\x01\x10\x00\x18\x01\x20\x01", 8)) << c.name;
    }
    EXPECT_EQ(ReadFile(path.string() + ".bad-1"), std::string("\x08", 1));
}

TEST(DataManagersOnBadFiles, TheGameStartsOnDefaultsWithAWarningAndTheOldBytesStayOnTheDisk) {
    // All four settings are off in these bytes while the defaults are all on, so getters that
    // return true show that nothing was taken from the file on disk.
    const std::string valid("\x08\x00\x10\x00\x18\x00\x20\x00", 8);
    for (const auto& c : TestSupport::BadFileCases(valid)) {
        DataFolder folder;
        auto path = folder.Path() / SettingsDataManager().RelativeFilePath();
        TestSupport::WriteBadFile(path, c);
        {
            TestSupport::ObeyFileModes modes;
            // Proves the setup before the test relies on it: the file can be opened exactly when
            // the case is not marked unreadable.
            ASSERT_NE(TestSupport::CanOpenForReading(path), c.unreadable) << c.name;
            auto host = folder.StartHost();
            SettingsDataManager settings;
            EXPECT_TRUE(settings.Sound() && settings.Music() && settings.Vibration() && settings.Notifications())
                << c.name;
            EXPECT_EQ(host->CountLog("[Storage] Load error: "), 1) << c.name;
            settings.SetSound(false);  // the game goes on and saves
        }
        auto kept = path.string() + "." + c.keptTag + "-1";
        std::filesystem::permissions(kept, std::filesystem::perms::owner_read | std::filesystem::perms::owner_write);
        EXPECT_TRUE(ReadFile(kept) == c.bytes) << c.name;
        EXPECT_EQ(ReadFile(path), std::string("\x08\x00\x10\x01\x18\x01\x20\x01", 8)) << c.name;
    }
}

// Written as nothing when fresh: an empty file is then a faithful save, not a bad one.
struct Tally {
    int32_t Count = 0;
    static constexpr auto SaveMembers() {
        using namespace Geartide::Data::Codec;
        // The member has no Required mark, and its zero produces no bytes at all. Settings differ:
        // they write their values out, so for them an empty file counts as damaged.
        return Members<Tally>(Member(1, &Tally::Count));
    }
};

TEST_F(DataManagers, AnEmptyFileOfARecordWhoseFreshValueIsWrittenAsNothingLoadsQuietly) {
    Storage::SaveData(Tally{}, "tally");
    ASSERT_EQ(ReadFile(FileOf("tally")), "");
    auto loaded = Storage::LoadData<Tally>("tally");
    ASSERT_NE(loaded, nullptr);
    EXPECT_EQ(loaded->Count, 0);
    EXPECT_TRUE(host->Log().empty());
    EXPECT_EQ(folder.Files(), std::vector<std::string>{"tally"});
}

TEST_F(DataManagers, AFileInTheRecordsPlaceIsKeptAsideAndAFailingWriteReachesTheCaller) {
    CounterDataManager counter;
    auto path = FileOf(counter.RelativeFilePath());
    std::filesystem::create_directories(path);  // a folder where the file should be
    WriteFile(path / "inside", "kept");
    EXPECT_EQ(counter.Count(), 0);
    EXPECT_TRUE(host->HasLog(Engine::LogType::Warning, "[Storage] Load error: "));
    EXPECT_EQ(ReadFile(path.string() + ".unreadable-1/inside"), "kept");

    // The record is already in memory, so no load will notice this folder and set it aside; it
    // makes the write itself fail.
    std::filesystem::create_directories(path);  // and again, after the load
    EXPECT_THROW(counter.Set(4), std::system_error);
    EXPECT_EQ(counter.Count(), 4);         // memory keeps the change
    EXPECT_EQ(folder.Files().size(), 2u);  // no temporary file left behind
}

TEST_F(DataManagers, ABadFileThatCannotBeMovedAsideIsNotSavedOver) {
    CounterDataManager counter;
    auto path = FileOf(counter.RelativeFilePath());
    WriteFile(path, "not a save file");
    // Without write permission on the folder its entries cannot be renamed, so the damaged file
    // has to stay where it is.
    std::filesystem::permissions(folder.Path(), std::filesystem::perms::owner_read | std::filesystem::perms::owner_exec);
    {
        TestSupport::ObeyFileModes modes;
        EXPECT_EQ(counter.Count(), 0);
        EXPECT_TRUE(host->HasLog(Engine::LogType::Error, "[Storage] Could not move aside " + path.string()));
        // std::system_error derives from std::runtime_error, so the type alone would also accept
        // an ordinary failed write; the message shows that the save was refused on purpose.
        try {
            counter.Set(1);
            ADD_FAILURE() << "saved over a file that did not load";
        } catch (const std::runtime_error& e) {
            EXPECT_NE(std::string(e.what()).find("Not saving over " + path.string()), std::string::npos) << e.what();
        }
    }
    std::filesystem::permissions(folder.Path(), std::filesystem::perms::owner_all);
    EXPECT_THROW(counter.Set(2), std::runtime_error);  // held for the rest of the run
    EXPECT_EQ(ReadFile(path), "not a save file");

    std::filesystem::remove(path);  // gone: nothing left to protect
    counter.Set(3);
    EXPECT_EQ(CounterDataManager().Count(), 3);
}

TEST_F(DataManagers, ReloadRemoveResetAndReplaceWorkOnTheRecordAndItsFile) {
    CounterDataManager counter;
    counter.Set(3);

    CounterDataManager other;
    // This manager loads the saved 3 and replaces it with 11 on disk; counter still holds its own
    // 3 until ReloadInternal reads the file again.
    other.Set(11);
    counter.ReloadInternal();
    EXPECT_EQ(counter.Count(), 11);

    CounterDataManager replaced;
    replaced.SetData(CounterData{Brannock::SafeValues::SafeInt(40), "in memory"});
    EXPECT_EQ(replaced.Count(), 40);
    EXPECT_EQ(CounterDataManager().Count(), 11);  // nothing saved

    counter.RemoveFile();
    EXPECT_FALSE(counter.HasData());
    // With record and file both gone, the getter loads again and finds nothing, which gives the
    // constructor values.
    EXPECT_EQ(counter.Count(), 0);  // the record was forgotten too

    counter.Set(2);
    counter.Data().Name = "changed";
    counter.ResetAndSave();
    CounterDataManager reader;
    EXPECT_EQ(reader.Count(), 0);
    EXPECT_EQ(reader.Data().Name, "fresh");
}

TEST_F(DataManagers, WritingANeverReadManagerLoadsItsRecordFirst) {
    CounterDataManager().Set(7);
    CounterDataManager untouched;
    // A direct write skips the usual read through a getter. Without a load first, the fresh count
    // 0 would go over the saved 7.
    untouched.WriteDataStorage();
    EXPECT_EQ(CounterDataManager().Count(), 7);
}

TEST_F(DataManagers, DeleteAllDataClearsPreferencesFilesAndFolders) {
    Engine::PlayerPrefs::SetInt("IsFirstLaunch", 0);
    Engine::PlayerPrefs::Save();
    CounterDataManager().Set(1);
    std::filesystem::create_directories(folder.Path() / "cache" / "deep");
    WriteFile(folder.Path() / "cache" / "deep" / "bundle", "x");

    Storage::DeleteAllData();
    EXPECT_TRUE(folder.Files().empty());
    EXPECT_FALSE(Engine::PlayerPrefs::HasKey("IsFirstLaunch"));

    // The second round goes through ClearPersistentDataPath and expects the same result, this time
    // with a preference that was set but not followed by Save.
    Engine::PlayerPrefs::SetString("cons", "1");
    CounterDataManager().Set(2);
    std::filesystem::create_directories(folder.Path() / "sub");
    DataManagerBase::ClearPersistentDataPath();
    EXPECT_TRUE(folder.Files().empty());
    EXPECT_FALSE(Engine::PlayerPrefs::HasKey("cons"));
}

TEST_F(DataManagers, StorageLoadsNothingForAMissingFileAndRecordsShippedWithTheApp) {
    // A missing save is the normal state of a new folder and logs nothing, while a missing shipped
    // record is reported with a warning.
    EXPECT_EQ(Storage::LoadData<CounterData>("missing"), nullptr);
    EXPECT_TRUE(host->Log().empty());
    EXPECT_EQ(Storage::GetFullDataPath("abc"), folder.Path() / "abc");

    EXPECT_EQ(Storage::LoadConfig<SettingsData>("Saves/Missing"), nullptr);
    EXPECT_TRUE(host->HasLog(Engine::LogType::Warning, "[Storage] Load error: "));
}

TEST(StorageConfig, ReadsARecordFromTheBuiltInResources) {
    TestSupport::TempFolder content("data-content");
    // Only members 1 and 4 are present, both 0. Members left out keep their constructor value, so
    // Music stays true.
    content.Write("Resources/Saves/Default.bytes", std::string("\x08\x00\x20\x00", 4));
    Engine::TestHost host(content.ContentOptions());
    auto record = Storage::LoadConfig<SettingsData>("Saves/Default");
    ASSERT_NE(record, nullptr);
    EXPECT_FALSE(record->Sound);
    EXPECT_TRUE(record->Music);
    EXPECT_FALSE(record->Notifications);
}

TEST(StorageConfig, ARecordResourceLongerThanTheContentLimitIsNotReadAndTheWarningGivesBothSizes) {
    TestSupport::TempFolder content("data-content");
    content.Write("Resources/Saves/Default.bytes", "");
    const auto file = content.Path() / "Resources/Saves/Default.bytes";
    // One byte over is the smallest size that must be refused; resizing gives the file that length
    // without writing its content.
    std::filesystem::resize_file(file, Engine::MaxContentFileBytes + 1);  // sparse: never read
    Engine::TestHost host(content.ContentOptions());
    EXPECT_EQ(Storage::LoadConfig<SettingsData>("Saves/Default"), nullptr);
    const auto warnings = host.LogOfType(Engine::LogType::Warning);
    ASSERT_EQ(warnings.size(), 1u);
    for (const std::string& part : {file.string(), std::to_string(Engine::MaxContentFileBytes + 1) + " bytes",
                                   std::to_string(Engine::MaxContentFileBytes)})
        EXPECT_NE(warnings[0].message.find(part), std::string::npos) << warnings[0].message;
}

// ---- settings ----

TEST_F(DataManagers, SettingsEventsFireOnlyOnARealChangeAfterTheSave) {
    SettingsDataManager settings;
    std::vector<std::string> events;
    auto path = FileOf(settings.RelativeFilePath());
    auto listen = [&](Engine::Event<bool>& e, const char* name) {
        // The name is captured by value because it is a parameter of listen and is gone when the
        // event fires; the rest is captured by reference and outlives the calls below.
        e.Subscribe([&, name](bool value) {
            // The file already holds the new value when the event is raised.
            auto record = Geartide::Data::Codec::Decode<SettingsData>(ReadFile(path));
            // A stale file adds a suffix to the entry, so an event raised before the save fails
            // the list comparison below.
            events.push_back(std::string(name) + (value ? " on" : " off") +
                             (record.Sound == settings.Sound() && record.Music == settings.Music() &&
                                      record.Notifications == settings.Notifications()
                                  ? ""
                                  : " (before the save)"));
        });
    };
    listen(settings.SoundChanged, "sound");
    listen(settings.MusicChanged, "music");
    listen(settings.NotificationChanged, "notifications");

    settings.SetSound(true);
    settings.SetMusic(true);
    settings.SetVibration(true);
    settings.SetNotifications(true);
    EXPECT_TRUE(events.empty());
    EXPECT_FALSE(settings.HasData());  // an equal value does not save

    settings.SetSound(false);
    settings.SetSound(false);
    settings.SetMusic(false);
    settings.SetNotifications(false);
    settings.SetNotifications(true);
    EXPECT_EQ(events, (std::vector<std::string>{"sound off", "music off", "notifications off", "notifications on"}));

    events.clear();
    // Vibration is saved but raises none of the three events; in the bytes, the third pair turns
    // to 0.
    settings.SetVibration(false);
    EXPECT_TRUE(events.empty());
    EXPECT_EQ(ReadFile(path), std::string("\x08\x00\x10\x00\x18\x00\x20\x01", 8));

    SettingsDataManager reader;
    EXPECT_FALSE(reader.Vibration());
    EXPECT_TRUE(reader.Notifications());
}

}  // namespace
