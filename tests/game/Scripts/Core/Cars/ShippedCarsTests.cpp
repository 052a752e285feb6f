// The car models that ship in content: the views config lists them by car type, and every model
// offers the places the breakage slots draw from, pad slots for both bay sides, parts for both
// sides of every breakage kind and the anchors its effects need.
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "Engine/Async/Task.h"
#include "Engine/Core/Debug.h"
#include "Scripts/Configs/ConfigsService.h"
#include "Scripts/Configs/Location/CarBreakagesConfig.h"
#include "Scripts/Configs/VFX/CarBreakageVfxConfig.h"
#include "Scripts/Configs/ViewsConfig.h"
#include "Scripts/Core/Cars/CarView.h"
#include "Scripts/Services/LoadService.h"
#include "Scripts/Services/Services.h"
#include "Scripts/Sounds/SoundResources.h"
#include "support/ShippedServicesHost.h"

namespace {

using namespace Geartide;
using Geartide::Tools::Services;
using Reference = Engine::RemoteContent::AssetReference;

// Runs the game's services over the real content and keeps the two services and three configs that
// the tests read. The service pointers are borrowed, while the configs are held by shared
// pointers.
class ShippedCars : public ::testing::Test {
protected:
    void SetUp() override {
        // The host's start-up fills the sound catalogue; the test host does not.
        Brannock::SoundResources::AutoInit();
        // The services have to be started before Services::Get can find them.
        host.StartServices();
        configs = Services::Get<ConfigsService>();
        loads = Services::Get<LoadService>();
        // A fatal failure in SetUp keeps gtest from running the test body, which is why the tests
        // use these pointers without checking them again.
        ASSERT_NE(configs, nullptr);
        ASSERT_NE(loads, nullptr);
        // The views and slots configs are loaded asynchronously, so the host has to run until each
        // task is complete. The effects config further down is fetched with a plain Get, which
        // works only because it is loaded at the start.
        auto views = configs->GetAsync<Configs::ViewsConfig>();
        host.RunUntil([&] { return views.IsCompleted(); }, 20);
        viewsConfig = views.Result();
        auto slots = configs->GetAsync<Configs::CarBreakagesConfig>();
        host.RunUntil([&] { return slots.IsCompleted(); }, 20);
        breakagesConfig = slots.Result();
        vfxConfig = configs->Get<Configs::CarBreakageVfxConfig>();
        ASSERT_NE(vfxConfig, nullptr) << "the breakage effects config is in the start set";
    }

    // Needs the host to run while the template loads, and may return null, so the tests assert on
    // the result. The caller destroys the car, which keeps the models from piling up in the scene.
    CarView* Make(const Reference& reference, AssetType bay) {
        auto preload = loads->Preload({reference});
        host.RunUntil([&] { return preload.IsCompleted(); }, 20);
        preload.Result();
        CarView* car = loads->Instantiate<CarView>(reference);
        if (car) car->SetAssetType(bay);
        return car;
    }

    // The errors and failures logged so far.
    std::vector<std::string> Errors() const {
        std::vector<std::string> errors;
        for (const auto& entry : host.Log())
            if (entry.type == Engine::LogType::Error || entry.type == Engine::LogType::Exception)
                errors.push_back(entry.message);
        return errors;
    }

    // Members are destroyed in reverse order, so the host, declared first, goes last and the
    // configs are released while it still exists.
    TestSupport::ShippedServicesHost host;
    ConfigsService* configs = nullptr;
    LoadService* loads = nullptr;
    std::shared_ptr<Configs::ViewsConfig> viewsConfig;
    std::shared_ptr<Configs::CarBreakagesConfig> breakagesConfig;
    std::shared_ptr<Configs::CarBreakageVfxConfig> vfxConfig;
};

TEST_F(ShippedCars, CommonCarsComeInAtLeastThreeModelsAndGoldCarsInTheirOwn) {
    // Sets drop duplicates, so listing one model three times would count as one and not satisfy
    // the minimum of three.
    std::set<std::string> common, gold;
    for (const Reference& r : viewsConfig->GetCars(CarType::Common)) common.insert(r.AssetGUID());
    for (const Reference& r : viewsConfig->GetCars(CarType::Gold)) gold.insert(r.AssetGUID());
    EXPECT_GE(common.size(), 3u);
    EXPECT_GE(gold.size(), 1u);
    EXPECT_TRUE(viewsConfig->GetCars(CarType::None).empty());
    for (const std::string& guid : gold) EXPECT_EQ(common.count(guid), 0u) << guid;
}

TEST_F(ShippedCars, EveryModelOffersTheDrawnPlacesAndPadSlotsForBothSides) {
    // A list of its own, so adding the gold cars leaves the config unchanged.
    auto models = viewsConfig->GetCars(CarType::Common);
    for (const Reference& r : viewsConfig->GetCars(CarType::Gold)) models.push_back(r);
    // With no slots the loops below would check nothing and still pass.
    ASSERT_FALSE(breakagesConfig->Slots().empty());
    for (const Reference& model : models) {
        SCOPED_TRACE(model.AssetGUID());
        CarView* car = Make(model, AssetType::Left);
        ASSERT_NE(car, nullptr);
        const auto placements = car->GetPlacements();
        for (const auto& slot : breakagesConfig->Slots())
            for (BreakagePlacement placement : slot.Placements())
                EXPECT_NE(std::find(placements.begin(), placements.end(), placement), placements.end())
                    << static_cast<int>(placement);
        // The same car is moved from bay to bay. The side is read again after each move, because
        // the part lookups below depend on it.
        for (AssetType bay : {AssetType::Left, AssetType::Right}) {
            car->SetAssetType(bay);
            const CarSide side = car->GetSide();
            // The index of a slot in the config is also the index of the pad slot on the car, so a
            // model must offer at least as many as the config lists, and for either side.
            for (std::size_t i = 0; i < breakagesConfig->Slots().size(); ++i)
                EXPECT_NO_THROW(car->GetSlotPosition(static_cast<int32_t>(i))) << i;
            for (const auto& [placement, breakage] : car->Placements()) {
                ASSERT_FALSE(breakage.Breakages().empty()) << static_cast<int>(placement);
                // The loop sees the breakages as const while GetParts is called on a non-const
                // one, hence the cast. A null result means that this kind has no parts for the
                // side.
                for (const auto& [type, parts] : breakage.Breakages())
                    EXPECT_NE(const_cast<CarBreakage&>(breakage).GetParts(type, side), nullptr) << static_cast<int>(type);
            }
        }
        // The audio is there only between start and stop, so both ends are checked.
        car->StartIdleSound();
        EXPECT_NE(car->IdleAudio(), nullptr);
        car->StopIdleSound();
        EXPECT_EQ(car->IdleAudio(), nullptr);
        ASSERT_NE(car->Collider(), nullptr);
        EXPECT_GT(car->Collider()->Size().x, 0.0f);
        Engine::Object::Destroy(car->GetSceneObject());
    }
}

TEST_F(ShippedCars, EveryBreakageOfEveryModelShowsItsEffectInBothBays) {
    ASSERT_NE(vfxConfig->TireOverheatMaterial(), nullptr);
    ASSERT_NE(vfxConfig->EngineOverheatMaterial(), nullptr);
    // Loops over pointers because a braced list cannot hold references. They point into the
    // config, which the fixture keeps alive.
    for (const Reference* effect : {&vfxConfig->FinishVfxReference(), &vfxConfig->RepairingVfxReference()}) {
        auto loaded = loads->GetAsync(*effect);
        host.RunUntil([&] { return loaded.IsCompleted(); }, 20);
        EXPECT_NE(loaded.Result(), nullptr);
    }
    auto models = viewsConfig->GetCars(CarType::Common);
    for (const Reference& r : viewsConfig->GetCars(CarType::Gold)) models.push_back(r);
    // Start-up may already have logged errors, so only an increase over this count fails the test.
    const std::size_t errorsBefore = Errors().size();
    for (const Reference& model : models) {
        for (AssetType bay : {AssetType::Left, AssetType::Right}) {
            // One round per kind index: the first kind of every place, then the second, ...
            for (std::size_t round = 0;; ++round) {
                CarView* car = Make(model, bay);
                ASSERT_NE(car, nullptr);
                // With two kinds at one place and one at another, round 0 breaks both places,
                // round 1 only the first, and round 2 finds nothing.
                CarBreakdowns breakdowns;
                for (const auto& [placement, breakage] : car->Placements())
                    if (round < breakage.Breakages().size()) breakdowns.TryAdd(placement, breakage.Breakages()[round].first);
                // An empty round is the only normal way out of the loop. The car of that round was
                // already made, so it is destroyed before leaving.
                if (breakdowns.Empty()) {
                    Engine::Object::Destroy(car->GetSceneObject());
                    break;
                }
                car->SetupBreakdowns(breakdowns);
                host.RunSeconds(2.0f);
                SCOPED_TRACE(model.AssetGUID() + " round " + std::to_string(round));
                const auto& effects = car->BreakageAnimationView()->Breakages();
                // One effect per broken place: the count rules out missing and surplus effects,
                // and the loop then matches each kind to its place.
                ASSERT_EQ(effects.size(), breakdowns.Count());
                for (const auto& effect : effects) {
                    ASSERT_TRUE(effect);
                    EXPECT_EQ(effect->Type(), *breakdowns.Find(effect->Placement()));
                }
                // Time runs on after the parts are changed, so failures that come late are logged
                // while this car still exists.
                for (const auto& [placement, type] : breakdowns) car->ChangePartView(placement, type, false);
                host.RunSeconds(1.0f);
                car->Dispose();
                Engine::Object::Destroy(car->GetSceneObject());
                host.RunFrames(1);
            }
        }
    }
    const auto errors = Errors();
    // The last message is printed as a hint. The check for an empty list is needed because back()
    // on an empty vector is undefined.
    EXPECT_EQ(errors.size(), errorsBefore) << (errors.empty() ? std::string() : errors.back());
}

}  // namespace
