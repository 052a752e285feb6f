#pragma once

namespace Geartide::Social {

// The social links' service and config by their short names. Idempotent.
void RegisterSocialTypes();

}  // namespace Geartide::Social
