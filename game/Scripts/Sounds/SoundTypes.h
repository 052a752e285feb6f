#pragma once

namespace Brannock {

// The sound service by its type name, for the services config asset.
void RegisterSoundTypes();

}  // namespace Brannock
