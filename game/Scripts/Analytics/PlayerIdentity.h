#pragma once

#include <optional>
#include <string>

namespace Geartide::Analytics {

// The user id the back ends pass to their SDKs: the identity service's, nothing without one.
std::optional<std::string> PlayerIdentityId();

}  // namespace Geartide::Analytics
