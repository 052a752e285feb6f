/*
 * Owns the cheat groups, whose construction shows them in the console and whose destruction
 * removes them.
 */
#include "Scripts/Tools/CheatService.h"

#include "Engine/Core/DebugConsole.h"
#include "Scripts/Services/Services.h"

namespace Geartide::Tools {

Engine::Task<void> CheatService::OnRegistered(Brannock::Progresses&) { co_return; }

void CheatService::OnUnregistered() {
    _skinCheats.reset();
    _playerCheats.reset();
    _adsCheats.reset();
    _analyticsCheats.reset();
    _timescaleCheats.reset();
}

void CheatService::CreateOptions() {
    // The null checks make repeated calls harmless: a group already held, or handed in through a
    // setter, is kept.
    if (!_playerCheats) _playerCheats = std::make_unique<PlayerDataCheats>();
    if (!_skinCheats) _skinCheats = std::make_unique<Tools::SkinCheats>();
    if (!_adsCheats) _adsCheats = std::make_unique<Tools::AdsCheats>();
    if (!_analyticsCheats) _analyticsCheats = std::make_unique<Tools::AnalyticsCheats>();
    if (!_timescaleCheats) _timescaleCheats = std::make_unique<Tools::TimescaleCheats>();
}

void CheatService::ShowInDebugConsole() {
    // The service is looked up when the opener runs, so it may be registered later; if none is
    // found, nothing is made.
    Engine::DebugConsole::SetOpener([] {
        if (auto* cheats = Services::FindService<CheatService>()) cheats->CreateOptions();
    });
}

}  // namespace Geartide::Tools
