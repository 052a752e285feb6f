#pragma once

#include <string>
#include <typeindex>
#include <utility>
#include <vector>

#include "AssetManager/Progresses.h"
#include "Engine/Async/Task.h"
#include "Engine/Core/Debug.h"
#include "Engine/Core/Event.h"
#include "Engine/Core/TypeRegistry.h"
#include "Scripts/Services/Service.h"

namespace Geartide::Tools {

// The service locator: each service under its own run-time type (a lookup by a base class finds
// nothing), in registration order, which is the start order. The services themselves are owned
// by the services config asset; the locator and the config forget them when the run ends.
class Services {
public:
    static inline Engine::Event<Service&> ServiceRegistered;
    static inline Engine::Event<Service&> ServiceUnregistered;

    // First call: registers every configured service, then starts them one after another, one
    // frame apart, reporting 1 for each on the child progress named after its class. A failing
    // start step ends it with that exception, leaving the rest unstarted. Later calls reinitialize.
    // The progresses must outlive the returned task.
    static Engine::Task<void> Init(Brannock::Progresses& progresses);
    static Engine::Task<void> Reinitialize(Brannock::Progresses& progresses);

    // A second service of a registered type is refused with a warning.
    static void RegisterService(Service& service);
    // Under T rather than the service's run-time type, so that a stand-in derived from T answers
    // the lookups of T.
    template <class T>
    static void RegisterServiceAs(T& service) {
        Register(std::type_index(typeid(T)), service);
    }
    template <class T>
    static void UnregisterService();

    static Service* Get(std::type_index type);
    template <class T>
    static T* Get() {
        return dynamic_cast<T*>(Get(std::type_index(typeid(T))));
    }
    // The first registered service, in registration order, that is a T: a base class or an
    // interface that a service implements. Nothing when none is.
    template <class T>
    static T* FindService() {
        for (const auto& entry : Current().servicesMap)
            if (auto* service = dynamic_cast<T*>(entry.second)) return service;
        return nullptr;
    }
    template <class T>
    static bool IsServiceRegistered() {
        return Get(std::type_index(typeid(T))) != nullptr;
    }
    static bool Initialized();

private:
    // The locator of one run: the next run (a new host) starts with an empty one.
    struct State {
        std::vector<std::pair<std::type_index, Service*>> servicesMap;
        bool initialized = false;
    };
    static State& Current();
    static void Register(std::type_index type, Service& service);
    static void Unregister(std::type_index type, const std::string& name);
};

template <class T>
void Services::UnregisterService() {
    Unregister(std::type_index(typeid(T)), Engine::TypeRegistry::NameOf<T>());
}

}  // namespace Geartide::Tools
