#include "Scripts/GameTypes.h"

#include "Scripts/Pool/GamePools.h"
#include "Scripts/Services/ServiceTypes.h"
#include "UIFramework/UIFrameworkTypes.h"

namespace Geartide {

void RegisterTypes() {
    Brannock::UI::RegisterTypes();
    Tools::RegisterServiceTypes();
    GamePools::RegisterTypes();
}

}  // namespace Geartide
