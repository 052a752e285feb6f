/*
 * Gives the character views fixed numbers, written out one by one so that inserting or moving a
 * line cannot shift another view's value.
 */
#pragma once

#include <cstdint>

namespace Geartide {

// The numbered character views that skins and agents wear; saved and configured by number.
enum class SkinViewId : int32_t {
    // Zero is a real view, so a zero-initialized SkinViewId means Man_Main; "no view" has to be
    // set explicitly.
    Undefined = -1,
    // The numbers have gaps, such as 14 to 100 and 1009 to 1100, so counting through the range
    // meets values without a view.
    Man_Main = 0,
    Man_Admin = 1,
    Man_Barista = 2,
    Man_Customer_1 = 3,
    Man_Customer_2 = 4,
    Man_Customer_5 = 5,
    Man_Mechanic_1 = 6,
    Man_Mechanic_2 = 7,
    Racing_Star_Man = 8,
    Man_Storekeeper_1 = 9,
    Man_Storekeeper_2 = 10,
    VIP_Client = 11,
    Man_Customer_6 = 12,
    Man_Customer_7 = 13,
    Man_Customer_10 = 14,
    Man_Cowboy = 100,
    Man_Leprechaun = 101,
    Man_Pirate = 102,
    Man_Superman = 103,
    Man_Vampire = 104,
    VIP_Headliner = 200,
    Girl_Main = 1000,
    Girl_Admin_1 = 1001,
    Girl_Admin_2 = 1002,
    Girl_Customer_3 = 1003,
    Girl_Customer_4 = 1004,
    Girl_Mechanic_3 = 1005,
    Racing_Star_Girl = 1006,
    Girl_Storekeeper_3 = 1007,
    Girl_Customer_8 = 1008,
    Girl_Customer_9 = 1009,
    Girl_Cowgirl = 1100,
    Girl_Supergirl = 1101,
};

}  // namespace Geartide
