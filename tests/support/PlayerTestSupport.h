/*
 * Builds a playable character in a world out of made-up content, so that tests can drive skins,
 * carrying, riding and movement frame by frame. The base fixture's SetUp calls ServeConfigs and
 * AddContent before it starts the host, so the overrides here only describe JSON and write files.
 * With the host up, SetUp starts the data and skin services, adds the character system and
 * assembles the player by hand. Skin ids, view ids, asset guids and bone names link the configs to
 * the models and must agree across them. Tests then advance time through Frames.
 */
#pragma once

#include <filesystem>
#include <fstream>
#include <string>
#include <utility>
#include <vector>

#include "Engine/Physics/Physics.h"
#include "Engine/Physics/Rigidbody.h"
#include "Engine/Rendering/Camera.h"
#include "Engine/Rendering/FitCamera.h"
#include "Scripts/Core/Character/MainCharacterSystem.h"
#include "Scripts/Services/DataService.h"
#include "Scripts/Skins/SkinService.h"
#include "UIFramework/Camera/UICamera.h"
#include "World/World.h"
#include "support/CharacterTestSupport.h"

namespace CharacterTests {

// Config guids share one map with the base fixture's, so each must differ from kViewsConfig and
// kConstantsConfig; a repeated guid would replace the earlier JSON.
constexpr const char* kSkinsConfig = "c0000000000000000000000000000003";
constexpr const char* kSkinsViewConfig = "c0000000000000000000000000000004";
constexpr const char* kLevelsConfig = "c0000000000000000000000000000005";
constexpr const char* kMainView = "b0000000000000000000000000000001";
constexpr const char* kGirlView = "b0000000000000000000000000000002";

// The serialized form of a dictionary field: one pair of "main" and its config becomes
// {"_dictionary": [{"Key": "main", "Value": {...}}]}. Keys are JSON values rather than object
// names, so numeric view ids stay numbers. No pairs give an empty array, not null.
inline nlohmann::json Pairs(const std::vector<std::pair<nlohmann::json, nlohmann::json>>& pairs) {
    nlohmann::json list = nlohmann::json::array();
    for (const auto& [key, value] : pairs) list.push_back({{"Key", key}, {"Value", value}});
    return {{"_dictionary", list}};
}

// A skin model: its animator on "Rig", the carry bone "Rig/Hand".
inline nlohmann::json SkinModel(const std::string& name, const std::string& controller) {
    // AddContent reaches the hand by index, as the first child of the first child, so "Rig" and
    // "Hand" must keep those places.
    return {{"name", name},
            {"children",
             {{{"name", "Rig"},
               {"components", {{{"type", "Animator"}, {"fields", {{"controller", controller}}}}}},
               {"children", {{{"name", "Hand"}, {"position", {0, 1, 0.5}}}}}}}}};
}

// Two skins, "main" (the default: rotation 10, lerp 5, multiplier 50, income +10 %, +2 speed as
// its stat bonus) and "girl"
// (income +20 %, a female model whose hand sits higher), over the item content, with the data,
// load and skin services running; a world with the character system and a player built like the
// character template.
class PlayerTest : public CharacterContentTest {
protected:
    void ServeConfigs() override {
        nlohmann::json main{{"_skinId", "main"}, {"_viewId", 0}, {"_isEnabled", true}, {"_passiveIncome", 10},
                            {"_rotationSpeed", 10}, {"_movementSpeedLerp", 5}, {"_speedMultiplier", 50},
                            {"_bonus", {{"_statType", "Movement_Speed"}, {"_statModifierType", "Add"}, {"_value", 2}}}};
        // Copied from main, so the girl has the same speeds and the same stat bonus; the id, view
        // and income are what differ.
        nlohmann::json girl = main;
        girl["_skinId"] = "girl";
        girl["_viewId"] = 1000;
        girl["_passiveIncome"] = 20;
        nlohmann::json skins{{"_defaultSkin", "main"}, {"_characterSkins", Pairs({{"main", main}, {"girl", girl}})}};
        // Keys here are the skins' _viewId values: "girl" has 1000, whose entry gives kGirlView,
        // the guid AddContent lists for the Girl model.
        nlohmann::json views{
            {"_viewConfigs", Pairs({{0, {{"_isMale", true}, {"_assetReference", kMainView}}},
                                    {1000, {{"_isMale", false}, {"_assetReference", kGirlView}}}})},
            {"_maleController", "Animation/Male"},
            {"_femaleController", "Animation/Female"},
        };
        // The two skin configs stay out of the start set and load on demand; the levels config is
        // in it, with two levels that require 0 and 100 experience.
        ServeConfig(kSkinsConfig, "SkinsConfig", skins, false);
        ServeConfig(kSkinsViewConfig, "SkinsViewConfig", views, false);
        ServeConfig(kLevelsConfig, "LevelsConfig", TestSupport::LevelsJson({0, 100}), true);
    }

    void AddContent() override {
        nlohmann::json girlModel = SkinModel("Girl", "Animation/Female");
        // Raises the hand from height 1 to 1.4, so the position of a carried item tells the two
        // models apart.
        girlModel["children"][0]["children"][0]["position"] = {0, 1.4, 0.5};
        content.AddLocalBundle("skin-views", {{"Main", SkinModel("Main", "Animation/Male")}, {"Girl", girlModel}});
        content.AddAsset("Characters/Main", "Template", "skin-views", "Main", kMainView);
        content.AddAsset("Characters/Girl", "Template", "skin-views", "Girl", kGirlView);
        for (const char* gender : {"Male", "Female"}) WriteController(gender);
    }

    void SetUp() override {
        CharacterContentTest::SetUp();
        // Both services are in the locator before either one's start step runs.
        Geartide::Tools::Services::RegisterService(data);
        Geartide::Tools::Services::RegisterService(skins);
        Run(data);
        Run(skins);
        characters = world.AddSystem<Geartide::MainCharacterSystem>();
        player = MakePlayer();
    }

    // The animator controller both genders share here, written to the built-in resources.
    void WriteController(const std::string& gender) {
        nlohmann::json controller{
            {"name", gender},
            {"parameters",
             {{{"name", "Speed"}, {"type", "Float"}},
              {{"name", "VehicleIndex"}, {"type", "Int"}, {"default", -1}},
              {{"name", "IsCarrying"}, {"type", "Bool"}},
              {{"name", "Repair"}, {"type", "Bool"}},
              {{"name", "IsInVehicle"}, {"type", "Bool"}},
              {{"name", "IsCarryOnVehicle"}, {"type", "Bool"}}}},
            {"layers",
             {{{"name", "Base Layer"}, {"stateMachine", {{"states", {{{"name", "Idle"}}, {{"name", "RideScooter"}}}}}}}}}};
        // The path mirrors the controller names in the configs: "Animation/Male" is
        // Resources/Animation/Male.json.
        const auto path = content.Path() / "Resources" / "Animation";
        std::filesystem::create_directories(path);
        // The temporary stream closes at the end of the statement, so the file is complete before
        // the host starts.
        std::ofstream(path / (gender + ".json")) << controller.dump();
    }

    // Needs the running host and the written controllers, so it comes after the base SetUp. A
    // second call points vehicleAnimator and scooter at the new player's objects, while `player`
    // keeps the first.
    Geartide::MainCharacterController* MakePlayer() {
        using namespace Geartide;
        auto* root = Engine::SceneObject::Create("Player");
        MainCharacterController::Companions c;
        c.body = root->AddComponent<Engine::Rigidbody>();
        auto* character = root->AddComponent<MainCharacterController>();
        auto* skin = root->AddComponent<CharacterSkinController>();
        c.skin = skin;
        auto* carry = root->AddComponent<CharacterCarryController>();
        carry->SetSkinController(skin);
        carry->SetMainCharacterController(character);
        // The name SkinModel gives the bone under "Rig"; rename both together.
        carry->SetTargetBonePath("Hand");
        carry->SetTempContainer(Engine::SceneObject::Create("Holder", root->GetTransform()));
        c.carry = carry;
        auto* animator = root->AddComponent<CharacterAnimatorController>();
        animator->SetSkinController(skin);
        vehicleAnimator = Engine::SceneObject::Create("Vehicles", root->GetTransform())->AddComponent<Engine::Animator>();
        vehicleAnimator->SetRuntimeAnimatorController(Engine::Resources::Load<Engine::AnimatorController>("Animation/Male"));
        animator->SetVehicleAnimator(vehicleAnimator);
        c.animator = animator;
        auto* dust = Engine::SceneObject::Create("Dust", root->GetTransform());
        auto* vfx = root->AddComponent<CharacterMovementVfx>();
        vfx->SetMoveVfx(dust->AddComponent<Engine::ParticleSystem>());
        auto* vehicle = root->AddComponent<CharacterVehicleController>();
        vehicle->SetAnimatorController(animator);
        vehicle->SetMovementVfx(vfx);
        scooter = Engine::SceneObject::Create("Scooter", root->GetTransform());
        // Scooter is the one vehicle type given a view, and that view is an empty object.
        vehicle->SetViews({{VehicleType::Scooter, scooter}});
        c.vehicle = vehicle;
        auto* steps = root->AddComponent<StepsDetector>();
        steps->SetCharacter(character);
        steps->SetVehicleController(vehicle);
        c.steps = steps;
        // The companions are complete before the character joins the world below.
        character->SetCompanions(c);
        auto added = world.AddActor(character);
        // ASSERT_TRUE needs a function that returns void, so a failure is recorded here and the
        // method goes on.
        EXPECT_TRUE(Finish(added));
        added.Result();
        return character;
    }

    // A world camera drawing layer 7 with the given rotation (degrees).
    Engine::Camera* MakeCamera(const glm::vec3& euler) {
        auto* o = Engine::SceneObject::Create("World camera");
        o->SetLayer(7);
        o->GetTransform()->SetEulerAngles(euler);
        auto* camera = o->AddComponent<Engine::Camera>();
        // Bit 7 alone, matching the object's own layer; change the two numbers together.
        camera->SetCullingMask(1 << 7);
        o->AddComponent<Engine::FitCamera>();
        o->AddComponent<Brannock::UI::UICamera>();
        return camera;
    }

    // World frames: the character system's fixed step, physics and frame, in the host's order.
    void Frames(int count, float dt = 0.02f) {
        for (int i = 0; i < count; ++i) {
            // The fixed step comes before the simulation, so what it sets on the body counts in
            // the same frame. All four calls get the same dt, one fixed step a frame: Frames(50)
            // at the default 0.02 is one second.
            characters->ManualFixedUpdate(dt);
            Engine::Physics::Simulate(dt);
            characters->ManualUpdate(dt);
            host->RunFrames(1, dt);
        }
    }

    Geartide::DataService data;
    Geartide::SkinService skins;
    // Declared after the services, so it is destroyed before them.
    Brannock::World world;
    // These pointers are null until SetUp fills them, and the fixture does not delete what they
    // point to.
    Geartide::MainCharacterSystem* characters = nullptr;
    Geartide::MainCharacterController* player = nullptr;
    Engine::Animator* vehicleAnimator = nullptr;
    Engine::SceneObject* scooter = nullptr;
};

}  // namespace CharacterTests
