#pragma once

#include "EngineExtensions/Collections/SerializedDictionary.h"
#include "Engine/Time/DateTime.h"
#include "SafeValues/SafeInt.h"
#include "Scripts/Currency/Currency.h"
#include "Scripts/Data/Codec/Members.h"

namespace Geartide::Shop {

// The takes left of one special offer: free ones first, then for an advert.
struct AttemptModel {
    Brannock::SafeValues::SafeInt FreeTimes;
    Brannock::SafeValues::SafeInt AdsTimes;

    static constexpr auto SaveMembers() {
        using namespace Data::Codec;
        return Members<AttemptModel>(Member(1, &AttemptModel::FreeTimes), Member(2, &AttemptModel::AdsTimes));
    }
};

// The special offers' takes left per currency and when they refill next (local time; the empty
// date means never computed).
struct OfferData {
    Engine::DateTime TargetAttemptRefreshDate;
    Brannock::SerializedDictionary<Geartide::Currency, Shop::AttemptModel> AttemptModel;

    static constexpr auto SaveMembers() {
        using namespace Data::Codec;
        return Members<OfferData>(Member(1, &OfferData::TargetAttemptRefreshDate), Member(2, &OfferData::AttemptModel));
    }
};

}  // namespace Geartide::Shop
