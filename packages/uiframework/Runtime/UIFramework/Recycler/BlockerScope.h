/*
 * Keeps a recycler blocker shown until the object is disposed or destroyed. A move empties the
 * source's ref, so one scope at a time answers for hiding the blocker.
 */
#pragma once

#include <utility>

#include "UIFramework/Recycler/Blocker.h"

namespace Brannock::UI {

// The older form of Blocker::Scope, kept for its callers; movable, disposed once.
class [[deprecated("Use Blocker.Scope instead.")]] BlockerScope {
public:
    BlockerScope(int layer, Engine::RectTransform& parent);
    ~BlockerScope() { Dispose(); }
    BlockerScope(const BlockerScope&) = delete;
    BlockerScope& operator=(const BlockerScope&) = delete;
    BlockerScope(BlockerScope&& other) noexcept : _blocker(std::exchange(other._blocker, {})) {}
    BlockerScope& operator=(BlockerScope&& other) noexcept {
        if (this != &other) {
            // Hides the present blocker first; otherwise it would stay up with no scope left to
            // hide it.
            Dispose();
            _blocker = std::exchange(other._blocker, {});
        }
        return *this;
    }
    void Dispose();

private:
    Engine::Ref<Blocker> _blocker;
};

}  // namespace Brannock::UI
