#pragma once

#include "ObjectPool/Pool.h"
#include "Scripts/Configs/CameraType.h"

namespace Brannock::ObjectPool {

class CameraPoolItem : public PoolItem {};

class CameraPoolComponent final : public PoolableComponent<Geartide::CameraType> {
    ENGINE_COMPONENT(CameraPoolComponent)
};

// The game's pool of the virtual cameras of the camera stack, by camera kind.
class CameraPool final : public Pool<CameraPool, CameraPoolItem, CameraPoolComponent, Geartide::CameraType> {};

}  // namespace Brannock::ObjectPool
