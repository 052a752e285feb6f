#pragma once

#include <vector>

#include <glm/vec2.hpp>

#include "Engine/Testing/TestHost.h"

namespace TestSupport {

// Input played through Engine::InputDriver and the host's frames, in screen pixels.

// A finger down for one frame, then up, with a frame after the up.
void Tap(Engine::TestHost& host, const glm::vec2& screen, int finger = 0);
// A finger down at the first point for a frame, then one frame at each further point; the finger
// stays down (Lift ends it).
void Drag(Engine::TestHost& host, const std::vector<glm::vec2>& path, int finger = 0);
// The finger up, and one frame.
void Lift(Engine::TestHost& host, int finger = 0);
// A mouse press and release of the left button at a point within one frame.
void OneFrameClick(Engine::TestHost& host, const glm::vec2& screen);

}  // namespace TestSupport
