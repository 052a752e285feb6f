#pragma once

namespace Geartide::Core::Boxes {

// The bays' components and the box levels config, by their type names.
void RegisterBoxTypes();

}  // namespace Geartide::Core::Boxes
