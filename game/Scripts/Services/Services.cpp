#include "Scripts/Services/Services.h"

#include <algorithm>

#include "CommonTools/IDisposable.h"
#include "Engine/Async/Tasks.h"
#include "Scripts/Services/ServicesConfig.h"

namespace Geartide::Tools {

Engine::Task<void> Services::Init(Brannock::Progresses& progresses) {
    if (_initialized) {
        co_await Reinitialize(progresses);
        co_return;
    }
    ForgetWhenRunEnds();
    for (Service* service : ServicesConfig::GetServices()) RegisterService(*service);
    // By index: the map is the start order, and a start step may register more.
    for (std::size_t i = 0; i < _servicesMap.size(); ++i) {
        Service* service = _servicesMap[i].second;
        co_await service->OnRegistered(progresses);
        progresses.GetOrCreate(Engine::TypeRegistry::NameOf(*service))->Report(1);
        // One frame between start steps, so the loading bar can redraw.
        co_await Engine::Tasks::NextFrame();
    }
    _initialized = true;
}

Engine::Task<void> Services::Reinitialize(Brannock::Progresses& progresses) {
    for (std::size_t i = 0; i < _servicesMap.size(); ++i) {
        Service* service = _servicesMap[i].second;
        if (auto* disposable = dynamic_cast<Vantor::Common::IDisposable*>(service)) disposable->Dispose();
        if (auto* reinitializable = dynamic_cast<IReinitializableService*>(service))
            co_await reinitializable->Reinitialize(progresses);
    }
}

void Services::RegisterService(Service& service) {
    std::type_index type(typeid(service));
    if (Get(type)) {
        Engine::Debug::LogWarning("[Services] Attempt to Register already existing service of type " +
                                  Engine::TypeRegistry::NameOf(type) + ".");
        return;
    }
    if (_servicesMap.empty()) ForgetWhenRunEnds();
    _servicesMap.emplace_back(type, &service);
    ServiceRegistered.Raise(service);
}

void Services::Unregister(std::type_index type, const std::string& name) {
    auto it = std::find_if(_servicesMap.begin(), _servicesMap.end(), [&](const auto& e) { return e.first == type; });
    if (it == _servicesMap.end()) {
        Engine::Debug::LogWarning("[Services] Attempt to Unregister non-existing service of type " + name + ".");
        return;
    }
    Service* service = it->second;
    ServiceUnregistered.Raise(*service);
    service->OnUnregistered();
    // Found again: a handler may have changed the map.
    std::erase_if(_servicesMap, [&](const auto& e) { return e.first == type; });
}

Service* Services::Get(std::type_index type) {
    for (const auto& [t, service] : _servicesMap)
        if (t == type) return service;
    return nullptr;
}

void Services::ForgetWhenRunEnds() {
    // The services live for one run; the next run (a new host) starts with an empty locator.
    static Engine::CancellationTokenRegistration registration;
    registration.Dispose();
    registration = Engine::Tasks::ApplicationExitToken().Register([] {
        _servicesMap.clear();
        _initialized = false;
    });
}

}  // namespace Geartide::Tools
