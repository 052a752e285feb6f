/*
 * Starts the flights that carry a pack's resources from a popup to the top bar. The caller gets
 * the running tasks and decides when to await them.
 */
#include "Scripts/UI/Popup/Shop/PackFlights.h"

#include "Engine/Scene/Component.h"
#include "Engine/Scene/SceneObject.h"
#include "Engine/Scene/Transform.h"
#include "Scripts/Services/Services.h"
#include "Scripts/UI/TopBar/MainTopBar.h"
#include "Scripts/UI/TopBar/TopBarFlight.h"
#include "Scripts/UI/TopBar/TopBarService.h"

namespace Geartide::UI::ShopPopups {

std::vector<Engine::Task<void>> StartPackFlights(Engine::Component& popup, const std::vector<GameResource>& resources) {
    std::vector<Engine::Task<void>> flights;
    auto* topBars = Tools::Services::FindService<TopBarService>();
    MainTopBar* bar = topBars ? topBars->TopBar() : nullptr;
    // With no service or bar the list is empty, so a caller awaiting it has nothing to wait for
    // and the purchase still finishes.
    if (!bar) return flights;
    const int32_t layer = popup.GetSceneObject()->Layer();
    const glm::vec3 from = popup.GetTransform()->Position();
    for (const GameResource& resource : resources)
        if (BaseTopBar* entry = bar->Get(resource.Currency()))
            flights.push_back(FlyIntoTopBarEntry(*entry, from, layer, PackFlightParticles, true));
    return flights;
}

}  // namespace Geartide::UI::ShopPopups
