#pragma once

#include "Engine/Core/ConfigAsset.h"

namespace Brannock::DesignPatterns {

// The base of the JSON config singletons: the engine's config asset, with its name.
using JsonAsset = Engine::ConfigAsset;

}  // namespace Brannock::DesignPatterns
