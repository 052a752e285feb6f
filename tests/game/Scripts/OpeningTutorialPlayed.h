#pragma once

// A player who has played the tutorials: the suites that run the shipped services or boot the game
// test the station as it runs after them, so no tutorial holds the clients back, keeps the saves
// or takes the touches. The tutorials' own suites play them, after the opening one when asked.

#include <initializer_list>
#include <string>

#include "Scripts/Data/Storage.h"
#include "Scripts/Tutorials/Data/TutorialData.h"
#include "Scripts/Tutorials/Data/TutorialDataManager.h"
#include "Scripts/Data/EncryptionUtilities.h"

namespace TestSupport {

// Writes the tutorial record with the tutorials completed, unless the folder has one.
inline void SaveTutorialsPlayed(std::initializer_list<Geartide::Tutorials::TutorialId> ids) {
    const std::string file = Geartide::EncryptionUtilities::GetMD5Hash("TutorialDataManager");
    if (Geartide::Data::Storage::HasData(file)) return;
    Geartide::Tutorials::TutorialData played;
    for (auto id : ids) played.CompletedTutorialSteps.Add(id);
    Geartide::Data::Storage::SaveData(played, file);
}

// Every tutorial.
inline void SaveTutorialsPlayed() {
    using Geartide::Tutorials::TutorialId;
    SaveTutorialsPlayed({TutorialId::Part1, TutorialId::PurchaseBox, TutorialId::RecreationZone, TutorialId::Skills,
                         TutorialId::NoAds, TutorialId::NavigationTutorial, TutorialId::Premium, TutorialId::Quests,
                         TutorialId::ShopReward});
}

}  // namespace TestSupport
