#pragma once

#include <tuple>
#include <type_traits>

// How a saved record declares its wire form. A record lists its own members with their numbers,
// in ascending order, in a static SaveMembers(); a base record with sub-classes lists them with
// their include numbers in a static SaveSubTypes():
//
//     struct SettingsData {
//         bool Sound = true;
//         static constexpr auto SaveMembers() {
//             using namespace Geartide::Data::Codec;
//             return Members<SettingsData>(Member(1, &SettingsData::Sound, Required));
//         }
//     };
//
// A sub-class lists only the members it declares itself; one that declares none needs no table.
// A value type whose header stays clear of the codec lists its members in a specialisation of
// SaveTable instead (a static Members()), declared a friend, in a header the saved records include.
namespace Geartide::Data::Codec {

template <class T>
struct SaveTable {};

// A scalar member that is written even when it is zero.
struct RequiredTag {
    explicit constexpr RequiredTag() = default;
};
inline constexpr RequiredTag Required{};

template <class R, class T>
struct MemberInfo {
    using Record = R;
    using Type = T;
    int number;
    T R::*pointer;
    bool required;
};

template <class R, class T>
constexpr MemberInfo<R, T> Member(int number, T R::*pointer) {
    return {number, pointer, false};
}

template <class R, class T>
constexpr MemberInfo<R, T> Member(int number, T R::*pointer, RequiredTag) {
    return {number, pointer, true};
}

template <class R, class... M>
struct MemberTable {
    using Record = R;
    std::tuple<M...> members;
};

template <class R, class... M>
constexpr MemberTable<R, M...> Members(M... members) {
    static_assert((std::is_same_v<typename M::Record, R> && ...),
                  "a record's table lists only the members the record itself declares");
    return {std::tuple<M...>(members...)};
}

template <class S>
struct SubTypeInfo {
    using Type = S;
    int include;
};

template <class S>
constexpr SubTypeInfo<S> SubType(int include) {
    return {include};
}

template <class B, class... S>
struct SubTypeTable {
    using Base = B;
    std::tuple<S...> types;
};

template <class B, class... S>
constexpr SubTypeTable<B, S...> SubTypes(S... types) {
    return {std::tuple<S...>(types...)};
}

}  // namespace Geartide::Data::Codec
