/*
 * Makes the page views and opening actions known to the type registry, partly through two further
 * registration functions.
 */
#include "Scripts/UI/Page/PageTypes.h"

#include "Engine/Core/TypeRegistry.h"
#include "Scripts/UI/Page/CoreOpeningActions.h"
#include "Scripts/UI/Page/CorePage/CorePage.h"
#include "Scripts/UI/Page/DailyRewardsAction.h"
#include "Scripts/UI/Page/OfflineRewardsAction.h"
#include "Scripts/UI/Page/LoadingPage.h"
#include "Scripts/UI/Page/MainPage.h"

namespace Geartide {

void RegisterPageTypes() {
    UIFLOW_REGISTER_VIEW(Geartide::LoadingPage);
    UIFLOW_REGISTER_VIEW(Geartide::MainPage);
    RegisterCorePageTypes();
    // Registered under the action interface, with a short and a qualified name. Templates refer to
    // actions by name, so renaming a class must not change these strings.
    Engine::TypeRegistry::Register<ICorePageOpeningAction, DailyRewardsAction>("DailyRewardsAction",
                                                                               "Geartide.DailyRewardsAction");
    Engine::TypeRegistry::Register<ICorePageOpeningAction, OfflineRewardsAction>("OfflineRewardsAction",
                                                                                 "Geartide.OfflineRewardsAction");
    RegisterCoreOpeningActions();
}

}  // namespace Geartide
