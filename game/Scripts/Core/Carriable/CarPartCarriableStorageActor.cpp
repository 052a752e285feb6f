/*
 * Ties a shelf's opening to a feature. Start either sets the shelf up at once or hides it and
 * waits for the unlock, and from SetUp until Dispose two shared events show and hide its pin.
 */
#include "Scripts/Core/Carriable/CarPartCarriableStorageActor.h"

#include "Scripts/Core/Carriable/SpringAdditionalEvents.h"
#include "Scripts/Triggers/IFeatureUnlocks.h"

namespace Geartide {

void CarPartCarriableStorageActor::Start() {
    // The pin starts hidden on both paths, because SetUp only subscribes and shows nothing itself.
    if (BaseUIAnimation* pin = PinAnimation()) {
        pin->Hide();
        pin->GetSceneObject()->SetActive(false);
    }
    if (Triggers::IFeatureUnlocks::IsReady(Feature)) {
        GetSceneObject()->SetActive(true);
        SetUp();
        return;
    }
    GetSceneObject()->SetActive(false);
    if (auto* features = Tools::Services::FindService<Triggers::IFeatureUnlocks>())
        _featureUnlocked = features->FeatureUnlocked().Subscribe([this](const std::string& name) { OnFeatureUnlocked(name); });
}

void CarPartCarriableStorageActor::OnFeatureUnlocked(const std::string& featureName) {
    if (featureName != Feature) return;
    // Dropped at the first match, so a repeated announcement cannot run SetUp twice.
    _featureUnlocked.Reset();
    GetSceneObject()->SetActive(true);
    PlaySpawn();
    SetUp();
}

void CarPartCarriableStorageActor::SetUp() {
    BaseCarriableStorageActor::SetUp();
    _needToBringEngine = SpringAdditionalEvents::NeedToBringEngine().Subscribe([this] { ShowMarker(); });
    _engineBrought = SpringAdditionalEvents::EngineBrought().Subscribe([this] { HideMarker(); });
}

void CarPartCarriableStorageActor::Dispose() {
    _featureUnlocked.Reset();
    _needToBringEngine.Reset();
    _engineBrought.Reset();
    BaseCarriableStorageActor::Dispose();
}

}  // namespace Geartide
