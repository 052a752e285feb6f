#pragma once

#include <cstdint>

namespace Geartide {

// The placement kind of a bay or room of the location.
enum class AssetType : int32_t {
    None = 0,
    Simple = 1,
    Left = 2,
    Right = 3,
    Top = 4,
    RestLeft = 38,
    RestRight = 39,
    LeftGarageRoom = 99,
    RightGarageRoom = 100,
    LeftGarageRoomPart1 = 101,
    LeftGarageRoomPart2 = 102,
    RightGarageRoomPart1 = 103,
    RightGarageRoomPart2 = 104,
    Lift = 105,
};

enum class RoomType : int32_t {
    None = 0,
    Rest = 1,
    Storage = 2,
    Reception = 3,
    Garage = 4,
    Garage1 = 5,
    Garage2 = 6,
    Garage3 = 7,
    Garage4 = 8,
};

// Where on a car a breakage is.
enum class BreakagePlacement : int32_t {
    None = -1,
    FrontTire = 0,
    RearTire = 1,
    FrontDoor = 2,
    RearDoor = 3,
    Hood = 4,
    OilPan = 5,
    ExhaustPipe = 6,
    Windshield = 7,
    Wipers = 8,
    Lights = 9,
};

// What is broken on a car.
enum class BreakageType : int32_t {
    None = -1,
    FlatTire = 0,
    OverheatTire = 1,
    BrokenDoorGlass = 2,
    EngineSparks = 3,
    EngineSmoke = 4,
    EngineSteam = 5,
    EngineOverheat = 6,
    HoodCircuit = 7,
    OilLeak = 8,
    ExhaustSmoke = 9,
    BrokenWindshield = 10,
    CrazyWipers = 11,
    CrazyLights = 12,
};

}  // namespace Geartide
