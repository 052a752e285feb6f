/*
 * Looks the identity service up anew on each call and stores nothing, so the answer follows what
 * is registered then.
 */
#include "Scripts/Analytics/PlayerIdentity.h"

#include "Scripts/Services/IdentityService.h"
#include "Scripts/Services/Services.h"

namespace Geartide::Analytics {

std::optional<std::string> PlayerIdentityId() {
    if (auto* identity = Tools::Services::FindService<Tools::IdentityService>()) return identity->Id();
    return std::nullopt;
}

}  // namespace Geartide::Analytics
