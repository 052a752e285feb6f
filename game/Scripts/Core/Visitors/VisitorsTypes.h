#pragma once

namespace Geartide::Core::Visitors {

// The visitor kinds. Idempotent.
void RegisterVisitorsTypes();

}  // namespace Geartide::Core::Visitors
