#pragma once

#include <memory>

#include "Scripts/Data/SettingsDataManager.h"
#include "Scripts/Services/Service.h"

namespace Geartide {

// The services' way to the saved state: creates the core data managers at its start and owns them.
class DataService : public Tools::Service {
public:
    Engine::Task<void> OnRegistered(Brannock::Progresses& progresses) override;

    // Nothing before the start step.
    Data::SettingsDataManager* Settings() const { return _settings.get(); }

private:
    std::unique_ptr<Data::SettingsDataManager> _settings;
};

}  // namespace Geartide
