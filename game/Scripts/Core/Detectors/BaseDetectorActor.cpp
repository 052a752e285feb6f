/*
 * Reduces repeated Activate and Deactivate calls to one hook call per change; the flag changes
 * first, so hooks see the new state.
 */
#include "Scripts/Core/Detectors/BaseDetectorActor.h"

namespace Geartide {

void BaseDetectorActor::Activate() {
    if (_isActivated) return;
    _isActivated = true;
    OnActivatedInternal();
}

void BaseDetectorActor::Deactivate() {
    if (!_isActivated) return;
    _isActivated = false;
    OnDeactivatedInternal();
}

void BaseDetectorActor::Clear() { Deactivate(); }

}  // namespace Geartide
