#include "Scripts/Services/DataService.h"

namespace Geartide {

Engine::Task<void> DataService::OnRegistered(Brannock::Progresses&) {
    // The core managers are made in this order: Player, Skins, Core, Tutorial, Analytics,
    // Abilities, Shop, Purchase, Settings, VehicleDataManager.
    _settings = std::make_unique<Data::SettingsDataManager>();
    return Engine::Task<void>::CompletedTask();
}

}  // namespace Geartide
