#pragma once

#include <string>

#include "Scripts/Core/Carriable/BaseCarriableStorageActor.h"
#include "Scripts/Triggers/FeatureNames.h"

namespace Geartide {

// The car-part shelf: hidden until its feature is ready; when the feature unlocks during play it
// springs up and opens. Once open, its pin shows while cars wait for an absorber.
class CarPartCarriableStorageActor : public BaseCarriableStorageActor {
    ENGINE_COMPONENT(CarPartCarriableStorageActor)

public:
    static constexpr const char* Feature = Triggers::FeatureNames::AccumulatorUsing;

    CarPartCarriableStorageActor() = default;
    CarPartCarriableStorageActor(const CarPartCarriableStorageActor& other)
        : IActor(other), BaseCarriableStorageActor(other) {}

    void SetUp() override;
    void Dispose() override;

protected:
    void Start() override;

private:
    void OnFeatureUnlocked(const std::string& featureName);

    Engine::ScopedSubscription _featureUnlocked;
    Engine::ScopedSubscription _needToBringEngine;
    Engine::ScopedSubscription _engineBrought;
};

}  // namespace Geartide
