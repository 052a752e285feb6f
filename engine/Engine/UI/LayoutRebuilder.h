#pragma once

namespace Engine {

class RectTransform;

// The layout passes over a rect node's subtree: the horizontal inputs (children first), the
// horizontal placements (parents first), then the same for the vertical axis, on the active and
// enabled components that take part. A marked node is rebuilt once, after the late-frame
// callbacks of its frame, from the outermost layout group above it. Main thread; the queue
// belongs to the running host.
class LayoutRebuilder {
public:
    LayoutRebuilder() = delete;

    static void MarkLayoutForRebuild(RectTransform& rect);
    static void ForceRebuildLayoutImmediate(RectTransform& rect);
    // Whether a rebuild of the node is waiting.
    static bool IsMarked(const RectTransform& rect);
};

}  // namespace Engine
