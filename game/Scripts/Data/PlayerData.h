#pragma once

#include "SafeValues/SafeInt.h"
#include "Scripts/Data/Codec/Members.h"

namespace Geartide::Data {

// The totals ever spent of each currency with a balance. Level is never changed.
struct SpentCurrencyData {
    using SafeInt = Brannock::SafeValues::SafeInt;
    SafeInt Level;
    SafeInt Experience;
    SafeInt Bucks;
    SafeInt Stones;
    SafeInt Gems;
    SafeInt ExperienceTokens;

    static constexpr auto SaveMembers() {
        using namespace Codec;
        using S = SpentCurrencyData;
        return Members<S>(Member(1, &S::Level), Member(2, &S::Experience), Member(3, &S::Bucks), Member(4, &S::Stones),
                          Member(5, &S::Gems), Member(6, &S::ExperienceTokens));
    }
};

// The player's stored level and balances. A fresh record holds level 0, which reads as 1.
struct PlayerData {
    using SafeInt = Brannock::SafeValues::SafeInt;
    SafeInt Level;
    SafeInt Experience;
    SafeInt Bucks;
    SafeInt Stones;
    SafeInt Gems;
    SafeInt ExperienceTokens;
    Data::SpentCurrencyData SpentCurrencyData;

    static constexpr auto SaveMembers() {
        using namespace Codec;
        using P = PlayerData;
        return Members<P>(Member(1, &P::Level), Member(2, &P::Experience), Member(3, &P::Bucks), Member(4, &P::Stones),
                          Member(5, &P::Gems), Member(6, &P::ExperienceTokens), Member(7, &P::SpentCurrencyData));
    }
};

}  // namespace Geartide::Data
