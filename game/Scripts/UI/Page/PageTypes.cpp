#include "Scripts/UI/Page/PageTypes.h"

#include "Scripts/UI/Page/CorePage/CorePage.h"
#include "Scripts/UI/Page/LoadingPage.h"

namespace Geartide {

void RegisterPageTypes() {
    UIFLOW_REGISTER_VIEW(Geartide::LoadingPage);
    RegisterCorePageTypes();
}

}  // namespace Geartide
