#include "Scripts/Services/ServicesConfig.h"

#include "Engine/Core/Debug.h"
#include "Engine/Scene/Resources.h"
#include "Engine/Async/Tasks.h"
#include "Engine/Core/TypeRegistry.h"
#include "Scripts/Services/ServiceTypes.h"

namespace Geartide::Tools {
namespace {
std::unique_ptr<ServicesConfig>& Cached() {
    static std::unique_ptr<ServicesConfig> instance;
    return instance;
}
}  // namespace

ServicesConfig& ServicesConfig::Instance() {
    auto& instance = Cached();
    if (instance) return *instance;

    RegisterServiceTypes();
    const std::string path = std::string(Folder) + "/ServicesConfig";
    if (auto json = Engine::Resources::LoadJson(path)) instance = FromJson(*json, path);
    if (!instance) {
        instance = std::make_unique<ServicesConfig>();
        Engine::Debug::LogError("Created new name");
    }
    // The instances belong to one run; the next run (a new host) loads the asset again.
    static Engine::CancellationTokenRegistration registration;
    registration.Dispose();
    registration = Engine::Tasks::ApplicationExitToken().Register([] { Cached().reset(); });
    return *instance;
}

std::unique_ptr<ServicesConfig> ServicesConfig::FromJson(const nlohmann::json& json, const std::string& source) {
    auto list = json.is_object() ? json.find("_services") : json.end();
    if (!json.is_object() || list == json.end() || !list->is_array()) {
        Engine::Debug::LogError("[Services] " + source + " must be an object with a \"_services\" array.");
        return nullptr;
    }
    auto config = std::make_unique<ServicesConfig>();
    for (std::size_t i = 0; i < list->size(); ++i) {
        const auto& entry = (*list)[i];
        std::string at = source + ", _services[" + std::to_string(i) + "]";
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
            if (auto fields = entry.find("fields"); fields != entry.end()) service->ReadFields(*fields);
            config->_services.push_back(std::move(service));
        } catch (const std::exception& e) {
            Engine::Debug::LogError("[Services] " + at + ": creating a " + type + " failed: " + e.what());
        }
    }
    return config;
}

int ServicesConfig::Count() { return static_cast<int>(Instance()._services.size()); }

int ServicesConfig::ReinitializableCount() {
    int count = 0;
    for (const auto& service : Instance()._services)
        if (dynamic_cast<IReinitializableService*>(service.get())) ++count;
    return count;
}

std::vector<Service*> ServicesConfig::GetServices() {
    std::vector<Service*> out;
    for (const auto& service : Instance()._services) out.push_back(service.get());
    return out;
}

}  // namespace Geartide::Tools
