#pragma once

namespace Brannock::UI {

// Which physics a raycast target queries.
enum class RaycastType { Physics3D = 0, Physics2D = 1 };

}  // namespace Brannock::UI
