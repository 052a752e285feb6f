#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "Engine/Time/DateTime.h"
#include "Scripts/Data/Codec/Members.h"

namespace Geartide::Shop {

// One store purchase: the product, when (local time) and its reference price.
struct PurchaseInfo {
    std::string Id;
    Engine::DateTime DateTime;
    float ReferencePrice = 0;

    static constexpr auto SaveMembers() {
        using namespace Data::Codec;
        return Members<PurchaseInfo>(Member(1, &PurchaseInfo::Id), Member(2, &PurchaseInfo::DateTime),
                                     Member(3, &PurchaseInfo::ReferencePrice));
    }
};

struct DayOrder {
    bool operator()(const Engine::DateTime& a, const Engine::DateTime& b) const { return a.Ticks() < b.Ticks(); }
};

// The purchase history: every store purchase, oldest first; the ids of purchases the store has not
// answered yet or holds pending (an id may occur more than once); the purchases per local day.
struct PurchaseData {
    std::vector<PurchaseInfo> PurchaseInfos;
    std::vector<std::string> DeferredProducts;
    std::map<Engine::DateTime, int32_t, DayOrder> PurchaseStory;

    static constexpr auto SaveMembers() {
        using namespace Data::Codec;
        return Members<PurchaseData>(Member(1, &PurchaseData::PurchaseInfos), Member(2, &PurchaseData::DeferredProducts),
                                     Member(3, &PurchaseData::PurchaseStory));
    }
};

}  // namespace Geartide::Shop
