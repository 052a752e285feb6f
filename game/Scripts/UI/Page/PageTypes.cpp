#include "Scripts/UI/Page/PageTypes.h"

#include "Engine/Core/TypeRegistry.h"
#include "Scripts/UI/Page/CorePage/CorePage.h"
#include "Scripts/UI/Page/DailyRewardsAction.h"
#include "Scripts/UI/Page/OfflineRewardsAction.h"
#include "Scripts/UI/Page/LoadingPage.h"

namespace Geartide {

void RegisterPageTypes() {
    UIFLOW_REGISTER_VIEW(Geartide::LoadingPage);
    RegisterCorePageTypes();
    Engine::TypeRegistry::Register<ICorePageOpeningAction, DailyRewardsAction>("DailyRewardsAction",
                                                                               "Geartide.DailyRewardsAction");
    Engine::TypeRegistry::Register<ICorePageOpeningAction, OfflineRewardsAction>("OfflineRewardsAction",
                                                                                 "Geartide.OfflineRewardsAction");
}

}  // namespace Geartide
