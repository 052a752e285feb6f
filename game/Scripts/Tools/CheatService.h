#pragma once

#include <memory>

#include "Scripts/Services/Service.h"
#include "Scripts/Tools/AdsCheats.h"
#include "Scripts/Tools/AnalyticsCheats.h"
#include "Scripts/Tools/PlayerDataCheats.h"
#include "Scripts/Tools/SkinCheats.h"
#include "Scripts/Tools/TimescaleCheats.h"

namespace Geartide::Tools {

// Holds the debug console's option groups. Its start makes none, so a normal run shows none;
// development builds make them when the console is first used (CreateOptions).
class CheatService : public Service {
public:
    Engine::Task<void> OnRegistered(Brannock::Progresses& progresses) override;
    void OnUnregistered() override;

    // Makes every group the service does not hold yet, each shown by the console.
    void CreateOptions();

    Tools::SkinCheats* SkinCheats() const { return _skinCheats.get(); }
    void SetSkinCheats(std::unique_ptr<Tools::SkinCheats> cheats) { _skinCheats = std::move(cheats); }
    PlayerDataCheats* PlayerCheats() const { return _playerCheats.get(); }
    void SetPlayerCheats(std::unique_ptr<PlayerDataCheats> cheats) { _playerCheats = std::move(cheats); }
    Tools::AdsCheats* AdsCheats() const { return _adsCheats.get(); }
    void SetAdsCheats(std::unique_ptr<Tools::AdsCheats> cheats) { _adsCheats = std::move(cheats); }
    Tools::AnalyticsCheats* AnalyticsCheats() const { return _analyticsCheats.get(); }
    void SetAnalyticsCheats(std::unique_ptr<Tools::AnalyticsCheats> cheats) { _analyticsCheats = std::move(cheats); }
    Tools::TimescaleCheats* TimescaleCheats() const { return _timescaleCheats.get(); }
    void SetTimescaleCheats(std::unique_ptr<Tools::TimescaleCheats> cheats) { _timescaleCheats = std::move(cheats); }

    // Development builds: the console's first command makes the registered service's groups.
    static void ShowInDebugConsole();

private:
    std::unique_ptr<Tools::SkinCheats> _skinCheats;
    std::unique_ptr<PlayerDataCheats> _playerCheats;
    std::unique_ptr<Tools::AdsCheats> _adsCheats;
    std::unique_ptr<Tools::AnalyticsCheats> _analyticsCheats;
    std::unique_ptr<Tools::TimescaleCheats> _timescaleCheats;
};

}  // namespace Geartide::Tools
