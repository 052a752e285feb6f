// The saved skin records: their wire form and the owned-skins manager's saves.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../Data/Codec/CodecTestSupport.h"
#include "Scripts/Data/Storage.h"
#include "Scripts/Skins/Data/SkinDataManager.h"
#include "Scripts/Skins/SkinTriggerDataManager.h"
#include "SkinsTestSupport.h"

namespace {

using namespace CodecTestSupport;
using Geartide::SkinData;
using Geartide::SkinDataManager;
using Geartide::SkinTriggerDataManager;
using Geartide::Data::Codec::Decode;

TEST(SkinRecords, SkinDataWritesTheCurrentSkinThenOneEntryPerOwnedSkinInTheOrderOwned) {
    EXPECT_EQ(HexOf(SkinData{}), "");
    SkinData data;
    data.SkinType = "a";
    data.UnlockedSkins.Add("c");
    data.UnlockedSkins.Add("b");
    data.UnlockedSkins.Add("c");
    // 0A is field one and 12 is field two, each followed by a length and the text: "a", then "c"
    // and "b". The second "c" adds no entry, since the skin is already owned.
    EXPECT_EQ(HexOf(data), "0A 01 61 12 01 63 12 01 62");

    SkinData empty;
    empty.SkinType = "";
    EXPECT_EQ(HexOf(empty), "0A 00");

    // The bytes name "c" twice; reading drops the repeat and keeps the first position, so the
    // order is c, b.
    auto read = Decode<SkinData>(Bytes("0A 01 61 12 01 63 12 01 62 12 01 63"));
    EXPECT_EQ(read.SkinType, "a");
    EXPECT_EQ(std::vector<std::string>(read.UnlockedSkins.begin(), read.UnlockedSkins.end()),
              (std::vector<std::string>{"c", "b"}));
}

TEST(SkinRecords, UnlockDataWritesGrantedSkinsThenPendingEntriesWithTheirUnixStart) {
    SkinTriggerDataManager::UnlockData data;
    EXPECT_EQ(HexOf(data), "");
    data.UnlockedSkins.Add("s");
    data.Datas.push_back({"d", 300});
    data.Datas.push_back({"e", 0});
    // After the granted "s" (0A 01 73) come the nested entries. The first has six bytes: the id
    // "d", then 10 AC 02 for the start time 300. The second has three, because a start time of
    // zero is not written and reads back as 0.
    EXPECT_EQ(HexOf(data), "0A 01 73 12 06 0A 01 64 10 AC 02 12 03 0A 01 65");

    auto read = Decode<SkinTriggerDataManager::UnlockData>(Bytes("0A 01 73 12 06 0A 01 64 10 AC 02 12 03 0A 01 65"));
    EXPECT_TRUE(read.UnlockedSkins.Contains("s"));
    ASSERT_EQ(read.Datas.size(), 2u);
    EXPECT_EQ(read.Datas[0].Id, "d");
    EXPECT_EQ(read.Datas[0].StartTime, 300);
    EXPECT_EQ(read.Datas[1].Id, "e");
    EXPECT_EQ(read.Datas[1].StartTime, 0);
}

// Counts the manager's writes.
class CountingSkinData : public SkinDataManager {
public:
    int writes = 0;
    // Counts first and then calls the base method, so the saves still reach storage and can be
    // loaded at the end of the test.
    void WriteDataStorage() override {
        ++writes;
        SkinDataManager::WriteDataStorage();
    }
};

TEST(SkinDataManager, SettingTheSavedSkinWritesAgainWhileOwningASkinTwiceWritesOnce) {
    SkinsTests::SaveFolder folder;
    auto host = folder.StartHost();
    CountingSkinData skins;
    EXPECT_EQ(skins.SkinId(), "");
    skins.SetSkin("cowboy");
    skins.SetSkin("cowboy");
    // SetSkin writes even when the name is unchanged, so two calls make two writes. The two
    // unlocks of "pirate" add one more, which makes three.
    EXPECT_EQ(skins.writes, 2);
    skins.UnlockSkin("pirate");
    skins.UnlockSkin("pirate");
    EXPECT_EQ(skins.writes, 3);
    EXPECT_TRUE(skins.IsSkinUnlocked("pirate"));
    // Setting a skin as the saved one does not make it owned.
    EXPECT_FALSE(skins.IsSkinUnlocked("cowboy"));

    auto saved = Geartide::Data::Storage::LoadData<SkinData>(skins.RelativeFilePath());
    ASSERT_TRUE(saved);
    EXPECT_EQ(saved->SkinType, "cowboy");
    EXPECT_TRUE(saved->UnlockedSkins.Contains("pirate"));
    // The file is named after the manager's class, as every core manager's is.
    EXPECT_EQ(skins.RelativeFilePath(), Geartide::EncryptionUtilities::GetMD5Hash("SkinDataManager"));
}

}  // namespace
