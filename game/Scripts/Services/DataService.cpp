#include "Scripts/Services/DataService.h"

#include "Scripts/Configs/ConfigsService.h"
#include "Scripts/Services/Services.h"

namespace Geartide {

Engine::Task<void> DataService::OnRegistered(Brannock::Progresses&) {
    // The core managers are made in this order: Player, Skins, Core, Tutorial, Analytics,
    // Abilities, Shop, Purchase, Settings, VehicleDataManager.
    _player = std::make_unique<Data::PlayerDataManager>(Tools::Services::Get<ConfigsService>());
    _skins = std::make_unique<SkinDataManager>();
    _core = std::make_unique<Data::CoreDataManager>();
    _settings = std::make_unique<Data::SettingsDataManager>();
    return Engine::Task<void>::CompletedTask();
}

}  // namespace Geartide
