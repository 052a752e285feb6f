/*
 * Builds one car, two effects and an effects config as JSON, and gives tests a fixture that serves
 * them as local bundles. SetUp fills the content first, then starts the host, then registers and
 * runs the configs service, and after it the load service. From there MakeCar preloads and
 * instantiates the car and gives it a bay, Part reaches objects inside it by path, and Seconds
 * moves the host on. The id constants hold this together, since the id an asset is added under is
 * the one the config and MakeCar use to refer to it. TearDown turns errors in the host's log into
 * test failures.
 */
#pragma once

#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "Engine/Core/Debug.h"
#include "Engine/Scene/SceneObject.h"
#include "Engine/Scene/Transform.h"
#include "Scripts/Configs/ConfigsService.h"
#include "Scripts/Core/Cars/CarView.h"
#include "Scripts/GameTypes.h"
#include "Scripts/Services/LoadService.h"
#include "Scripts/Services/Services.h"
#include "support/RemoteContentTestSupport.h"
#include "support/TypeRegistration.h"

namespace CarsTests {

// Each id is used twice: once to add the asset to the content and once to refer to it, either from
// the effects config or from MakeCar. The ids must stay distinct, because they are the keys that
// tell the assets apart.
constexpr const char* kCar = "ca000000000000000000000000000001";
constexpr const char* kSmoke = "ca000000000000000000000000000002";
constexpr const char* kFlat = "ca000000000000000000000000000003";
// Serves as the config's entry name in its bundle, as its asset id and as the key of the reference
// handed to the configs service.
constexpr const char* kVfxConfig = "ca0000000000000000000000000000c1";

// A small car: a front tire with flat parts for the left side, the right side, both (3) and All
// (4) alone and an overheat part for both; a hood whose broken and regular panels open and close,
// each side with an engine renderer; wipers of both sides; broken glass of the windshield; tire
// and engine anchors; two pad slots, the second for the right side only.
inline nlohmann::json TestCar() {
    // A ref is a slash path below the car's root, so renaming a child means changing the paths
    // that go through it. The broken parts of the tire, the hood and the glass start inactive and
    // the regular ones active, while the wiper objects all start active. EngineSmoke and
    // EngineOverheat name the same hood panels, so for one side both kinds act on the same pair of
    // objects. Text that is not valid JSON makes parse throw.
    return nlohmann::json::parse(R"json({
  "name": "Test Car",
  "components": [
    {"type": "BoxCollider", "fields": {"size": [2, 1.5, 4]}},
    {"type": "CarView", "fields": {
      "_collider": {"ref": "", "component": "BoxCollider"},
      "_carBreakageAnimationView": {"ref": "Effects"},
      "_idleSound": "Gameplay_Car_Idle_2",
      "_placements": [
        {"Key": "FrontTire", "Value": {"_breakages": [
          {"Key": "FlatTire", "Value": [
            {"_side": "Left", "_brokenState": {"ref": "FrontTire/Left Flat"}, "_regularState": {"ref": "FrontTire/Left Regular"}},
            {"_side": "Right", "_brokenState": {"ref": "FrontTire/Right Flat"}, "_regularState": {"ref": "FrontTire/Right Regular"}},
            {"_side": 3, "_brokenState": {"ref": "FrontTire/Both Flat"}, "_regularState": {"ref": "FrontTire/Both Regular"}},
            {"_side": "All", "_brokenState": {"ref": "FrontTire/All Flat"}, "_regularState": {"ref": "FrontTire/All Regular"}}]},
          {"Key": "OverheatTire", "Value": [
            {"_side": 3, "_brokenState": {"ref": "FrontTire/Hot"}, "_regularState": {"ref": "FrontTire/Cool"}}]}]}},
        {"Key": "Hood", "Value": {"_breakages": [
          {"Key": "EngineSmoke", "Value": [
            {"_side": "Left", "_brokenState": {"ref": "Hood/Broken L"}, "_regularState": {"ref": "Hood/Regular L"}},
            {"_side": "Right", "_brokenState": {"ref": "Hood/Broken R"}, "_regularState": {"ref": "Hood/Regular R"}}]},
          {"Key": "EngineOverheat", "Value": [
            {"_side": "Left", "_brokenState": {"ref": "Hood/Broken L"}, "_regularState": {"ref": "Hood/Regular L"}},
            {"_side": "Right", "_brokenState": {"ref": "Hood/Broken R"}, "_regularState": {"ref": "Hood/Regular R"}}]}]}},
        {"Key": "Wipers", "Value": {"_breakages": [
          {"Key": "CrazyWipers", "Value": [
            {"_side": 3, "_brokenState": {"ref": "Wipers/Wiper L"}, "_regularState": {"ref": "Wipers/Rest"}}]}]}}
      ],
      "_slots": [
        {"_slots": [{"_side": "Left", "_point": {"ref": "Slots/0 L"}}, {"_side": "Right", "_point": {"ref": "Slots/0 R"}}]},
        {"_slots": [{"_side": "Right", "_point": {"ref": "Slots/1 R"}}]}
      ]
    }}
  ],
  "children": [
    {"name": "FrontTire", "children": [
      {"name": "Left Flat", "active": false}, {"name": "Left Regular"},
      {"name": "Right Flat", "active": false}, {"name": "Right Regular"},
      {"name": "Both Flat", "active": false}, {"name": "Both Regular"},
      {"name": "All Flat", "active": false}, {"name": "All Regular"},
      {"name": "Hot", "active": false}, {"name": "Cool"},
      {"name": "Rubber", "components": [{"type": "MeshRenderer", "fields": {"material": "Materials/Paint"}}]}]},
    {"name": "Hood", "children": [
      {"name": "Broken L", "active": false, "position": [-0.5, 1, 2]}, {"name": "Regular L", "position": [-0.5, 1, 2]},
      {"name": "Broken R", "active": false, "position": [0.5, 1, 2]}, {"name": "Regular R", "position": [0.5, 1, 2]},
      {"name": "Engine L", "components": [{"type": "MeshRenderer", "fields": {"material": "Materials/Paint"}}]},
      {"name": "Engine R", "components": [{"type": "MeshRenderer", "fields": {"material": "Materials/Paint"}}]}]},
    {"name": "Wipers", "children": [{"name": "Wiper L"}, {"name": "Wiper R"}, {"name": "Rest"}]},
    {"name": "Glass", "children": [
      {"name": "L1", "active": false}, {"name": "L2", "active": false},
      {"name": "R1", "active": false}, {"name": "A1", "active": false}]},
    {"name": "Anchors", "children": [
      {"name": "Tire FL", "position": [-1, 0.3, 1.5]}, {"name": "Tire FR", "position": [1, 0.3, 1.5]},
      {"name": "Tire BL", "position": [-1, 0.3, -1.5]}, {"name": "Tire BR", "position": [1, 0.3, -1.5]},
      {"name": "Engine L", "position": [-0.4, 1.2, 1.8], "scale": [0.5, 0.5, 0.5]},
      {"name": "Engine R", "position": [0.4, 1.2, 1.8], "scale": [2, 2, 2]}]},
    {"name": "Slots", "children": [
      {"name": "0 L", "position": [-2, 0, 1]}, {"name": "0 R", "position": [2, 0, 1]}, {"name": "1 R", "position": [2, 0, -1]}]},
    {"name": "Effects", "components": [{"type": "CarBreakageAnimationView", "fields": {
      "_breakageTransforms": [
        {"Key": "TireFrontLeft", "Value": [{"_side": 3, "_transform": {"ref": "Anchors/Tire FL"}}]},
        {"Key": "TireFrontRight", "Value": [{"_side": 3, "_transform": {"ref": "Anchors/Tire FR"}}]},
        {"Key": "TireBackLeft", "Value": [{"_side": 3, "_transform": {"ref": "Anchors/Tire BL"}}]},
        {"Key": "TireBackRight", "Value": [{"_side": 3, "_transform": {"ref": "Anchors/Tire BR"}}]},
        {"Key": "Engine", "Value": [{"_side": "Left", "_transform": {"ref": "Anchors/Engine L"}},
                                     {"_side": "Right", "_transform": {"ref": "Anchors/Engine R"}}]}
      ],
      "_carMaterials": [
        {"Key": "FrontTire", "Value": [{"Key": 3, "Value": {"ref": "FrontTire/Rubber"}}]},
        {"Key": "Hood", "Value": [{"Key": "Left", "Value": {"ref": "Hood/Engine L"}},
                                  {"Key": "Right", "Value": {"ref": "Hood/Engine R"}}]}
      ],
      "_animatedCarParts": {"_animations": [
        {"type": "RotateOffsetAnimatedCarPart", "fields": {
          "_placement": "Hood", "_offset": [0, 0.2, 0], "_rotation": [-40, 10, 0],
          "_broken": [{"_side": "Left", "_transform": {"ref": "Hood/Broken L"}}, {"_side": "Right", "_transform": {"ref": "Hood/Broken R"}}],
          "_regular": [{"_side": "Left", "_transform": {"ref": "Hood/Regular L"}}, {"_side": "Right", "_transform": {"ref": "Hood/Regular R"}}]}},
        {"type": "WipersAnimatedAnimatedCarPart", "fields": {
          "_placement": "Wipers", "_rotation": [0, 50, 10],
          "_broken": [{"_side": "Left", "_transform": {"ref": "Wipers/Wiper L"}}, {"_side": "Right", "_transform": {"ref": "Wipers/Wiper R"}}]}},
        {"type": "CrazyGlassAnimationCarPart", "fields": {
          "_placement": "Windshield", "_position": [0.1, 0, 0.05], "_scale": [1.2, 1.2, 1.2],
          "_broken": [{"_side": "Left", "_transform": {"ref": "Glass/L1"}}, {"_side": "Left", "_transform": {"ref": "Glass/L2"}},
                      {"_side": "Right", "_transform": {"ref": "Glass/R1"}}, {"_side": "All", "_transform": {"ref": "Glass/A1"}}]}}
      ]}
    }}]}
  ]
})json");
}

// An effect with particles at one anchor name while broken and a burst there when repaired.
inline nlohmann::json AnchorEffect(const std::string& name, const std::vector<std::string>& anchors,
                                   const std::string& sound) {
    // Starting from empty arrays and not from null keeps all three fields lists even when no
    // anchor is given.
    nlohmann::json broken = nlohmann::json::array(), repair = nlohmann::json::array(), children = nlohmann::json::array();
    // Each anchor yields two dictionary entries and two children that share its name. "Engine"
    // gives the children "Engine Broken" and "Engine Repair", and the refs have to spell those
    // names exactly to find them.
    for (const std::string& anchor : anchors) {
        // A braced list made only of pairs that begin with a string turns into a JSON object, so
        // this appends one object with Key and Value and not a nested array.
        broken.push_back({{"Key", anchor}, {"Value", {{"ref", anchor + " Broken"}}}});
        repair.push_back({{"Key", anchor}, {"Value", {{"ref", anchor + " Repair"}}}});
        // Broken particles show once placed on the car.
        for (const char* kind : {" Broken", " Repair"})
            children.push_back({{"name", anchor + kind},
                                {"active", std::string(kind) == " Repair"},
                                {"components", {{{"type", "ParticleSystem"}, {"fields", {{"playOnAwake", false}}}}}}});
    }
    nlohmann::json fields{{"_brokenVfx", broken}, {"_repairVfx", repair}};
    // Without a sound the key is left out altogether, not written with an empty name.
    if (!sound.empty()) fields["_breakageSoundName"] = sound;
    // The additional braces around the component make an array holding one object. With one pair
    // fewer, "components" would itself become the object with type and fields.
    return {{"name", name}, {"components", {{{"type", "BreakageVfx"}, {"fields", fields}}}}, {"children", children}};
}

// A host over content with the test car, a smoke effect at the engine and a flat-tire effect at
// every tire anchor, the breakage effects config (smoke for EngineSmoke, the flat effect for
// FlatTire, none for the overheats) and glow materials; the configs and load services run.
class CarContentTest : public RemoteContentTests::RemoteContentTest {
protected:
    void SetUp() override {
        // The templates name their components by strings such as "CarView", so the game's types
        // are registered before anything is instantiated.
        TestSupport::RegisterTypes(&Geartide::RegisterTypes);
        // Paint is the material of the tire rubber and of both engine renderers. The two glow
        // materials are the ones the config below names for overheating, so these names and those
        // paths have to agree.
        content.WriteResource("Materials/Paint", {{"name", "Paint"}, {"shader", "Standard"}});
        content.WriteResource("Materials/TireGlow", {{"name", "TireGlow"}, {"shader", "Glow"}});
        content.WriteResource("Materials/EngineGlow", {{"name", "EngineGlow"}, {"shader", "Glow"}});
        // The keys of this bundle are the entry names that the AddAsset calls below look for.
        content.AddLocalBundle(
            "cars", {{"Test Car", TestCar()},
                     {"Smoke", AnchorEffect("Smoke", {"Engine"}, "")},
                     {"Flat", AnchorEffect("Flat", {"TireFrontLeft", "TireFrontRight", "TireBackLeft", "TireBackRight"}, "")}});
        // Ties an id to an entry in a bundle: kCar leads to "Test Car" in "cars". Bundle and entry
        // must be spelled as they were in AddLocalBundle.
        content.AddAsset("Cars/Test Car", "Template", "cars", "Test Car", kCar);
        content.AddAsset("Vfx/Smoke", "Template", "cars", "Smoke", kSmoke);
        content.AddAsset("Vfx/Flat", "Template", "cars", "Flat", kFlat);
        // Effects are given by asset id but materials by resource path. The one flat effect serves
        // all four wheels, because it carries an entry for each tire anchor.
        const nlohmann::json config{
            {"_breakageVfxReferences",
             {{"_dictionary", {{{"Key", "EngineSmoke"}, {"Value", kSmoke}}, {{"Key", "FlatTire"}, {"Value", kFlat}}}}}},
            {"_tireOverheatMaterial", "Materials/TireGlow"},
            {"_engineOverheatMaterial", "Materials/EngineGlow"}};
        content.AddLocalBundle("configs", {{kVfxConfig, config}});
        content.AddAsset("Configs/CarBreakageVfxConfig", "Config", "configs", kVfxConfig, kVfxConfig);
        // All the content is written by now, so the services that run next find the bundles and
        // assets complete.
        StartHost();
        const std::vector<Geartide::Configs::ConfigAssetReference> references{{kVfxConfig, "CarBreakageVfxConfig"}};
        // The same list with one entry is passed for both arguments, so the effects config is the
        // only one this service is told about.
        configs.SetReferences(references, references);
        Geartide::Tools::Services::RegisterService(configs);
        // The configs service has finished its start before the load service is registered. Keep
        // this order when adding another service.
        Run(configs);
        Geartide::Tools::Services::RegisterService(loads);
        Run(loads);
    }

    // Failures of the flows nobody awaits end up in the log.
    void TearDown() override {
        // gtest calls TearDown even when SetUp ended early, and then there may be no host and so
        // no log to read.
        if (!host) return;
        // EXPECT reports each bad entry with its message and does not stop at the first. Warnings
        // pass, but a test that provokes an error on purpose fails here.
        for (const auto& entry : host->Log())
            EXPECT_TRUE(entry.type != Engine::LogType::Error && entry.type != Engine::LogType::Exception) << entry.message;
    }

    void Run(Geartide::Tools::Service& service) {
        Brannock::Progresses progresses;
        auto task = service.OnRegistered(progresses);
        // ASSERT_TRUE returns from this helper only, so SetUp carries on after a failure here,
        // though the test is already marked as failed. The result is asked for once the task has
        // finished.
        ASSERT_TRUE(Finish(task));
        task.Result();
    }

    // A new copy of the test car standing in a bay of the kind.
    Geartide::CarView* MakeCar(Geartide::AssetType bay) {
        Engine::RemoteContent::AssetReference reference(kCar);
        auto preload = loads.Preload({reference});
        // EXPECT and not ASSERT, because ASSERT returns without a value and does not compile in a
        // function that returns a pointer.
        EXPECT_TRUE(Finish(preload));
        preload.Result();
        // Preloading comes first, since Instantiate is a plain call that does not wait. The result
        // can be null, which the caller has to check; otherwise the bay is already set when the
        // test gets the car. Every call asks for another instance, so one test can have cars in
        // both bays.
        auto* car = loads.Instantiate<Geartide::CarView>(reference);
        if (car) car->SetAssetType(bay);
        return car;
    }

    // The car's object at the path below its root.
    static Engine::SceneObject* Part(Geartide::CarView& car, const std::string& path) {
        // Takes paths such as "Hood/Broken L", spaces included. A path that leads nowhere gives
        // null and not an error, so a misspelt one shows up at the caller.
        Engine::Transform* found = car.GetTransform()->Find(path);
        return found ? found->GetSceneObject() : nullptr;
    }

    void Seconds(float seconds) { host->RunSeconds(seconds); }

    // gtest creates a new fixture object for each test, so both services start fresh and SetUp
    // registers them again each time.
    Geartide::ConfigsService configs;
    Geartide::LoadService loads;
};

}  // namespace CarsTests
