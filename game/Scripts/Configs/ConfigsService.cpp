/*
 * Loads config assets by class and keeps one entry per class. References come from JSON fields;
 * OnRegistered maps classes to references, then waits until the immediate ones are loaded. Get
 * sees only what is already loaded, GetAsync loads on demand or waits for a load in progress, and
 * Unload drops the entry and destroys the config. _loading counts the running loads per class,
 * which tells GetAsync whether there is one to wait for.
 */
#include "Scripts/Configs/ConfigsService.h"

#include <stdexcept>

#include <nlohmann/json.hpp>

#include "AssetManager/Assets.h"
#include "Engine/Async/Cancellation.h"
#include "Engine/Async/Tasks.h"
#include "Engine/Core/TypeRegistry.h"
#include "Scripts/Configs/ConfigTypes.h"

namespace Geartide {

namespace {

std::vector<Configs::ConfigAssetReference> ReadReferences(const nlohmann::json& fields, const char* key) {
    std::vector<Configs::ConfigAssetReference> out;
    auto it = fields.find(key);
    if (it == fields.end() || it->is_null()) return out;
    if (!it->is_array()) throw std::invalid_argument(std::string("\"") + key + "\" must be an array");
    for (const auto& entry : *it) out.push_back(entry.get<Configs::ConfigAssetReference>());
    return out;
}

}  // namespace

void ConfigsService::ReadFields(const nlohmann::json& fields) {
    if (!fields.is_object()) throw std::invalid_argument("the configs service's fields are an object");
    SetReferences(ReadReferences(fields, "_configReferences"), ReadReferences(fields, "_loadImmediatelyReferences"));
}

void ConfigsService::SetReferences(std::vector<ConfigAssetReference> configReferences,
                                   std::vector<ConfigAssetReference> loadImmediatelyReferences) {
    _configReferences = std::move(configReferences);
    _loadImmediatelyReferences = std::move(loadImmediatelyReferences);
}

std::type_index ConfigsService::ResolvedType(const ConfigAssetReference& reference) {
    // Must come first, or GetActualType could find no class on first use.
    Configs::RegisterConfigTypes();
    auto type = reference.GetActualType();
    if (!type)
        throw std::runtime_error("[ConfigsService] The config class '" + reference.ConfigType() + "' of the reference " +
                                 reference.ToString() + " is not known.");
    return *type;
}

Engine::Task<void> ConfigsService::OnRegistered(Brannock::Progresses&) {
    for (const auto& reference : _configReferences) {
        auto type = ResolvedType(reference);
        // The key is the resolved type, so a duplicate is caught even when one reference uses the
        // short name and the other the full name.
        if (!_referencesMap.emplace(type, reference).second)
            throw std::runtime_error("[ConfigsService] Two references name the config class " +
                                     Engine::TypeRegistry::NameOf(type) + ".");
    }
    std::vector<Engine::Task<void>> loads;
    // These do not enter _referencesMap. A class listed only here is served by Get, but after
    // Unload, GetAsync has no reference for it and throws.
    for (const auto& reference : _loadImmediatelyReferences)
        loads.push_back(LoadUntilLoaded(ResolvedType(reference), reference));
    co_await Engine::Tasks::WhenAll(loads);
}

// Both parameters are taken by value, so the coroutine keeps its own copies across its
// suspensions.
Engine::Task<void> ConfigsService::LoadUntilLoaded(std::type_index type, ConfigAssetReference reference) {
    ++_loading[type];
    // Lowers the count however the coroutine ends, including by cancellation. At zero the key is
    // erased, since GetAsync tests whether the key is present, not its number.
    struct Done {
        ConfigsService& service;
        std::type_index type;
        ~Done() {
            if (--service._loading[type] <= 0) service._loading.erase(type);
        }
    } done{*this, type};
    while (true) {
        std::shared_ptr<LoadableConfig> config;
        try {
            config = co_await LoadConfig(type, reference);
        } catch (const Engine::OperationCanceledException&) {
            // Cancellation must get out here; the catch-all below would swallow it and retry.
            throw;
        } catch (...) {
            // Any failure is tried again next frame, silently: the game cannot start without it.
        }
        if (config) {
            _loadedConfigs.try_emplace(type, Loaded{std::move(config), reference});
            co_return;
        }
        co_await Engine::Tasks::NextFrame();
    }
}

std::shared_ptr<Configs::LoadableConfig> ConfigsService::Get(std::type_index type) const {
    auto it = _loadedConfigs.find(type);
    return it == _loadedConfigs.end() ? nullptr : it->second.config;
}

Engine::Task<std::shared_ptr<Configs::LoadableConfig>> ConfigsService::GetAsync(std::type_index type) {
    if (auto loaded = Get(type)) co_return loaded;
    auto reference = _referencesMap.find(type);
    if (reference == _referencesMap.end())
        throw std::out_of_range("[ConfigsService] No config reference is registered for " +
                                Engine::TypeRegistry::NameOf(type) + ".");
    // A copy, so the waits below do not depend on the map entry.
    ConfigAssetReference through = reference->second;
    if (_loading.count(type)) {
        // The second condition ends the wait when the other load fails; this call then loads the
        // config itself.
        co_await Engine::Tasks::WaitUntil([this, type] { return _loadedConfigs.count(type) > 0 || !_loading.count(type); });
        if (auto loaded = Get(type)) co_return loaded;
    }
    ++_loading[type];
    std::shared_ptr<LoadableConfig> config;
    // Held until the count is lowered; thrown earlier, it would leave the class marked as loading
    // and later callers waiting.
    std::exception_ptr failure;
    try {
        config = co_await LoadConfig(type, through);
    } catch (...) {
        failure = std::current_exception();
    }
    if (--_loading[type] <= 0) _loading.erase(type);
    if (failure) std::rethrow_exception(failure);
    // A load of the same class that finished first keeps its entry.
    _loadedConfigs.try_emplace(type, Loaded{config, through});
    co_return config;
}

void ConfigsService::Unload(std::type_index type) {
    auto it = _loadedConfigs.find(type);
    if (it == _loadedConfigs.end()) return;
    // Moved out before the erase, which would otherwise destroy the reference and config pointer
    // still needed below.
    Loaded loaded = std::move(it->second);
    _loadedConfigs.erase(it);
    Brannock::AssetManagement::Assets::Unload(loaded.reference);
    // Holders of the config can tell it is gone.
    Engine::ConfigAsset::Destroy(loaded.config.get());
}

Engine::Task<std::shared_ptr<Configs::LoadableConfig>> ConfigsService::LoadConfig(std::type_index type,
                                                                                   ConfigAssetReference reference) {
    // The registry entry supplies the factory, so the config is created as its concrete class and
    // then filled through the virtual FromJson.
    const auto* info = Engine::TypeRegistry::Find<LoadableConfig>(type);
    if (!info) throw std::runtime_error("[ConfigsService] " + Engine::TypeRegistry::NameOf(type) + " is not a config class.");
    Brannock::AssetManagement::LocationKey key(reference);
    auto json = co_await Brannock::AssetManagement::Assets::LoadAsync<nlohmann::json>(key);
    if (!json) throw std::runtime_error("[ConfigsService] The reference " + reference.ToString() + " names no asset.");
    std::shared_ptr<LoadableConfig> config = info->Create();
    config->FromJson(*json);
    config->SetName(info->shortName);
    co_return config;
}

}  // namespace Geartide
