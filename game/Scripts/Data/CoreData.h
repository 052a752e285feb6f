#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "EngineExtensions/Collections/SerializedDictionary.h"
#include "SafeValues/SafeInt.h"
#include "Scripts/Configs/AgentType.h"
#include "Scripts/Configs/SkinViewId.h"
#include "Scripts/Currency/GameResourceSave.h"
#include "Scripts/Data/Codec/Members.h"

namespace Geartide::Data {

struct BoxData;
struct AssistantData;
struct RegistrationTableData;
}  // namespace Geartide::Data
namespace Geartide::Core::Data {
struct RoomData;
}  // namespace Geartide::Core::Data

namespace Geartide::Data {

// The saved state of one station object, found by the id of its marker or slot.
struct BaseCoreData {
    using SafeInt = Brannock::SafeValues::SafeInt;
    virtual ~BaseCoreData() = 0;

    std::optional<std::string> Id;
    SafeInt Level;  // 0 not bought
    // Paid so far into the current purchase, which can be paid in parts; kept, once paid in full,
    // until the record's level reaches the level it bought.
    std::vector<GameResource> OverallSpentMarkerCurrency;
    // The pad level that payment is for; 0 in saves from before it was kept, where the payment is
    // for the level after the record's.
    int32_t SpentMarkerLevel = 0;

    static constexpr auto SaveMembers() {
        using namespace Codec;
        return Members<BaseCoreData>(Member(1, &BaseCoreData::Id), Member(2, &BaseCoreData::Level),
                                     Member(3, &BaseCoreData::OverallSpentMarkerCurrency),
                                     Member(4, &BaseCoreData::SpentMarkerLevel));
    }
    static constexpr auto SaveSubTypes() {
        using namespace Codec;
        return SubTypes<BaseCoreData>(SubType<BoxData>(100), SubType<AssistantData>(101),
                                      SubType<Core::Data::RoomData>(102), SubType<RegistrationTableData>(103));
    }
};
inline BaseCoreData::~BaseCoreData() = default;

// A repair bay: the look chosen for each bought level, position 0 for level 1.
struct BoxData : BaseCoreData {
    std::vector<SafeInt> AssetIndexes;
    static constexpr auto SaveMembers() { return Codec::Members<BoxData>(Codec::Member(1, &BoxData::AssetIndexes)); }
};

// A hired staff member.
struct AssistantData : BaseCoreData {
    AgentType AssistantType = AgentType::Mechanic;
    SkinViewId ViewId{};
    static constexpr auto SaveMembers() {
        using namespace Codec;
        return Members<AssistantData>(Member(1, &AssistantData::AssistantType), Member(2, &AssistantData::ViewId));
    }
};

// A reception desk.
struct RegistrationTableData : BaseCoreData {};

}  // namespace Geartide::Data

namespace Geartide::Core::Data {
// A room slot.
struct RoomData : Geartide::Data::BaseCoreData {};
}  // namespace Geartide::Core::Data

namespace Geartide::Data {

// The station's saved progress.
struct CoreData {
    using SafeInt = Brannock::SafeValues::SafeInt;
    std::vector<std::unique_ptr<BaseCoreData>> DataList;  // in the order the records were made
    SafeInt ServedVisitorsCount;
    Brannock::SerializedDictionary<std::string, SafeInt> SnacksAmount;  // by vending-machine id
    bool IsFreeVehicleOfferAttemptUsed = false;
    bool IsFreeBucksOfferAttemptUsed = false;

    static constexpr auto SaveMembers() {
        using namespace Codec;
        return Members<CoreData>(Member(1, &CoreData::DataList), Member(2, &CoreData::ServedVisitorsCount),
                                 Member(3, &CoreData::SnacksAmount), Member(4, &CoreData::IsFreeVehicleOfferAttemptUsed),
                                 Member(5, &CoreData::IsFreeBucksOfferAttemptUsed));
    }
};

}  // namespace Geartide::Data
