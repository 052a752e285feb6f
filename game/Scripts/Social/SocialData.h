/*
 * Holds the saved progress of the two networks, one index and one finished flag for each, and
 * pairs the fields with member numbers for the save codec.
 */
#pragma once

#include <cstdint>

#include "Scripts/Data/Codec/Members.h"

namespace Geartide::Social {

// Where the player stands in each network's list of links.
struct SocialData {
    int32_t CurrentFacebookIndex = 0;
    int32_t CurrentInstagramIndex = 0;
    // With three links the index goes 0, 1, 2 and stays at 2 when this flag turns true.
    bool IsRewardGainedFacebook = false;
    bool IsRewardGainedInstagram = false;

    static constexpr auto SaveMembers() {
        using namespace Data::Codec;
        return Members<SocialData>(Member(1, &SocialData::CurrentFacebookIndex), Member(2, &SocialData::CurrentInstagramIndex),
                                   Member(3, &SocialData::IsRewardGainedFacebook),
                                   Member(4, &SocialData::IsRewardGainedInstagram));
    }
};

}  // namespace Geartide::Social
