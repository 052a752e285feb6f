/*
 * Holds the sound ids as macro lists, one per group, with GEARTIDE_SOUND_GROUPS as the list of
 * those lists. Expanding them yields the SoundsNames enum and the AllSoundsNames table here, and
 * the clip accessors of the Sounds struct elsewhere. A sound added to a list reaches all three
 * without further edits. A new group needs its list, an entry in GEARTIDE_SOUND_GROUPS, and an
 * entry macro for the table.
 */
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

// The sound ids by group. Each id is a fixed value that the catalogue asset "Sounds" and stored
// scene data refer to; a new sound gets an id here and an entry in the catalogue.
#define GEARTIDE_SOUNDS_AMBIENCE(X) \
    X(Gameplay_Ambience_Lobby, -1197413227) \
    X(Gameplay_Ambience_LobbyTalking, 1116568985) \
    X(Gameplay_Ambience_Lounge, -1144124307) \
    X(Gameplay_Ambience_RepairRoom, 1660935445) \
    X(Gameplay_Ambience_Storage, 211434892)

// Ids of numbered variants don't follow their numbers: Gameplay_Car_Idle_1 is 1259906023 and
// Gameplay_Car_Idle_2 is 1276683642. A random variant has to be picked from a set of names, not by
// adding to the first id.
#define GEARTIDE_SOUNDS_GAMEPLAY(X) \
    X(Gameplay_Battery_Load, -558204316) \
    X(Gameplay_Battery_PickUp, -1790028060) \
    X(Gameplay_Bin_Drop, 1220815929) \
    X(Gameplay_Build, 1029971206) \
    X(Gameplay_Cam_Whoosh_1, 821917072) \
    X(Gameplay_Cam_Whoosh_2, 872249929) \
    X(Gameplay_Cam_Whoosh_3, 855472310) \
    X(Gameplay_Car_Idle_1, 1259906023) \
    X(Gameplay_Car_Idle_2, 1276683642) \
    X(Gameplay_Car_Idle_3, 1293461261) \
    X(Gameplay_Car_In, 325354342) \
    X(Gameplay_Car_Out, -834288825) \
    X(Gameplay_Car_Repair_Done, 1288883125) \
    X(Gameplay_Drink_Load, -1638050831) \
    X(Gameplay_Drink_PickUp, -516678835) \
    X(Gameplay_Footstep_Surface_Carpet_1, -1819111814) \
    X(Gameplay_Footstep_Surface_Carpet_2, -1835889433) \
    X(Gameplay_Footstep_Surface_Carpet_3, -1852667052) \
    X(Gameplay_Footstep_Surface_Carpet_4, -1869444671) \
    X(Gameplay_Footstep_Surface_Concrete_1, 400027470) \
    X(Gameplay_Footstep_Surface_Concrete_2, 383249851) \
    X(Gameplay_Footstep_Surface_Concrete_3, 366472232) \
    X(Gameplay_Footstep_Surface_Concrete_4, 483915565) \
    X(Gameplay_Footstep_Surface_Tile_Lobby_1, -703176070) \
    X(Gameplay_Footstep_Surface_Tile_Lobby_2, -719953689) \
    X(Gameplay_Footstep_Surface_Tile_Lobby_3, -736731308) \
    X(Gameplay_Footstep_Surface_Tile_Lobby_4, -753508927) \
    X(Gameplay_Footstep_Surface_Tile_Storage_1, -1919861533) \
    X(Gameplay_Footstep_Surface_Tile_Storage_2, -1903083914) \
    X(Gameplay_Footstep_Surface_Tile_Storage_3, -1886306295) \
    X(Gameplay_Footstep_Surface_Tile_Storage_4, -1869528676) \
    X(Gameplay_Money_Drop, 1340968730) \
    X(Gameplay_Money_PickUp, -1455458037) \
    X(Gameplay_Premium_Case_Spawn, -1847546772) \
    X(Gameplay_Gameplay_Premium_Monocycle_Spawn, -1891451368) \
    X(Gameplay_RepairBox_LevelUp, -1869207012) \
    X(Gameplay_RepairBox_New, 2020448957) \
    X(Gameplay_Worker_LevelUp, 687465808) \
    X(Gameplay_Worker_New, 2079235193) \
    X(Gameplay_FMR_car_issue_BROKEN_DOOR_GLASS, -1585557400) \
    X(Gameplay_FMR_car_issue_CRAZY_LIGHTS, 1215093796) \
    X(Gameplay_FMR_car_issue_CRAZY_WIPERS, -730914867) \
    X(Gameplay_FMR_car_issue_ENGINE_OVERHEAT, 2080420466) \
    X(Gameplay_FMR_car_issue_ENGINE_SMOK, -712718228) \
    X(Gameplay_FMR_car_issue_ENGINE_SPARKS, -1007593884) \
    X(Gameplay_FMR_car_issue_ENGINE_STEAM, 1777260026) \
    X(Gameplay_FMR_car_issue_EXHAUST_SMOKE, -532199695) \
    X(Gameplay_FMR_car_issue_FLAT_TIRE, -1436070917) \
    X(Gameplay_FMR_car_issue_HOOD_CIRCUIT, 1406980473) \
    X(Gameplay_FMR_car_issue_OIL_LEAK, 1417963345)

// The group can't be told from a name's prefix: these entries start with UI_ but belong to Jingle,
// so the accessor is Sounds::Jingle::UI_LevelUp. In the same way the Ambience and VO names start
// with Gameplay_.
#define GEARTIDE_SOUNDS_JINGLE(X) \
    X(UI_LevelUp, -668977436) \
    X(UI_Premium_Case_Jingle, -509091058) \
    X(UI_Premium_Monocycle_Jingle, -2139446857) \
    X(UI_Premium_NoAds_Jingle, 312050379) \
    X(UI_Premium_Pack_Jingle, 2021337245)

// A group may hold a single entry; the expansions work the same for one as for many.
#define GEARTIDE_SOUNDS_MUSIC(X) \
    X(Music_MainTheme, -2141286645)

#define GEARTIDE_SOUNDS_UI(X) \
    X(UI_Battery_Notification, -1348075455) \
    X(UI_Drink_Notification, -183486132) \
    X(UI_Menu_Switch_Off, 425046002) \
    X(UI_Menu_Switch_On, 1930812536) \
    X(UI_Money_Add, 325712852) \
    X(UI_Money_Add_Multi, 1766765526) \
    X(UI_Money_Spend, 534471955) \
    X(UI_Skin_Change, 1823169874) \
    X(UI_Stars_Add, -2140919955) \
    X(UI_Tap_Empty, 1626667343) \
    X(UI_Tap_Interaction, -851331494) \
    X(UI_Window_Close, -108760949) \
    X(UI_Window_Open, -1547046239) \
    X(UI_Work_Done, -1265098150) \
    X(UI_Work_Progress, -1466796947) \
    X(UI_Work_Progress_Repair, -630384485)

// The numbers in these names say nothing of the order of the ids: Gameplay_VO_Guest_02 lies above
// Gameplay_VO_Guest_01, but Gameplay_VO_Guest_03 lies below Gameplay_VO_Guest_02. A range check on
// ids can't tell a guest's voice from a worker's.
#define GEARTIDE_SOUNDS_VO(X) \
    X(Gameplay_VO_Guest_01, 1845488228) \
    X(Gameplay_VO_Guest_02, 1895821085) \
    X(Gameplay_VO_Guest_03, 1879043466) \
    X(Gameplay_VO_Guest_04, 1795155371) \
    X(Gameplay_VO_Guest_05, 1778377752) \
    X(Gameplay_VO_Guest_06, 1828710609) \
    X(Gameplay_VO_Guest_07, 1811932990) \
    X(Gameplay_VO_Guest_08, 1728044895) \
    X(Gameplay_VO_Worker_01, 1132698210) \
    X(Gameplay_VO_Worker_02, 1115920591) \
    X(Gameplay_VO_Worker_03, 1099142972) \
    X(Gameplay_VO_Worker_04, 1082365353) \
    X(Gameplay_VO_Worker_05, 1065587734) \
    X(Gameplay_VO_Worker_06, 1048810115) \
    X(Gameplay_VO_Worker_07, 1032032496) \
    X(Gameplay_VO_Worker_08, 1283696781) \
    X(Gameplay_VO_Worker_09, 1266919162) \
    X(Gameplay_VO_Worker_10, 1048663020) \
    X(Gameplay_VO_Worker_11, 1065440639) \
    X(Gameplay_VO_Worker_12, 1082218258) \
    X(Gameplay_VO_Worker_13, 1098995877) \
    X(Gameplay_VO_Worker_14, 981552544) \
    X(Gameplay_VO_Worker_15, 998330163) \
    X(Gameplay_VO_Worker_16, 1015107782) \
    X(Gameplay_VO_Worker_17, 1031885401)

// Each group is given twice because the two spellings serve different ends. The first becomes the
// struct name in Sounds; the second is pasted onto macro prefixes, so G(Music, MUSIC) leads to
// GEARTIDE_SOUNDS_MUSIC and must match that macro's ending exactly.
#define GEARTIDE_SOUND_GROUPS(G) G(Ambience, AMBIENCE) G(Gameplay, GAMEPLAY) G(Jingle, JINGLE) G(Music, MUSIC) G(UI, UI) G(VO, VO)
namespace Brannock {

// The sound ids under names, for serialized fields of scene objects.
enum SoundsNames : std::int32_t {
    // A zero-initialized field reads as Undefined, so 0 must not be given to a sound.
    Undefined = 0,
// The value is written out for each enumerator, so moving a sound within or between lists leaves
// its id alone, while changing the number cuts it off from stored data. The compiler rejects a
// repeated name but accepts a repeated id, which would make two sounds indistinguishable. An id
// must fit into 32 signed bits.
#define GEARTIDE_SOUND_ENUMERATOR(name, id) name = id,
// Only the pasted spelling is used here; the group name is dropped, so the enumerators of all
// groups share one flat scope and a name must be unique across the groups, not just within its
// own.
#define GEARTIDE_SOUND_GROUP_ENUMERATORS(group, GROUP) GEARTIDE_SOUNDS_##GROUP(GEARTIDE_SOUND_ENUMERATOR)
    // Expands in two steps: G(Music, MUSIC) gives
    // GEARTIDE_SOUNDS_MUSIC(GEARTIDE_SOUND_ENUMERATOR), which gives Music_MainTheme = -2141286645
    // and a comma. The comma after the last enumerator is legal.
    GEARTIDE_SOUND_GROUPS(GEARTIDE_SOUND_GROUP_ENUMERATORS)
#undef GEARTIDE_SOUND_GROUP_ENUMERATORS
#undef GEARTIDE_SOUND_ENUMERATOR
};

// Ties an id back to its text, which the enum alone can't give at run time. The group is the
// mixed-case spelling, such as "Ambience", and both views point at string literals, so copies stay
// valid.
struct SoundName {
    std::string_view group;
    std::string_view name;
    SoundsNames id;
};

// Every id but Undefined, by group in catalogue order.
inline constexpr auto AllSoundsNames = std::to_array<SoundName>({
#define GEARTIDE_SOUND_GROUP_ENTRIES(group, GROUP) GEARTIDE_SOUNDS_##GROUP(GEARTIDE_SOUND_ENTRY_IN_##GROUP)
#define GEARTIDE_SOUND_ENTRY_IN_AMBIENCE(name, id) {"Ambience", #name, SoundsNames::name},
#define GEARTIDE_SOUND_ENTRY_IN_GAMEPLAY(name, id) {"Gameplay", #name, SoundsNames::name},
#define GEARTIDE_SOUND_ENTRY_IN_JINGLE(name, id) {"Jingle", #name, SoundsNames::name},
#define GEARTIDE_SOUND_ENTRY_IN_MUSIC(name, id) {"Music", #name, SoundsNames::name},
#define GEARTIDE_SOUND_ENTRY_IN_UI(name, id) {"UI", #name, SoundsNames::name},
#define GEARTIDE_SOUND_ENTRY_IN_VO(name, id) {"VO", #name, SoundsNames::name},
    GEARTIDE_SOUND_GROUPS(GEARTIDE_SOUND_GROUP_ENTRIES)
#undef GEARTIDE_SOUND_ENTRY_IN_AMBIENCE
#undef GEARTIDE_SOUND_ENTRY_IN_GAMEPLAY
#undef GEARTIDE_SOUND_ENTRY_IN_JINGLE
#undef GEARTIDE_SOUND_ENTRY_IN_MUSIC
#undef GEARTIDE_SOUND_ENTRY_IN_UI
#undef GEARTIDE_SOUND_ENTRY_IN_VO
#undef GEARTIDE_SOUND_GROUP_ENTRIES
});

}  // namespace Brannock
