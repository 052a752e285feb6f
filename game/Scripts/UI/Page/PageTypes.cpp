#include "Scripts/UI/Page/PageTypes.h"

#include "Scripts/UI/Page/LoadingPage.h"

namespace Geartide {

void RegisterPageTypes() { UIFLOW_REGISTER_VIEW(Geartide::LoadingPage); }

}  // namespace Geartide
