#pragma once

#include <memory>
#include <string>

#include <nlohmann/json.hpp>

#include "Engine/Scene/SceneObject.h"
#include "Scripts/Configs/CarriableType.h"
#include "Scripts/Configs/ConfigsService.h"
#include "Scripts/Core/Character/CarriableObjectActor.h"
#include "Scripts/GameTypes.h"
#include "Scripts/Services/LoadService.h"
#include "Scripts/Services/Services.h"
#include "support/ConfigsTestSupport.h"
#include "support/RemoteContentTestSupport.h"
#include "support/TypeRegistration.h"

namespace CharacterTests {

constexpr const char* kAbsorber = "a0000000000000000000000000000001";
constexpr const char* kPiston = "a0000000000000000000000000000002";
constexpr const char* kSnack = "a0000000000000000000000000000003";
constexpr const char* kViewsConfig = "c0000000000000000000000000000001";
constexpr const char* kConstantsConfig = "c0000000000000000000000000000002";

// A model of a carried item of the given height.
inline nlohmann::json ItemView(const std::string& name, float height) {
    return {{"name", name},
            {"components", {{{"type", "CarriableView"}, {"fields", {{"_size", {0.3f, height, 0.3f}}}}}}}};
}

// A host over content with the item views (absorber 0.2 high, piston 0.3, snack 0.2), the configs
// service with the views config and a constants config with a transfer amount of 3 (pads load at 2
// a second and unload at 4), and the scene asset cache.
class CharacterContentTest : public RemoteContentTests::RemoteContentTest {
protected:
    void SetUp() override {
        TestSupport::RegisterTypes(&Geartide::RegisterTypes);
        content.AddLocalBundle("items", {{"Absorber", ItemView("Absorber", 0.2f)},
                                         {"Piston", ItemView("Piston", 0.3f)},
                                         {"Snack", ItemView("Snack", 0.2f)}});
        content.AddAsset("Items/Absorber", "Template", "items", "Absorber", kAbsorber);
        content.AddAsset("Items/Piston", "Template", "items", "Piston", kPiston);
        content.AddAsset("Items/Snack", "Template", "items", "Snack", kSnack);
        ServeConfig(kViewsConfig, "ViewsConfig",
                    {{"_carriables",
                      {{"_dictionary",
                        {{{"Key", "Absorber"}, {"Value", {{"guid", kAbsorber}}}},
                         {{"Key", "Piston"}, {"Value", {{"guid", kPiston}}}},
                         {{"Key", "Snack"}, {"Value", {{"guid", kSnack}}}}}}}}},
                    false);
        ServeConfig(kConstantsConfig, "ConstantsConfig", ConstantsJson(), true);
        ServeConfigs();
        AddContent();
        content.AddLocalBundle("configs", _configAssets);
        for (const auto& reference : _configReferences)
            content.AddAsset("Configs/" + reference.AssetGUID(), "Config", "configs", reference.AssetGUID(), reference.AssetGUID());
        StartHost();
        configs.SetReferences(_configReferences, _startSet);
        Geartide::Tools::Services::RegisterService(configs);
        Run(configs);
        Geartide::Tools::Services::RegisterService(loads);
        Run(loads);
    }

    void Run(Geartide::Tools::Service& service) {
        Brannock::Progresses progresses;
        auto task = service.OnRegistered(progresses);
        ASSERT_TRUE(Finish(task));
        task.Result();
    }
    // A config asset of the configs service, in its start set or loaded on demand.
    void ServeConfig(const std::string& guid, const std::string& type, nlohmann::json json, bool startSet) {
        _configAssets[guid] = std::move(json);
        _configReferences.emplace_back(guid, type);
        if (startSet) _startSet.emplace_back(guid, type);
    }
    // The constants config; suites that need more tuning extend it.
    virtual nlohmann::json ConstantsJson() const {
        return {{"_characterTransferAmount", 3}, {"_loadingRate", 2}, {"_unloadingRate", 4}};
    }
    // More config assets and more content, before the host starts.
    virtual void AddContent() {}
    virtual void ServeConfigs() {}

    // A new item of the type with its view loaded.
    Geartide::CarriableObjectActor* MakeItem(Geartide::CarriableType type) {
        auto* item = Engine::SceneObject::Create("Item")->AddComponent<Geartide::CarriableObjectActor>();
        auto init = item->Init(type);
        EXPECT_TRUE(Finish(init));
        init.Result();
        return item;
    }

    Geartide::ConfigsService configs;
    Geartide::LoadService loads;

private:
    nlohmann::json _configAssets = nlohmann::json::object();
    std::vector<Geartide::Configs::ConfigAssetReference> _configReferences, _startSet;
};

}  // namespace CharacterTests
