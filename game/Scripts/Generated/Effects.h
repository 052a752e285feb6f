/*
 * Keeps the names of each effect group in one macro list and expands each list twice: into string
 * constants such as Effects::UI::TapPlain, and into the rows of AllEffectNames. An effect added to
 * a list therefore appears in both. A new group takes more: its list, a member of EffectGroups, a
 * struct in Effects, and a row macro with its expansion in AllEffectNames.
 */
#pragma once

#include <array>
#include <string_view>

#include "FxManager/EffectGroup.h"

// The names of the particle effects the game asks the effect registry for, by group; each has an
// entry in the registry asset "FXs".
#define GEARTIDE_EFFECTS_OTHER(X) \
    X(Flying_Currency_Universal) \
    X(SkinChangeVfx) \
    X(BoxUpgradeVfx) \
    X(CharacterUpgradeVfx) \
    X(CarArrivedVfx) \
    X(CarLeaveVfx) \
    X(CarArriveTrailsVfx) \
    X(CarLeaveTrailsVfx) \
    X(CharacterSelectVfx) \
    X(VIP_Vfx) \
    X(VIP_Chest_Vfx) \
    X(CurrentMarkerVfx) \
    X(TrashVfx)

#define GEARTIDE_EFFECTS_CARBREAKAGE(X) \
    X(RepairProcessVfx) \
    X(CarRepairedVfx)

#define GEARTIDE_EFFECTS_DYNAMICOFFERS(X) \
    X(DynamicOfferVfx)

#define GEARTIDE_EFFECTS_UI(X) \
    X(DailyRewardApplyVfx) \
    X(DailyRewardIdle_Day1_Vfx) \
    X(DailyRewardIdle_Day7_Vfx) \
    X(DailyChestVfx) \
    X(UpgradeLevelVfx) \
    X(UpgradeAbilityVfx) \
    X(IconStore_Bucks_Pack_1_Highlight) \
    X(IconStore_Bucks_Pack_2_Highlight) \
    X(IconStore_Bucks_Pack_3_Highlight) \
    X(IconStore_Bucks_Pack_1_Vfx) \
    X(IconStore_Bucks_Pack_2_Vfx) \
    X(IconStore_Bucks_Pack_3_Vfx) \
    X(IconStore_Gems_Pack_1_Highlight) \
    X(IconStore_Gems_Pack_2_Highlight) \
    X(IconStore_Gems_Pack_3_Highlight) \
    X(IconStore_Gems_Pack_4_Highlight) \
    X(IconStore_Gems_Pack_5_Highlight) \
    X(IconStore_Gems_Pack_6_Highlight) \
    X(IconStore_Gems_Pack_1_Vfx) \
    X(IconStore_Gems_Pack_2_Vfx) \
    X(IconStore_Gems_Pack_3_Vfx) \
    X(IconStore_Gems_Pack_4_Vfx) \
    X(IconStore_Gems_Pack_5_Vfx) \
    X(IconStore_Gems_Pack_6_Vfx) \
    X(Tokens_shop_1_Highlight) \
    X(Tokens_shop_1_Vfx) \
    X(TapPlain)
namespace Geartide {

// The group strings are written by hand here and again in the row macros of AllEffectNames.
// Nothing checks that the two agree, so renaming a group means changing both.
struct EffectGroups {
    static inline const EffectGroup Other{"Other"};
    static inline const EffectGroup CarBreakage{"CarBreakage"};
    static inline const EffectGroup DynamicOffers{"DynamicOffers"};
    static inline const EffectGroup UI{"UI"};
};

struct Effects {
// X(TrashVfx) becomes a constant TrashVfx holding the text "TrashVfx". The text is made from the
// identifier, so renaming an entry also changes the string, and an entry has to be a valid C++
// identifier.
#define GEARTIDE_EFFECT_CONSTANT(name) static constexpr const char* name = #name;
    struct Other {
        GEARTIDE_EFFECTS_OTHER(GEARTIDE_EFFECT_CONSTANT)
    };
    struct CarBreakage {
        GEARTIDE_EFFECTS_CARBREAKAGE(GEARTIDE_EFFECT_CONSTANT)
    };
    struct DynamicOffers {
        GEARTIDE_EFFECTS_DYNAMICOFFERS(GEARTIDE_EFFECT_CONSTANT)
    };
    struct UI {
        GEARTIDE_EFFECTS_UI(GEARTIDE_EFFECT_CONSTANT)
    };
#undef GEARTIDE_EFFECT_CONSTANT
};

// Both views point at string literals, which live as long as the program, so a copied entry stays
// valid.
struct EffectName {
    std::string_view group;
    std::string_view name;
};

// Every effect name, by group.
inline constexpr auto AllEffectNames = std::to_array<EffectName>({
#define GEARTIDE_EFFECT_OTHER(name) {"Other", #name},
#define GEARTIDE_EFFECT_CARBREAKAGE(name) {"CarBreakage", #name},
#define GEARTIDE_EFFECT_DYNAMICOFFERS(name) {"DynamicOffers", #name},
#define GEARTIDE_EFFECT_UI(name) {"UI", #name},
    GEARTIDE_EFFECTS_OTHER(GEARTIDE_EFFECT_OTHER) GEARTIDE_EFFECTS_CARBREAKAGE(GEARTIDE_EFFECT_CARBREAKAGE)
        GEARTIDE_EFFECTS_DYNAMICOFFERS(GEARTIDE_EFFECT_DYNAMICOFFERS) GEARTIDE_EFFECTS_UI(GEARTIDE_EFFECT_UI)
#undef GEARTIDE_EFFECT_OTHER
#undef GEARTIDE_EFFECT_CARBREAKAGE
#undef GEARTIDE_EFFECT_DYNAMICOFFERS
#undef GEARTIDE_EFFECT_UI
});

}  // namespace Geartide
