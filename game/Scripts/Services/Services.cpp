/*
 * Keeps the run's services in one ordered list and drives their life through it. Init copies the
 * configured services into the list, then awaits their start steps in that order; once it has
 * completed, another call goes to Reinitialize instead. Lookups by exact type scan the same list,
 * and entries are raw pointers that the locator never deletes.
 */
#include "Scripts/Services/Services.h"

#include <algorithm>

#include "CommonTools/IDisposable.h"
#include "Engine/Async/Tasks.h"
#include "Engine/Core/HostLocal.h"
#include "Scripts/Services/ServicesConfig.h"

namespace Geartide::Tools {

Services::State& Services::Current() {
    // The state sits behind a host-local holder, so callers fetch it through Current() instead of
    // keeping it in a static of their own.
    static Engine::HostLocal<State> state;
    return state.Get();
}

bool Services::Initialized() { return Current().initialized; }

Engine::Task<void> Services::Init(Brannock::Progresses& progresses) {
    if (Current().initialized) {
        co_await Reinitialize(progresses);
        co_return;
    }
    // All are registered before the first start step, so a step can already look up a service that
    // starts later, though that one is not ready yet.
    for (Service* service : ServicesConfig::GetServices()) RegisterService(*service);
    // By index: the map is the start order, and a start step may register more.
    for (std::size_t i = 0; i < Current().servicesMap.size(); ++i) {
        // The pointer is copied out of the entry: a registration during the start step can
        // reallocate the vector, which would leave a reference to the entry dangling.
        Service* service = Current().servicesMap[i].second;
        co_await service->OnRegistered(progresses);
        progresses.GetOrCreate(Engine::TypeRegistry::NameOf(*service))->Report(1);
        // One frame between start steps, so the loading bar can redraw.
        co_await Engine::Tasks::NextFrame();
    }
    Current().initialized = true;
}

Engine::Task<void> Services::Reinitialize(Brannock::Progresses& progresses) {
    for (std::size_t i = 0; i < Current().servicesMap.size(); ++i) {
        Service* service = Current().servicesMap[i].second;
        // Disposal comes before reinitializing, so a service with both interfaces drops its old
        // state first. A service with neither is passed over.
        if (auto* disposable = dynamic_cast<Vantor::Common::IDisposable*>(service)) disposable->Dispose();
        if (auto* reinitializable = dynamic_cast<IReinitializableService*>(service))
            co_await reinitializable->Reinitialize(progresses);
    }
}

void Services::RegisterService(Service& service) { Register(std::type_index(typeid(service)), service); }

void Services::Register(std::type_index type, Service& service) {
    if (Get(type)) {
        Engine::Debug::LogWarning("[Services] Attempt to Register already existing service of type " +
                                  Engine::TypeRegistry::NameOf(type) + ".");
        return;
    }
    Current().servicesMap.emplace_back(type, &service);
    // Raised after the entry is added, so a handler can already look the service up.
    ServiceRegistered.Raise(service);
}

void Services::Unregister(std::type_index type, const std::string& name) {
    auto& map = Current().servicesMap;
    auto it = std::find_if(map.begin(), map.end(), [&](const auto& e) { return e.first == type; });
    if (it == map.end()) {
        Engine::Debug::LogWarning("[Services] Attempt to Unregister non-existing service of type " + name + ".");
        return;
    }
    Service* service = it->second;
    // The handlers and the clean-up run while the entry is still in the list, so they can still
    // find the service.
    ServiceUnregistered.Raise(*service);
    service->OnUnregistered();
    // Found again: a handler may have changed the map.
    std::erase_if(map, [&](const auto& e) { return e.first == type; });
}

Service* Services::Get(std::type_index type) {
    for (const auto& [t, service] : Current().servicesMap)
        if (t == type) return service;
    return nullptr;
}

}  // namespace Geartide::Tools
