/*
 * Fills the two registries that config reading depends on: one ties enumeration values to the
 * names used in JSON, the other ties config class names to types that can be created as a
 * LoadableConfig. RegisterConfigTypes is the entry point and may be called from several readers,
 * so it first checks whether its own enumerations are already present. ConfigsService uses the
 * class registry twice: to turn a reference's class name into a type, and later to create the
 * config of that type.
 */
#include "Scripts/Configs/ConfigTypes.h"

#include "Engine/Core/EnumRegistry.h"
#include "Engine/Core/TypeRegistry.h"
#include "Scripts/Configs/Abilities/AbilitiesConfig.h"
#include "Scripts/Configs/Assistants/AssistantsConfig.h"
#include "Scripts/Configs/BucksOffers/BucksOffersConfig.h"
#include "Scripts/Configs/CarType.h"
#include "Scripts/Configs/CarriableType.h"
#include "Scripts/Configs/ConstantsConfig.h"
#include "Scripts/Configs/ContentConfig.h"
#include "Scripts/Configs/CurrencyConfig.h"
#include "Scripts/Configs/DynamicOffers/DynamicOffersConfig.h"
#include "Scripts/Configs/LevelsConfig.h"
#include "Scripts/Configs/Location/CarBreakagesConfig.h"
#include "Scripts/Configs/Location/LocationAssetsConfig.h"
#include "Scripts/Configs/Markers/MarkerConfigs.h"
#include "Scripts/Configs/VFX/CarBreakageVfxConfig.h"
#include "Scripts/Configs/VFX/CoreVfxConfig.h"
#include "Scripts/Configs/Vehicles/VehiclesConfig.h"
#include "Scripts/Configs/ViewsConfig.h"
#include "Scripts/Configs/Visitors/VisitorsConfig.h"
#include "Scripts/Core/Stats/StatType.h"
#include "Scripts/Currency/Currency.h"

namespace Geartide::Configs {

namespace {

// Registers T under the base LoadableConfig, the same base that
// ConfigAssetReference::GetActualType and ConfigsService::LoadConfig search by. A reference may
// use either name, and ConfigsService also gives the short one to the loaded config through
// SetName. Changing either string breaks JSON that uses it, and the compiler cannot notice.
template <class T>
void RegisterConfig(const char* shortName, const char* fullName) {
    Engine::TypeRegistry::Register<LoadableConfig, T>(shortName, fullName);
}

// The strings are part of the data format: JSON may hold them as values or dictionary keys, and
// ConfigReading::NameOf returns them. A member added to an enumeration but not to its table here
// has no name, so NameOf gives its number as text and JSON cannot refer to it by name. Keep each
// table in step with its enumeration.
void RegisterEnums() {
    using Engine::EnumRegistry;
    using C = GlobalLevel::ContentType;
    // This enumeration doubles as the marker that RegisterConfigTypes looks for. Without it, each
    // call would register everything again; if it were registered elsewhere first, all the other
    // entries here would be skipped.
    EnumRegistry::Register<C>("Configs.GlobalLevel.ContentType", {{"None", C::None},
                                                                  {"Vehicle", C::Vehicle},
                                                                  {"Design", C::Design},
                                                                  {"Area", C::Area},
                                                                  {"Character", C::Character}});
    using V = Core::Configs::Visitors::VisitorType;
    EnumRegistry::Register<V>("Core.Configs.Visitors.VisitorType", {{"None", V::None}, {"VIPVisitor", V::VIPVisitor}});
    // Config fields accept a name or a number, so "Gold" and 2 read as the same value. Changing a
    // string here affects only data that uses the name; changing the enumerator's number affects
    // only data that uses the number.
    EnumRegistry::Register<CarType>("Geartide.CarType",
                                    {{"None", CarType::None}, {"Common", CarType::Common}, {"Gold", CarType::Gold}});
    using I = CarriableType;
    // There is no None here: 0 is Absorber, so a zero-initialised value already means a real item.
    EnumRegistry::Register<I>("Geartide.CarriableType", {{"Absorber", I::Absorber}, {"Piston", I::Piston}, {"Snack", I::Snack}});
    using H = VehicleType;
    EnumRegistry::Register<H>("Geartide.VehicleType", {{"None", H::None},
                                                       {"Unicycle", H::Unicycle},
                                                       {"Scooter", H::Scooter},
                                                       {"VacuumCleaner", H::VacuumCleaner},
                                                       {"BathDuck", H::BathDuck},
                                                       {"OfficeChair", H::OfficeChair},
                                                       {"RollerSkates", H::RollerSkates},
                                                       {"Skateboard", H::Skateboard},
                                                       {"DinoToy", H::DinoToy}});
    using D = Core::Configs::DynamicOffers::DynamicOfferType;
    EnumRegistry::Register<D>(
        "Core.Configs.DynamicOffers.DynamicOfferType",
        {{"None", D::None}, {"BucksOffer", D::BucksOffer}, {"VehicleOffer", D::VehicleOffer}, {"PetOffer", D::PetOffer}});
    using B = Core::Configs::BucksOffers::BucksOfferType;
    // BucksOfferConfig::FromJson stores the matching string in its Name, so a change here also
    // changes the name an offer carries. Case, for instance, yields "Case".
    EnumRegistry::Register<B>("Core.Configs.BucksOffers.BucksOfferType", {{"None", B::None}, {"Case", B::Case}});
    using A = AgentType;
    // These names can serve as the keys of the staff config's dictionary, where "Barista" selects
    // the levels of value 4. There is no None member, and 0 is Mechanic.
    EnumRegistry::Register<A>("Geartide.AgentType", {{"Mechanic", A::Mechanic},
                                                     {"Storekeeper", A::Storekeeper},
                                                     {"Admin", A::Admin},
                                                     {"Customer", A::Customer},
                                                     {"Barista", A::Barista},
                                                     {"Visitor", A::Visitor}});
    using T = AssetType;
    EnumRegistry::Register<T>("Geartide.AssetType", {{"None", T::None},
                                                     {"Simple", T::Simple},
                                                     {"Left", T::Left},
                                                     {"Right", T::Right},
                                                     {"Top", T::Top},
                                                     {"RestLeft", T::RestLeft},
                                                     {"RestRight", T::RestRight},
                                                     {"LeftGarageRoom", T::LeftGarageRoom},
                                                     {"RightGarageRoom", T::RightGarageRoom},
                                                     {"LeftGarageRoomPart1", T::LeftGarageRoomPart1},
                                                     {"LeftGarageRoomPart2", T::LeftGarageRoomPart2},
                                                     {"RightGarageRoomPart1", T::RightGarageRoomPart1},
                                                     {"RightGarageRoomPart2", T::RightGarageRoomPart2},
                                                     {"Lift", T::Lift}});
    using R = RoomType;
    EnumRegistry::Register<R>("Geartide.RoomType", {{"None", R::None},
                                                    {"Rest", R::Rest},
                                                    {"Storage", R::Storage},
                                                    {"Reception", R::Reception},
                                                    {"Garage", R::Garage},
                                                    {"Garage1", R::Garage1},
                                                    {"Garage2", R::Garage2},
                                                    {"Garage3", R::Garage3},
                                                    {"Garage4", R::Garage4}});
    using P = BreakagePlacement;
    EnumRegistry::Register<P>("Geartide.BreakagePlacement", {{"None", P::None},
                                                             {"FrontTire", P::FrontTire},
                                                             {"RearTire", P::RearTire},
                                                             {"FrontDoor", P::FrontDoor},
                                                             {"RearDoor", P::RearDoor},
                                                             {"Hood", P::Hood},
                                                             {"OilPan", P::OilPan},
                                                             {"ExhaustPipe", P::ExhaustPipe},
                                                             {"Windshield", P::Windshield},
                                                             {"Wipers", P::Wipers},
                                                             {"Lights", P::Lights}});
    using K = BreakageType;
    EnumRegistry::Register<K>("Geartide.BreakageType", {{"None", K::None},
                                                        {"FlatTire", K::FlatTire},
                                                        {"OverheatTire", K::OverheatTire},
                                                        {"BrokenDoorGlass", K::BrokenDoorGlass},
                                                        {"EngineSparks", K::EngineSparks},
                                                        {"EngineSmoke", K::EngineSmoke},
                                                        {"EngineSteam", K::EngineSteam},
                                                        {"EngineOverheat", K::EngineOverheat},
                                                        {"HoodCircuit", K::HoodCircuit},
                                                        {"OilLeak", K::OilLeak},
                                                        {"ExhaustSmoke", K::ExhaustSmoke},
                                                        {"BrokenWindshield", K::BrokenWindshield},
                                                        {"CrazyWipers", K::CrazyWipers},
                                                        {"CrazyLights", K::CrazyLights}});
}

}  // namespace

// Must run before a config class or an enumeration is looked up by name. Currency and stat
// registration run on each call, while the rest is added as one block, the enumerations first and
// then the classes. A new config class belongs below the check with the others.
void RegisterConfigTypes() {
    // These two stand before the check because it says nothing about whether they have run. Stat
    // names matter beyond parsing: AbilitiesConfig::GetAbilityInfo uses them as keys, and an
    // unregistered stat type would give a number instead of its name.
    RegisterCurrencyTypes();
    RegisterStatTypes();
    // One enumeration stands for the whole block. On the first call it is absent and everything
    // below runs; on the second it is found and nothing below does. This keeps repeated calls
    // cheap, such as the one BucksOfferConfig::FromJson makes for each offer.
    if (Engine::EnumRegistry::Find<GlobalLevel::ContentType>()) return;
    RegisterEnums();
    // The full names are plain text and are not derived from the C++ namespace. AbilitiesConfig,
    // for example, lives in Geartide::Core::Configs::Abilities but is listed without the leading
    // "Geartide". A new entry must match what the references write in "_configType".
    RegisterConfig<ConstantsConfig>("ConstantsConfig", "Geartide.Configs.ConstantsConfig");
    RegisterConfig<LevelsConfig>("LevelsConfig", "Geartide.Configs.LevelsConfig");
    RegisterConfig<ViewsConfig>("ViewsConfig", "Geartide.Configs.ViewsConfig");
    RegisterConfig<CurrencyConfig>("CurrencyConfig", "Geartide.Configs.CurrencyConfig");
    RegisterConfig<ContentConfig>("ContentConfig", "Configs.ContentConfig");
    RegisterConfig<LocationAssetsConfig>("LocationAssetsConfig", "Configs.LocationAssetsConfig");
    RegisterConfig<CarBreakagesConfig>("CarBreakagesConfig", "Configs.CarBreakagesConfig");
    RegisterConfig<Core::Configs::Visitors::VisitorsConfig>("VisitorsConfig", "Core.Configs.Visitors.VisitorsConfig");
    RegisterConfig<Core::Configs::Vehicles::VehiclesConfig>("VehiclesConfig", "Core.Configs.Vehicles.VehiclesConfig");
    RegisterConfig<Core::Configs::DynamicOffers::DynamicOffersConfig>(
        "DynamicOffersConfig", "Core.Configs.DynamicOffers.DynamicOffersConfig");
    RegisterConfig<Core::Configs::BucksOffers::BucksOffersConfig>("BucksOffersConfig",
                                                                  "Core.Configs.BucksOffers.BucksOffersConfig");
    RegisterConfig<Core::Configs::Markers::MarkerConfigs>("MarkerConfigs", "Core.Configs.Markers.MarkerConfigs");
    // This config calls RegisterConfigTypes from its own FromJson, so its enumeration names
    // resolve even when it is read without ConfigsService.
    RegisterConfig<Core::Configs::Assistants::AssistantsConfig>("AssistantsConfig",
                                                                "Core.Configs.Assistants.AssistantsConfig");
    // AbilitiesConfig::FromJson does not call RegisterConfigTypes itself. When it is loaded
    // through ConfigsService, ResolvedType has already done so.
    RegisterConfig<Core::Configs::Abilities::AbilitiesConfig>("AbilitiesConfig",
                                                              "Core.Configs.Abilities.AbilitiesConfig");
    RegisterConfig<CoreVfxConfig>("CoreVfxConfig", "Configs.CoreVfxConfig");
    RegisterConfig<CarBreakageVfxConfig>("CarBreakageVfxConfig", "Configs.CarBreakageVfxConfig");
}

}  // namespace Geartide::Configs
