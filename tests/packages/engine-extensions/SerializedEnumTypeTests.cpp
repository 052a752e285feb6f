/*
 * Checks the registry that ties an enumeration to its full name and entries, and the serialized
 * wrapper that stores nothing but that name and finds the enumeration through it. Registrations
 * outlive a single test, so the tests share them. They can still run in any order, because
 * registering the same enumeration again returns the existing entry.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "Engine/Core/EnumRegistry.h"
#include "Engine/Core/TypeRegistry.h"
#include "EngineExtensions/Types/SerializedEnumType.h"

using Brannock::SerializedEnumType;
using Engine::EnumRegistry;
using Engine::EnumType;

namespace Shop {
// Nothing has the value 2, which lets the tests ask for the name of a missing value.
enum class Currency { Unknown = 0, Bucks = 1, Gems = 3 };
// 200 does not fit a signed 8-bit number; it must come back as 200 and not as -56.
enum class Tier : uint8_t { Low = 1, High = 200 };
enum class Other { A };
struct Product {};
}  // namespace Shop

namespace {

// Returns a reference to the registered entry itself, so tests can compare addresses to prove
// identity.
const EnumType& RegisterCurrency() {
    return EnumRegistry::Register<Shop::Currency>(
        "Shop.Currency", {{"Unknown", Shop::Currency::Unknown}, {"Bucks", Shop::Currency::Bucks}, {"Gems", Shop::Currency::Gems}});
}

TEST(EnumRegistryTest, RegisteredNamesAndValues) {
    const EnumType& currency = RegisterCurrency();
    EXPECT_EQ(&RegisterCurrency(), &currency);  // registering again answers the first registration
    EXPECT_EQ(EnumRegistry::Find("Shop.Currency"), &currency);
    EXPECT_EQ(EnumRegistry::Find<Shop::Currency>(), &currency);
    EXPECT_EQ(currency.FullName(), "Shop.Currency");
    ASSERT_EQ(currency.Entries().size(), 3u);
    EXPECT_EQ(currency.Entries()[2].name, "Gems");
    EXPECT_EQ(currency.ValueOf("Gems"), 3);
    // Names are matched by exact case.
    EXPECT_EQ(currency.ValueOf("gems"), std::nullopt);
    ASSERT_NE(currency.NameOf(1), nullptr);
    EXPECT_EQ(*currency.NameOf(1), "Bucks");
    EXPECT_EQ(currency.NameOf(2), nullptr);

    const EnumType& tier = EnumRegistry::Register<Shop::Tier>("Shop.Tier", {{"Low", Shop::Tier::Low}, {"High", Shop::Tier::High}});
    EXPECT_EQ(tier.ValueOf("High"), 200);
    EXPECT_EQ(EnumRegistry::Find("Shop.Missing"), nullptr);
}

TEST(EnumRegistryTest, NameTakenByAnotherEnumerationOrEmptyIsAnError) {
    RegisterCurrency();
    // The name already belongs to Currency. A refused registration must leave no trace, so Other
    // is still unknown after both attempts.
    EXPECT_THROW(EnumRegistry::Register<Shop::Other>("Shop.Currency", {{"A", Shop::Other::A}}), std::invalid_argument);
    EXPECT_THROW(EnumRegistry::Register<Shop::Other>("", {{"A", Shop::Other::A}}), std::invalid_argument);
    EXPECT_EQ(EnumRegistry::Find<Shop::Other>(), nullptr);
}

TEST(SerializedEnumTypeTest, ReadsTheEnumerationOfTheStoredName) {
    const EnumType& currency = RegisterCurrency();
    auto stored = nlohmann::json::parse(R"({"_typeName":"Shop.Currency"})").get<SerializedEnumType>();
    EXPECT_EQ(stored.Type(), &currency);

    // Starts out non-null so that the failed lookup is seen to reset it.
    const EnumType* found = &currency;
    EXPECT_FALSE(SerializedEnumType::TryGetEnumType("Shop.Product", found));  // a class, not an enumeration
    EXPECT_EQ(found, nullptr);
    EXPECT_FALSE(SerializedEnumType::TryGetEnumType("", found));

    SerializedEnumType value;
    EXPECT_EQ(value.Type(), nullptr);
    value.SetType(&currency);
    EXPECT_EQ(nlohmann::json(value), nlohmann::json::parse(R"({"_typeName":"Shop.Currency"})"));
    // A null type is allowed: it is stored as an empty name and reads back as null.
    value.SetType(nullptr);
    EXPECT_EQ(nlohmann::json(value)["_typeName"], "");
    EXPECT_EQ(value.Type(), nullptr);
}

TEST(SerializedEnumTypeTest, StoredNameOfAClassReadsAsNothing) {
    // Known to the type registry, but not an enumeration.
    Engine::TypeRegistry::RegisterName<Shop::Product>("Product", "Shop.Product");
    auto stored = nlohmann::json::parse(R"({"_typeName":"Shop.Product"})").get<SerializedEnumType>();
    // A name that is no enumeration gives null instead of an exception.
    EXPECT_EQ(stored.Type(), nullptr);
}

}  // namespace
