#pragma once

#include <cstdint>

namespace Geartide::Tutorials {

// The tutorials by their saved number. None stands for no tutorial at all and counts as completed.
enum class TutorialId : int32_t {
    None = 0,
    Part1 = 1,
    PurchaseBox = 2,
    RecreationZone = 3,
    Skills = 4,
    NoAds = 5,
    NavigationTutorial = 6,
    Premium = 7,
    Quests = 8,
    ShopReward = 9,
};

// The member name ("Part1"); the number as text for a value that is no member.
const char* NameOf(TutorialId id);

}  // namespace Geartide::Tutorials
