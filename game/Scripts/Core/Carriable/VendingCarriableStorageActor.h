/*
 * Runs the inherited SetUp on Start, with no condition to wait for.
 */
#pragma once

#include "Scripts/Core/Carriable/BaseCarriableStorageActor.h"

namespace Geartide {

// The snack shelf: open from the start.
class VendingCarriableStorageActor : public BaseCarriableStorageActor {
    ENGINE_COMPONENT(VendingCarriableStorageActor)

public:
    VendingCarriableStorageActor() = default;
    // IActor is a virtual base, so this most derived class has to initialise it itself.
    VendingCarriableStorageActor(const VendingCarriableStorageActor& other)
        : IActor(other), BaseCarriableStorageActor(other) {}

protected:
    void Start() override { SetUp(); }
};

}  // namespace Geartide
