#pragma once

#include <memory>

#include "Scripts/Data/CoreDataManager.h"
#include "Scripts/Data/PlayerDataManager.h"
#include "Scripts/Data/SettingsDataManager.h"
#include "Scripts/Services/Service.h"
#include "Scripts/Skins/SkinDataManager.h"

namespace Geartide {

// The services' way to the saved state: creates the core data managers at its start and owns them.
// Starts after the configs service, whose levels config the player's manager reads.
class DataService : public Tools::Service {
public:
    Engine::Task<void> OnRegistered(Brannock::Progresses& progresses) override;

    // Nothing before the start step.
    Data::PlayerDataManager* Player() const { return _player.get(); }
    SkinDataManager* Skins() const { return _skins.get(); }
    Data::CoreDataManager* Core() const { return _core.get(); }
    Data::SettingsDataManager* Settings() const { return _settings.get(); }

private:
    std::unique_ptr<Data::PlayerDataManager> _player;
    std::unique_ptr<SkinDataManager> _skins;
    std::unique_ptr<Data::CoreDataManager> _core;
    std::unique_ptr<Data::SettingsDataManager> _settings;
};

}  // namespace Geartide
