/*
 * Sends currency particles into a top-bar entry, taking one of three ways: the entry is on the
 * window's layer, shown on another, or hidden. FlyIntoTopBar finds the entry and the start point,
 * then leaves the work to FlyIntoTopBarEntry unless the layers match. The entry can be destroyed
 * while a flight is suspended, so it is asked for again through a reference after a wait.
 */
#include "Scripts/UI/TopBar/TopBarFlight.h"

#include "Engine/Core/Ref.h"
#include "Engine/Scene/Component.h"
#include "Engine/Scene/SceneObject.h"
#include "Engine/Scene/Transform.h"
#include "Scripts/Services/Services.h"
#include "Scripts/UI/TopBar/BaseTopBar.h"
#include "Scripts/UI/TopBar/MainTopBar.h"
#include "Scripts/UI/TopBar/TopBarService.h"

namespace Geartide {

Engine::Task<void> FlyIntoTopBarEntry(BaseTopBar& target, glm::vec3 from, int32_t layer, int32_t particles,
                                      bool waitForReturn) {
    Engine::Ref<BaseTopBar> entry(&target);
    const int32_t entryLayer = target.GetSceneObject()->Layer();
    if (layer == entryLayer) {
        co_await target.ApplyWithEffects(from, layer, particles, true, false);
    } else if (target.IsShowed()) {
        // Not awaited, so the particles start while the move to the window's layer is still under
        // way.
        target.ChangeLayer(layer, 0).Forget();
        co_await target.ApplyWithEffects(from, layer, particles, true, false);
        BaseTopBar* back = entry.Get();
        if (!back) co_return;
        if (waitForReturn)
            co_await back->ChangeLayer(entryLayer, 0);
        else
            back->ChangeLayer(entryLayer, 0).Forget();
    } else {
        co_await target.DoShow(layer, 0);
        // After the wait target may refer to a destroyed entry; from here on the reference alone
        // is used.
        if (BaseTopBar* shown = entry.Get()) co_await shown->ApplyWithEffects(from, layer, particles, true, false);
        if (BaseTopBar* shown = entry.Get()) co_await shown->DoHide(0);
    }
}

Engine::Task<void> FlyIntoTopBar(Currency currency, Engine::Component& source, int32_t particles) {
    auto* topBars = Tools::Services::Get<TopBarService>();
    MainTopBar* bar = topBars ? topBars->TopBar() : nullptr;
    BaseTopBar* target = bar ? bar->Get(currency) : nullptr;
    if (!target) co_return;
    const int32_t layer = source.GetSceneObject()->Layer();
    // Taken by value before any wait, so the source may go away during the flight.
    const glm::vec3 from = source.GetTransform()->Position();
    if (layer == target->GetSceneObject()->Layer()) {
        target->ApplyWithEffects(from, layer, particles, true, false).Forget();
        co_return;
    }
    co_await FlyIntoTopBarEntry(*target, from, layer, particles, false);
}

}  // namespace Geartide
