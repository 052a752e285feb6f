#pragma once

#include <memory>
#include <typeindex>
#include <typeinfo>
#include <unordered_map>
#include <vector>

#include "Engine/Async/Task.h"
#include "Scripts/Configs/ConfigAssetReference.h"
#include "Scripts/Configs/LoadableConfig.h"
#include "Scripts/Services/Service.h"

namespace Geartide {

// Hands config assets out by class. Its settings in the services config asset list every config
// that can be loaded by class ("_configReferences") and the start set ("_loadImmediatelyReferences"),
// which its start step loads, retrying each failed load a frame later until it succeeds. Get never
// loads, so every class read with Get belongs in the start set. One instance per class.
class ConfigsService : public Tools::Service {
public:
    using ConfigAssetReference = Configs::ConfigAssetReference;
    using LoadableConfig = Configs::LoadableConfig;

    // The progresses are not used. Two references of one class, or a class that is not registered,
    // end the start step with a std::runtime_error.
    Engine::Task<void> OnRegistered(Brannock::Progresses& progresses) override;
    void ReadFields(const nlohmann::json& fields) override;

    // The loaded config of the class; nothing when it is not loaded.
    std::shared_ptr<LoadableConfig> Get(std::type_index type) const;
    // The loaded config, else a load through the reference registered for the class: no reference
    // is a std::out_of_range, a failed load the facade's error; neither stores anything.
    Engine::Task<std::shared_ptr<LoadableConfig>> GetAsync(std::type_index type);
    // Releases a loaded config through the asset facade and forgets it; nothing when not loaded.
    void Unload(std::type_index type);

    template <class T>
    std::shared_ptr<T> Get() const {
        return std::static_pointer_cast<T>(Get(typeid(T)));
    }
    template <class T>
    Engine::Task<std::shared_ptr<T>> GetAsync() {
        auto config = co_await GetAsync(typeid(T));
        co_return std::static_pointer_cast<T>(config);
    }
    template <class T>
    Engine::Task<void> LoadAsync() {
        co_await GetAsync(typeid(T));
    }
    template <class T>
    void Unload() {
        Unload(typeid(T));
    }

    const std::vector<ConfigAssetReference>& ConfigReferences() const { return _configReferences; }
    const std::vector<ConfigAssetReference>& LoadImmediatelyReferences() const { return _loadImmediatelyReferences; }
    void SetReferences(std::vector<ConfigAssetReference> configReferences,
                       std::vector<ConfigAssetReference> loadImmediatelyReferences);

protected:
    // One load of the reference's asset through the asset facade, read as a config of the class.
    // Throws when the reference names no asset, or with the facade's error.
    virtual Engine::Task<std::shared_ptr<LoadableConfig>> LoadConfig(std::type_index type,
                                                                     ConfigAssetReference reference);

private:
    struct Loaded {
        std::shared_ptr<LoadableConfig> config;
        ConfigAssetReference reference;  // the one it was loaded through, to release it by
    };

    Engine::Task<void> LoadUntilLoaded(std::type_index type, ConfigAssetReference reference);
    static std::type_index ResolvedType(const ConfigAssetReference& reference);

    std::vector<ConfigAssetReference> _configReferences;
    std::vector<ConfigAssetReference> _loadImmediatelyReferences;
    std::unordered_map<std::type_index, ConfigAssetReference> _referencesMap;
    std::unordered_map<std::type_index, Loaded> _loadedConfigs;
    // Loads under way, by class: a second GetAsync of the class waits for the first instead of
    // loading the asset again.
    std::unordered_map<std::type_index, int> _loading;
};

}  // namespace Geartide
