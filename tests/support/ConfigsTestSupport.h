#pragma once

#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "Engine/Core/TypeRegistry.h"
#include "Scripts/Configs/ConfigTypes.h"
#include "Scripts/Configs/ConfigsService.h"
#include "Scripts/Services/Services.h"

namespace TestSupport {

// A configs service whose loads make configs from JSON the test gives, by guid, without content:
// the first `failures` loads of a guid fail, every load is counted. Loads answer at once.
class ScriptedConfigsService : public Geartide::ConfigsService {
public:
    struct Asset {
        nlohmann::json json;
        int failures = 0;
        int attempts = 0;
    };

    // Lists the reference by class; startSet also puts it in the start set.
    void Serve(const std::string& guid, const std::string& configType, nlohmann::json json, bool startSet,
               int failures = 0) {
        _assets[guid] = Asset{std::move(json), failures, 0};
        _all.emplace_back(guid, configType);
        if (startSet) _start.emplace_back(guid, configType);
        SetReferences(_all, _start);
    }
    int Attempts(const std::string& guid) { return _assets.at(guid).attempts; }
    // In the locator under ConfigsService, where the game looks for it.
    void Register() { Geartide::Tools::Services::RegisterServiceAs<Geartide::ConfigsService>(*this); }
    // Registers, then runs the start step to its end (the loads answer at once).
    void Start() {
        Register();
        Brannock::Progresses progresses;
        OnRegistered(progresses).Result();
    }

protected:
    Engine::Task<std::shared_ptr<LoadableConfig>> LoadConfig(std::type_index type,
                                                             ConfigAssetReference reference) override {
        Asset& asset = _assets.at(reference.AssetGUID());
        if (++asset.attempts <= asset.failures) throw std::runtime_error("no network");
        std::shared_ptr<LoadableConfig> config = Engine::TypeRegistry::Find<LoadableConfig>(type)->Create();
        config->FromJson(asset.json);
        co_return config;
    }

private:
    std::map<std::string, Asset> _assets;
    std::vector<ConfigAssetReference> _all, _start;
};

// The levels config's asset JSON for the given required experience, in level order.
inline nlohmann::json LevelsJson(const std::vector<int>& requiredExp) {
    nlohmann::json levels = nlohmann::json::array();
    for (int exp : requiredExp) levels.push_back({{"_requiredExp", exp}});
    return {{"_levelConfigs", levels}};
}

}  // namespace TestSupport
