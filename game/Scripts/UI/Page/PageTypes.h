#pragma once

namespace Geartide {

// The pages' view classes. Idempotent.
void RegisterPageTypes();

}  // namespace Geartide
