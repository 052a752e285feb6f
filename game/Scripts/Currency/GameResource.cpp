/*
 * Ties the currency enumerations and the analytics placements to their texts, and reads and prints
 * an amount of a currency. The tables in RegisterCurrencyTypes are the shared source: NameOf looks
 * names up in them for both ToString overloads, and FromJson needs them to read a currency stored
 * by name. Both call the registration themselves, so no start-up order has to be kept.
 */
#include "Scripts/Currency/GameResource.h"

#include <stdexcept>

#include <nlohmann/json.hpp>

#include "Engine/Core/EnumRegistry.h"
#include "Engine/Core/JsonNumber.h"
#include "EngineExtensions/Collections/SerializedDictionary.h"
#include "Scripts/Analytics/GamePlacement.h"

namespace Geartide {

namespace {

// Takes any enumeration registered below. Currency 3 gives "Gems"; a value without an entry, such
// as 42, gives "42", so a number from newer or damaged data still prints instead of failing.
template <class E>
std::string NameOf(E value) {
    RegisterCurrencyTypes();
    const auto number = static_cast<int64_t>(value);
    const auto* type = Engine::EnumRegistry::Find<E>();
    const std::string* name = type ? type->NameOf(number) : nullptr;
    return name ? *name : std::to_string(number);
}

}  // namespace

// Runs on each name lookup and each read of a resource, so repeating it must stay harmless. A new
// enumeration member needs its entry here too, or it prints as a number.
void RegisterCurrencyTypes() {
    using C = Currency;
    Engine::EnumRegistry::Register<C>("Geartide.Currency", {{"Unknown", C::Unknown},
                                                            {"Bucks", C::Bucks},
                                                            {"Experience", C::Experience},
                                                            {"Gems", C::Gems},
                                                            {"Stones", C::Stones},
                                                            {"Tips", C::Tips},
                                                            {"ExperienceTokens", C::ExperienceTokens},
                                                            {"CarPart", C::CarPart},
                                                            {"Snack", C::Snack}});
    using U = CurrencyBarUpdateType;
    Engine::EnumRegistry::Register<U>(
        "Geartide.CurrencyBarUpdateType",
        {{"None", U::None}, {"Apply", U::Apply}, {"ApplyInstantly", U::ApplyInstantly}, {"ApplyUndo", U::ApplyUndo}});
    using P = Analytics::GamePlacement;
    // The placements are registered along with the currencies because NameOf, which also serves
    // their ToString, calls just this function.
    Engine::EnumRegistry::Register<P>("Analytics.GamePlacement", {{"Setup", P::Setup},
                                                                  {"Marker", P::Marker},
                                                                  {"RegistrationTable", P::RegistrationTable},
                                                                  {"ChoosePopup", P::ChoosePopup},
                                                                  {"Abilities", P::Abilities},
                                                                  {"Shop", P::Shop},
                                                                  {"SpeedUpPopup", P::SpeedUpPopup},
                                                                  {"LevelUp", P::LevelUp},
                                                                  {"CurrencyExchange", P::CurrencyExchange},
                                                                  {"SpecialOffers", P::SpecialOffers},
                                                                  {"BucksOfferPopup", P::BucksOfferPopup},
                                                                  {"Tips", P::Tips},
                                                                  {"Delievery", P::Delievery},
                                                                  {"OfflineRewards", P::OfflineRewards},
                                                                  {"SocialLinks", P::SocialLinks},
                                                                  {"DailyRewards", P::DailyRewards},
                                                                  {"DailyChallenges", P::DailyChallenges},
                                                                  {"Vending", P::Vending},
                                                                  {"VipClientPopup", P::VipClientPopup},
                                                                  {"SkinsLayout", P::SkinsLayout},
                                                                  {"ExperienceTokensPurchase", P::ExperienceTokensPurchase}});
}

std::string ToString(Currency currency) { return NameOf(currency); }

namespace Analytics {
std::string ToString(GamePlacement placement) { return NameOf(placement); }
}  // namespace Analytics

std::string GameResource::ToString() const {
    // For 250 Gems the text is a sprite tag naming Gems, a blank and 250. The namespace is spelled
    // out because a plain ToString here would find this method, which takes no argument, and not
    // the function for a currency.
    return "<sprite name=\"" + Geartide::ToString(_currency) + "\"> " + std::to_string(_amount);
}

void GameResource::FromJson(const nlohmann::json& json) {
    if (!json.is_object()) throw std::invalid_argument("a game resource is an object with \"_currency\" and \"_amount\"");
    // Must come before ReadStored, which can resolve a currency name only once the names are
    // registered.
    RegisterCurrencyTypes();
    // A missing key leaves the currency as it was: Unknown on a fresh object, the former value on
    // one that is read again. The amount likewise passes its current value as the fallback.
    if (auto it = json.find("_currency"); it != json.end()) Brannock::detail::ReadStored(*it, _currency);
    _amount = Engine::JsonNumber::Read<int32_t>(json, "_amount", _amount);
}

}  // namespace Geartide
