#pragma once

namespace Geartide {

// The service of the request buttons. Idempotent.
void RegisterRequestHintTypes();

}  // namespace Geartide
