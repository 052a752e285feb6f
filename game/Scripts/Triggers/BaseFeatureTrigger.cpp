/*
 * Keeps a feature's unlocked flag and raises FeatureUnlocked only when it turns from false to
 * true; a repeated value or a relock is silent.
 */
#include "Scripts/Triggers/BaseFeatureTrigger.h"

namespace Geartide::Triggers {

void BaseFeatureTrigger::SetIsFeatureUnlocked(bool value) {
    if (value == _isFeatureUnlocked) return;
    _isFeatureUnlocked = value;
    if (value) FeatureUnlocked.Raise();
}

void BaseFeatureTrigger::Dispose() {
    ClearEvent();
    Unsubscribe();
}

void BaseFeatureTrigger::Unlock() {
    Unsubscribe();
    SetIsFeatureUnlocked(true);
}

}  // namespace Geartide::Triggers
