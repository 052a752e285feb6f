#pragma once

#include <functional>
#include <string>

#include "Engine/Core/Event.h"

namespace Geartide::Notifications {

// Follows one feature of the feature gate until it is ready: calls back when the feature is
// unlocked and again when it is received (shown after its preview), and stops listening once the
// feature is ready. A feature with a preview is unlocked first and ready only when received, so
// stopping at the unlock alone would miss it becoming ready.
class FeatureUnlockListener {
public:
    FeatureUnlockListener() = default;
    FeatureUnlockListener(const FeatureUnlockListener&) = delete;
    FeatureUnlockListener& operator=(const FeatureUnlockListener&) = delete;

    // Replaces an earlier listen. Nothing without the feature gate, or when the feature is ready.
    void Listen(std::string featureName, std::function<void()> changed);
    void Stop();
    bool IsListening() const { return _unlocked.IsActive() || _received.IsActive(); }

private:
    void OnFeature(const std::string& name);

    std::string _featureName;
    std::function<void()> _changed;
    Engine::ScopedSubscription _unlocked;
    Engine::ScopedSubscription _received;
};

}  // namespace Geartide::Notifications
