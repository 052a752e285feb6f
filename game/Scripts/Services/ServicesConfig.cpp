/*
 * Turns the config asset's JSON into live service objects and owns them. The static queries go
 * through Instance(), so the first of them loads the asset. The array order is kept, and
 * Services::Init takes it over as the start order.
 */
#include "Scripts/Services/ServicesConfig.h"

#include <stdexcept>

#include "Engine/Core/Debug.h"
#include "Engine/Core/TypeRegistry.h"
#include "Engine/Scene/Resources.h"
#include "Scripts/Services/ServiceTypes.h"

namespace Geartide::Tools {

ServicesConfig& ServicesConfig::Instance() {
    return Engine::Resources::Config<ServicesConfig>(Path, "Created new name");
}

// Popped one by one because a vector does not promise the order in which it destroys its elements.
ServicesConfig::~ServicesConfig() {
    while (!_services.empty()) _services.pop_back();
}

void ServicesConfig::FromJson(const nlohmann::json& json) {
    // The entries name service classes, found in the type registry.
    RegisterServiceTypes();
    // The object check comes first because find only makes sense on an object; any other JSON goes
    // straight to the throw below.
    auto list = json.is_object() ? json.find("_services") : json.end();
    if (!json.is_object() || list == json.end() || !list->is_array())
        throw std::invalid_argument("it must be an object with a \"_services\" array");
    // Cleared only after the shape check, so a rejected document leaves the earlier list
    // untouched.
    _services.clear();
    for (std::size_t i = 0; i < list->size(); ++i) {
        const auto& entry = (*list)[i];
        // The position counts the asset's entries, not the services made: with the second of three
        // entries unknown, the message names _services[1] and the list ends up with two services.
        std::string at = std::string(Path) + ", _services[" + std::to_string(i) + "]";
        if (!entry.is_object() || !entry.contains("type") || !entry["type"].is_string()) {
            Engine::Debug::LogError("[Services] " + at + ": an entry needs a \"type\" naming a service class.");
            continue;
        }
        const std::string type = entry["type"].get<std::string>();
        const auto* info = Engine::TypeRegistry::Find<Service>(type);
        if (!info) {
            Engine::Debug::LogError("[Services] " + at + ": unknown service type '" + type +
                                    "'; no service of that name is registered, so it is left out.");
            continue;
        }
        try {
            auto service = info->Create();
            // Settings are read before the service joins the list. If reading throws, the
            // half-configured service is destroyed and the loop goes on with the next entry.
            if (auto fields = entry.find("fields"); fields != entry.end()) service->ReadFields(*fields);
            _services.push_back(std::move(service));
        } catch (const std::exception& e) {
            Engine::Debug::LogError("[Services] " + at + ": creating a " + type + " failed: " + e.what());
        }
    }
}

int ServicesConfig::Count() { return static_cast<int>(Instance()._services.size()); }

int ServicesConfig::ReinitializableCount() {
    int count = 0;
    for (const auto& service : Instance()._services)
        if (dynamic_cast<IReinitializableService*>(service.get())) ++count;
    return count;
}

// The pointers are borrowed: they stay valid only while the config keeps its list.
std::vector<Service*> ServicesConfig::GetServices() {
    std::vector<Service*> out;
    for (const auto& service : Instance()._services) out.push_back(service.get());
    return out;
}

}  // namespace Geartide::Tools
