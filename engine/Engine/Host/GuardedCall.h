#pragma once

// Moved: the include paths are rewritten in one pass.
#include "Engine/Core/GuardedCall.h"
