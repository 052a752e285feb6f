#pragma once

#include <nlohmann/json.hpp>

#include "AssetManager/Progresses.h"
#include "Engine/Async/Task.h"

namespace Geartide::Tools {

// An app-wide feature. Services are made from the services config asset, registered under their
// run-time type and started once, in the asset's order, while the loading page is shown.
class Service {
public:
    Service() = default;
    Service(const Service&) = delete;
    Service& operator=(const Service&) = delete;
    virtual ~Service() = default;

    // The start step; completes when the service is ready.
    virtual Engine::Task<void> OnRegistered(Brannock::Progresses& progresses) = 0;
    // Clean-up when the service leaves the locator.
    virtual void OnUnregistered() {}

    // The service's settings from its entry in the services config asset ("fields").
    virtual void ReadFields(const nlohmann::json& fields) { (void)fields; }
};

class IReinitializableService {
public:
    virtual ~IReinitializableService() = default;
    virtual Engine::Task<void> Reinitialize(Brannock::Progresses& progresses) = 0;
};

}  // namespace Geartide::Tools
