#pragma once

// Moved: the include paths are rewritten in one pass.
#include "Engine/Rendering/Screen.h"
