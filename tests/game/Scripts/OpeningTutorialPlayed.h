#pragma once

// A player who has played the opening tutorial: the suites that run the shipped services or boot
// the game test the station as it runs after it, so the tutorial that holds the first clients and
// cars back does not start. The tutorials' own suites play it.

#include "Scripts/Data/Storage.h"
#include "Scripts/Tutorials/Data/TutorialData.h"
#include "Scripts/Tutorials/Data/TutorialDataManager.h"
#include "Scripts/Data/EncryptionUtilities.h"

namespace TestSupport {

// Writes the tutorial record with the opening tutorial completed, unless the folder has one.
inline void SaveOpeningTutorialPlayed() {
    const std::string file = Geartide::EncryptionUtilities::GetMD5Hash("TutorialDataManager");
    if (Geartide::Data::Storage::HasData(file)) return;
    Geartide::Tutorials::TutorialData played;
    played.CompletedTutorialSteps.Add(Geartide::Tutorials::TutorialId::Part1);
    Geartide::Data::Storage::SaveData(played, file);
}

}  // namespace TestSupport
