/*
 * Each record describes itself to the codec through static functions: SaveMembers ties field
 * numbers to member pointers, and SaveSubTypes, on a base class, ties numbers to the concrete
 * classes. The codec chooses the encoding by the member's type, and Required makes it write a
 * value even at zero. In the bytes a member is known by its number and not by its name, so
 * changing a number breaks the hex the tests expect. BaseCoreData and its sub-classes are owned
 * through CoreData's list, while small records such as Scalars and Nesting each cover a group of
 * member kinds.
 */
#pragma once

// Record shapes for the codec's tests and its fuzz target: the station-progress record as the
// game saves it, and small records covering every member kind.

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "Engine/Time/DateTime.h"
#include "SafeValues/SafeFloat.h"
#include "SafeValues/SafeInt.h"
#include "SafeValues/SafeLong.h"
#include "Scripts/Data/Codec/Members.h"

namespace CodecTestRecords {

using Brannock::SafeValues::SafeFloat;
using Brannock::SafeValues::SafeInt;
using Brannock::SafeValues::SafeLong;
using namespace Geartide::Data::Codec;

// Insertion-ordered, like the game's serialisable dictionary.
template <class K, class V>
class OrderedMap {
public:
    using key_type = K;
    using mapped_type = V;
    using value_type = std::pair<K, V>;

    // Searches from the front and appends on a miss, so a known key keeps its place and a new one
    // goes last with a value-initialised V. The reference points into the vector, so a later
    // insertion can invalidate it.
    V& operator[](const K& key) {
        for (auto& e : _entries)
            if (e.first == key) return e.second;
        _entries.emplace_back(key, V{});
        return _entries.back().second;
    }
    auto begin() const { return _entries.begin(); }
    auto end() const { return _entries.end(); }
    std::size_t size() const { return _entries.size(); }
    // Takes a position, not a key as std::map does, and throws std::out_of_range past the end.
    const value_type& at(std::size_t i) const { return _entries.at(i); }

private:
    std::vector<value_type> _entries;
};

enum class Currency : int32_t { Unknown = 0, Bucks = 1, Experience = 2, Gems = 3 };
enum class AgentType : int32_t { Mechanic = 0, Storekeeper = 1, Admin = 2 };
enum class SkinViewId : int32_t { Player = 0, Staff = 1 };

struct GameResource {
    int32_t Amount = 0;
    // The member hides the enum of the same name inside the struct, so the type needs its
    // namespace.
    CodecTestRecords::Currency Currency = CodecTestRecords::Currency::Unknown;

    static constexpr auto SaveMembers() {
        return Members<GameResource>(Member(1, &GameResource::Amount, Required),
                                     Member(2, &GameResource::Currency, Required));
    }
};

// SaveSubTypes below names these classes, yet they derive from BaseCoreData and can only be
// defined after it.
struct BoxData;
struct AssistantData;
struct RoomData;
struct RegistrationTableData;

struct BaseCoreData {
    // Pure, so that the base cannot be created on its own, and virtual, so that deleting through a
    // base pointer destroys the whole record.
    virtual ~BaseCoreData() = 0;
    std::optional<std::string> Id;
    SafeInt Level;
    std::vector<GameResource> OverallSpentMarkerCurrency;

    static constexpr auto SaveMembers() {
        return Members<BaseCoreData>(Member(1, &BaseCoreData::Id), Member(2, &BaseCoreData::Level),
                                     Member(3, &BaseCoreData::OverallSpentMarkerCurrency));
    }
    static constexpr auto SaveSubTypes() {
        // These numbers are fields of the same message as members 1 to 3, so a number must not be
        // used in both lists.
        return SubTypes<BaseCoreData>(SubType<BoxData>(100), SubType<AssistantData>(101), SubType<RoomData>(102),
                                      SubType<RegistrationTableData>(103));
    }
};
// A pure virtual destructor still needs a body, because the destructor of each sub-class calls it.
inline BaseCoreData::~BaseCoreData() = default;

struct BoxData : BaseCoreData {
    std::vector<SafeInt> AssetIndexes;
    static constexpr auto SaveMembers() { return Members<BoxData>(Member(1, &BoxData::AssetIndexes)); }
};

struct AssistantData : BaseCoreData {
    AgentType AssistantType = AgentType::Mechanic;
    SkinViewId ViewId = SkinViewId::Player;
    static constexpr auto SaveMembers() {
        return Members<AssistantData>(Member(1, &AssistantData::AssistantType), Member(2, &AssistantData::ViewId));
    }
};

// With no members of its own, this class is told apart in the data only by an empty field 102, and
// the one below by 103.
struct RoomData : BaseCoreData {};
struct RegistrationTableData : BaseCoreData {};

struct CoreData {
    // Owns the records and keeps their concrete type; the order of the list is the order in the
    // data.
    std::vector<std::unique_ptr<BaseCoreData>> DataList;
    SafeInt ServedVisitorsCount;
    OrderedMap<std::string, SafeInt> SnacksAmount;
    bool IsFreeVehicleOfferAttemptUsed = false;
    bool IsFreeBucksOfferAttemptUsed = false;

    static constexpr auto SaveMembers() {
        return Members<CoreData>(Member(1, &CoreData::DataList), Member(2, &CoreData::ServedVisitorsCount),
                                 Member(3, &CoreData::SnacksAmount),
                                 Member(4, &CoreData::IsFreeVehicleOfferAttemptUsed),
                                 Member(5, &CoreData::IsFreeBucksOfferAttemptUsed));
    }
};

// The player's wallet shape: masked balances and a nested record of masked totals.
struct SpentCurrencyData {
    SafeInt Level, Experience, Bucks, Stones, Gems, ExperienceTokens;
    static constexpr auto SaveMembers() {
        using S = SpentCurrencyData;
        return Members<S>(Member(1, &S::Level), Member(2, &S::Experience), Member(3, &S::Bucks), Member(4, &S::Stones),
                          Member(5, &S::Gems), Member(6, &S::ExperienceTokens));
    }
};

struct PlayerData {
    SafeInt Level, Experience, Bucks, Stones, Gems, ExperienceTokens;
    // Held by value, so it is written even when all its totals are untouched, as an empty message.
    SpentCurrencyData Spent;
    static constexpr auto SaveMembers() {
        using P = PlayerData;
        return Members<P>(Member(1, &P::Level), Member(2, &P::Experience), Member(3, &P::Bucks), Member(4, &P::Stones),
                          Member(5, &P::Gems), Member(6, &P::ExperienceTokens), Member(7, &P::Spent));
    }
};

// The negative value is there to cover enums that need a ten-byte varint.
enum class Kind : int32_t { Zero = 0, One = 1, Negative = -2 };

struct Inner {
    int32_t A = 0;
    static constexpr auto SaveMembers() { return Members<Inner>(Member(1, &Inner::A)); }
};

struct Scalars {
    bool B = false;
    int32_t I = 0;
    int64_t L = 0;
    float F = 0;
    Kind E = Kind::Zero;
    int32_t R = 0;  // required, with a two-byte key
    static constexpr auto SaveMembers() {
        return Members<Scalars>(Member(1, &Scalars::B), Member(2, &Scalars::I), Member(3, &Scalars::L),
                                Member(4, &Scalars::F), Member(5, &Scalars::E), Member(16, &Scalars::R, Required));
    }
};

struct Texts {
    std::string S;
    std::optional<std::string> O;
    static constexpr auto SaveMembers() { return Members<Texts>(Member(1, &Texts::S), Member(2, &Texts::O)); }
};

struct Nesting {
    // N, O and P hold the same record in three ways: by value, as an optional and behind a
    // pointer. The first is always written, the other two only when present. The unique_ptr also
    // makes Nesting movable but not copyable.
    Inner N;
    std::optional<Inner> O;
    std::unique_ptr<Inner> P;
    SafeInt M;
    SafeLong ML;
    SafeFloat MF;
    static constexpr auto SaveMembers() {
        return Members<Nesting>(Member(1, &Nesting::N), Member(2, &Nesting::O), Member(3, &Nesting::P),
                                Member(4, &Nesting::M), Member(5, &Nesting::ML), Member(6, &Nesting::MF));
    }
};

struct Lists {
    std::vector<int32_t> I;
    std::vector<SafeInt> M;
    std::vector<std::string> S;
    std::vector<Inner> R;
    // std::vector<bool> hands out proxy objects and not references to bool, so it behaves unlike
    // the other vectors here.
    std::vector<bool> B;
    std::set<std::string> Tags;
    static constexpr auto SaveMembers() {
        return Members<Lists>(Member(1, &Lists::I), Member(2, &Lists::M), Member(3, &Lists::S), Member(4, &Lists::R),
                              Member(5, &Lists::B), Member(6, &Lists::Tags));
    }
};

struct Maps {
    OrderedMap<std::string, SafeInt> ByName;
    // std::map sorts its entries by key, so these are written in key order, while the OrderedMap
    // members keep the order of insertion.
    std::map<Kind, int32_t> ByKind;
    OrderedMap<int32_t, std::unique_ptr<Inner>> ByNumber;
    std::map<Engine::DateTime, bool> ByDate;
    static constexpr auto SaveMembers() {
        return Members<Maps>(Member(1, &Maps::ByName), Member(2, &Maps::ByKind), Member(3, &Maps::ByNumber),
                             Member(4, &Maps::ByDate));
    }
};

struct Dated {
    Engine::DateTime When;
    std::vector<Engine::DateTime> Many;
    static constexpr auto SaveMembers() { return Members<Dated>(Member(1, &Dated::When), Member(2, &Dated::Many)); }
};

// A record that nests itself, for the depth limit.
struct Chain {
    // A record cannot hold itself by value, so the link is a pointer. A null one ends the chain
    // and is not written.
    std::unique_ptr<Chain> Next;
    static constexpr auto SaveMembers() { return Members<Chain>(Member(1, &Chain::Next)); }
};

}  // namespace CodecTestRecords
