#pragma once

#include <cstdint>

namespace Geartide::Ads {

// How an advert show ended, as the advert events report it ("success", "fail"). The ads service
// answers it for each show.
enum class ShowResult : int32_t { Success = 0, Fail = 1 };

inline const char* ToText(ShowResult result) { return result == ShowResult::Success ? "success" : "fail"; }

}  // namespace Geartide::Ads
