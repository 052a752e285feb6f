#pragma once

namespace Geartide::Tutorials {

// The tutorial service, the tutorials config and the pointer views' components.
void RegisterTutorialTypes();

}  // namespace Geartide::Tutorials
