#pragma once

#include <cstdint>

// The car's kind and where it breaks and how: the configs read them too, so they live there.
#include "Scripts/Configs/CarType.h"
#include "Scripts/Configs/Location/LocationTypes.h"

namespace Geartide {

// The side of a car, as a bit set: an element meant for both sides carries Left | Right.
enum class CarSide : int32_t {
    Left = 1,
    Right = 2,
    All = 4,
};

constexpr CarSide operator|(CarSide a, CarSide b) {
    return static_cast<CarSide>(static_cast<int32_t>(a) | static_cast<int32_t>(b));
}

// True when `element` holds every bit of `side`; All alone therefore matches neither Left nor Right.
constexpr bool Includes(CarSide element, CarSide side) {
    return (static_cast<int32_t>(side) & ~static_cast<int32_t>(element)) == 0;
}

// The car side's and anchors' names and the car components and animated parts, for templates.
void RegisterCarTypes();

}  // namespace Geartide
