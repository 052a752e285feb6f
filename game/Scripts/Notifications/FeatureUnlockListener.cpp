/*
 * Filters the feature gate's two events down to one feature name and forwards them to a callback.
 */
#include "Scripts/Notifications/FeatureUnlockListener.h"

#include "Scripts/Triggers/IFeatureUnlocks.h"

namespace Geartide::Notifications {

void FeatureUnlockListener::Listen(std::string featureName, std::function<void()> changed) {
    // Comes before the checks, so an earlier listen ends even when no new one starts.
    Stop();
    auto* features = Triggers::IFeatureUnlocks::Find();
    if (!features || features->IsFeatureReady(featureName)) return;
    _featureName = std::move(featureName);
    _changed = std::move(changed);
    _unlocked = features->FeatureUnlocked().Subscribe([this](const std::string& name) { OnFeature(name); });
    _received = features->FeatureReceived().Subscribe([this](const std::string& name) { OnFeature(name); });
}

void FeatureUnlockListener::Stop() {
    _unlocked.Reset();
    _received.Reset();
}

void FeatureUnlockListener::OnFeature(const std::string& name) {
    if (name != _featureName) return;
    // Must precede the callback: stopping afterwards would end a listen the callback had just
    // started.
    if (Triggers::IFeatureUnlocks::IsReady(_featureName)) Stop();
    // The callback may start a new listen.
    auto changed = _changed;
    if (changed) changed();
}

}  // namespace Geartide::Notifications
