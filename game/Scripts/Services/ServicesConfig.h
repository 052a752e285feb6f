#pragma once

#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "Scripts/Services/Service.h"

namespace Geartide::Tools {

// The services config asset, content/Resources/Services/ServicesConfig.json: the service
// instances with their settings, in registration order. Each entry names a type registered
// under Service and may carry its "fields":
//
//     { "_services": [ { "type": "DataService" }, { "type": "SomeService", "fields": { ... } } ] }
//
// Loaded once per run on first use; a missing or malformed asset gives an empty one and the error
// "Created new name". Entries that cannot be made are logged and left out.
class ServicesConfig {
public:
    static constexpr const char* Folder = "Services";
    static constexpr const char* Path = "Services/ServicesConfig";

    static ServicesConfig& Instance();

    ServicesConfig() = default;
    ServicesConfig(const ServicesConfig&) = delete;
    ServicesConfig& operator=(const ServicesConfig&) = delete;
    // Last registered first: a service may hold on to those it found at its start.
    ~ServicesConfig();

    // Reads the asset's JSON; throws std::invalid_argument when it is not an object with a
    // "_services" array.
    void FromJson(const nlohmann::json& json);

    static int Count();
    static int ReinitializableCount();
    static std::vector<Service*> GetServices();
    // The first configured service that is a T; reads the asset, so it works before Services.Init.
    template <class T>
    static T* GetService();

private:
    std::vector<std::unique_ptr<Service>> _services;
};

template <class T>
T* ServicesConfig::GetService() {
    for (const auto& service : Instance()._services)
        if (auto* t = dynamic_cast<T*>(service.get())) return t;
    return nullptr;
}

}  // namespace Geartide::Tools
