#pragma once

namespace Geartide {

// The top bar's components, the indicators' base names and the top bar's service. Idempotent.
void RegisterTopBarTypes();

}  // namespace Geartide
