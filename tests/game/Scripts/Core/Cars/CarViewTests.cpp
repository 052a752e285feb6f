// The car view: which parts show broken for a visit and on which side, switching them back, the
// side of the bay, random breakage kinds and the pad slots.
#include <set>
#include <string>

#include <gtest/gtest.h>

#include "Engine/Core/Random.h"
#include "Engine/Rendering/MeshRenderer.h"
#include "Scripts/Core/Cars/CarView.h"
#include "game/Scripts/Core/Cars/CarsTestSupport.h"

namespace {

using namespace Geartide;
using CarsTests::CarContentTest;

class CarViewTest : public CarContentTest {
protected:
    // Tells whether the named object is active, for regular looks as well as broken ones: true for
    // "Left Regular" means that the regular part shows. A missing object is reported as a failure
    // and then counts as not showing.
    bool Broken(CarView& car, const std::string& look) {
        Engine::SceneObject* broken = Part(car, look);
        EXPECT_NE(broken, nullptr) << look;
        return broken && broken->ActiveSelf();
    }
};

// One bay with the side it gives the car and the front tire parts expected to show broken there.
struct SideCase {
    AssetType bay;
    CarSide side;
    bool leftBroken;
    bool rightBroken;
};

TEST_F(CarViewTest, AFlatTireShowsBrokenOnTheBaySideOnlyAndEveryOtherPlaceShowsRegular) {
    for (const SideCase& c : {SideCase{AssetType::Left, CarSide::Left, true, false},
                              SideCase{AssetType::Right, CarSide::Right, false, true}}) {
        SCOPED_TRACE(static_cast<int>(c.bay));
        CarView* car = MakeCar(c.bay);
        ASSERT_NE(car, nullptr);
        EXPECT_EQ(car->GetSide(), c.side);
        // A hood panel left broken by the template's author is made regular too.
        Part(*car, "Hood/Broken L")->SetActive(true);
        Part(*car, "Hood/Regular L")->SetActive(false);

        CarBreakdowns breakdowns;
        breakdowns.TryAdd(BreakagePlacement::FrontTire, BreakageType::FlatTire);
        car->SetupBreakdowns(breakdowns);

        // For a left bay the flat left tire shows and its regular twin is hidden, while the right
        // side is the other way round. Both halves of a pair are checked, since a part could
        // otherwise vanish or show twice.
        EXPECT_EQ(Broken(*car, "FrontTire/Left Flat"), c.leftBroken);
        EXPECT_EQ(Broken(*car, "FrontTire/Left Regular"), !c.leftBroken);
        EXPECT_EQ(Broken(*car, "FrontTire/Right Flat"), c.rightBroken);
        EXPECT_EQ(Broken(*car, "FrontTire/Right Regular"), !c.rightBroken);
        // Both sides' bits: broken on either side; All alone matches neither.
        EXPECT_TRUE(Broken(*car, "FrontTire/Both Flat"));
        EXPECT_FALSE(Broken(*car, "FrontTire/Both Regular"));
        EXPECT_FALSE(Broken(*car, "FrontTire/All Flat"));
        EXPECT_TRUE(Broken(*car, "FrontTire/All Regular"));
        // The place's other kind is left as it was.
        EXPECT_FALSE(Broken(*car, "FrontTire/Hot"));
        for (const char* hood : {"Hood/Broken L", "Hood/Broken R"}) EXPECT_FALSE(Broken(*car, hood)) << hood;
        for (const char* hood : {"Hood/Regular L", "Hood/Regular R"}) EXPECT_TRUE(Broken(*car, hood)) << hood;
        Engine::Object::Destroy(car->GetSceneObject());
    }
}

TEST_F(CarViewTest, OnlyALeftOrRightBayGivesTheCarASide) {
    CarView* car = MakeCar(AssetType::Simple);
    ASSERT_NE(car, nullptr);
    // Neither a simple bay, nor none, nor a top one says which side of the car faces the work. The
    // type can be changed on an existing car, so one model serves the three cases.
    for (AssetType bay : {AssetType::Simple, AssetType::None, AssetType::Top}) {
        car->SetAssetType(bay);
        // Caught by hand because the message is checked too: it names the field at fault. Reaching
        // ADD_FAILURE means that a side was returned.
        try {
            car->GetSide();
            ADD_FAILURE() << "no side for bay " << static_cast<int>(bay);
        } catch (const std::out_of_range& e) {
            EXPECT_STREQ(e.what(), "_assetType");
        }
    }
    CarBreakdowns breakdowns;
    breakdowns.TryAdd(BreakagePlacement::FrontTire, BreakageType::FlatTire);
    // Setting up breakdowns and finding a pad slot both depend on the side, so they fail in the
    // same way; the car still has the top bay from the end of the loop.
    EXPECT_THROW(car->SetupBreakdowns(breakdowns), std::out_of_range);
    EXPECT_THROW(car->GetSlotPosition(0), std::out_of_range);
}

TEST_F(CarViewTest, PlacementsKeepTheirOrderAndBreakageKindsAreDrawnAmongThoseOfThePlace) {
    CarView* car = MakeCar(AssetType::Left);
    ASSERT_NE(car, nullptr);
    EXPECT_EQ(car->GetPlacements(), (std::vector<BreakagePlacement>{BreakagePlacement::FrontTire, BreakagePlacement::Hood,
                                                                    BreakagePlacement::Wipers}));
    // None is a valid question with None as its answer, while a real place that this model lacks
    // is an error.
    EXPECT_EQ(car->GetBreakage(BreakagePlacement::None), BreakageType::None);
    EXPECT_THROW(car->GetBreakage(BreakagePlacement::Lights), std::out_of_range);

    std::set<BreakageType> drawn;
    // The fixed seed makes the draws repeatable. With two kinds drawn evenly, 64 draws would miss
    // one of them with a chance of 2 to the power of -63, so the set holds both and nothing else.
    Engine::Random::InitState(7);
    for (int i = 0; i < 64; ++i) drawn.insert(car->GetBreakage(BreakagePlacement::Hood));
    EXPECT_EQ(drawn, (std::set<BreakageType>{BreakageType::EngineSmoke, BreakageType::EngineOverheat}));
    EXPECT_EQ(car->GetBreakage(BreakagePlacement::Wipers), BreakageType::CrazyWipers);
}

TEST_F(CarViewTest, RepairingATireSwitchesBackThePartOfTheCarsSideAndAHoodSwitchesNone) {
    CarView* car = MakeCar(AssetType::Right);
    ASSERT_NE(car, nullptr);
    CarBreakdowns breakdowns;
    breakdowns.TryAdd(BreakagePlacement::FrontTire, BreakageType::FlatTire);
    breakdowns.TryAdd(BreakagePlacement::Hood, BreakageType::EngineSmoke);
    car->SetupBreakdowns(breakdowns);
    Seconds(2.0f);  // the hood has opened and its smoke has loaded
    ASSERT_TRUE(Broken(*car, "Hood/Broken R"));
    ASSERT_FALSE(Broken(*car, "Hood/Regular R"));

    car->ChangePartView(BreakagePlacement::Hood, BreakageType::EngineSmoke, false);
    Seconds(1.0f);
    // The second after the repair is enough for the hood animation to end, yet the active objects
    // stay as they were. A hood is closed by moving its panels, whereas the tire below is repaired
    // by switching objects on and off.
    EXPECT_TRUE(Broken(*car, "Hood/Broken R"));
    EXPECT_FALSE(Broken(*car, "Hood/Regular R"));

    car->ChangePartView(BreakagePlacement::FrontTire, BreakageType::FlatTire, false);
    EXPECT_FALSE(Broken(*car, "FrontTire/Right Flat"));
    EXPECT_TRUE(Broken(*car, "FrontTire/Right Regular"));
    // The first part of the kind that matches the side is the one switched.
    EXPECT_TRUE(Broken(*car, "FrontTire/Both Flat"));

    // A place the model lacks is ignored; a kind the place lacks is an authoring error.
    EXPECT_NO_THROW(car->ChangePartView(BreakagePlacement::Lights, BreakageType::CrazyLights, false));
    EXPECT_THROW(car->ChangePartView(BreakagePlacement::FrontTire, BreakageType::OilLeak, false), std::out_of_range);
}

TEST_F(CarViewTest, PadSlotsAreThoseOfTheCarsSide) {
    CarView* car = MakeCar(AssetType::Left);
    ASSERT_NE(car, nullptr);
    // The slot lists are separate per side: one slot on the left at x = -2, two on the right at x
    // = 2. The side is worked out at each call, so a new bay type takes effect at once.
    EXPECT_EQ(car->GetSlotPosition(0), glm::vec3(-2, 0, 1));
    car->SetAssetType(AssetType::Right);
    EXPECT_EQ(car->GetSlotPosition(0), glm::vec3(2, 0, 1));
    EXPECT_EQ(car->GetSlotPosition(1), glm::vec3(2, 0, -1));
    car->SetAssetType(AssetType::Left);
    // Index 1 was valid a moment ago for the right side. Going back to the left makes it out of
    // range, which shows that the limit is that of the current side's list.
    EXPECT_THROW(car->GetSlotPosition(1), std::out_of_range);
    EXPECT_THROW(car->GetSlotPosition(2), std::out_of_range);
}

}  // namespace
