// The effect registry of the station's host, as the game's host builds it: every effect the code
// asks for by name is there.
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "FxManager/FxManager.h"
#include "FxManager/PoolableFx.h"
#include "Scripts/Core/Boxes/BoxContainerActor.h"
#include "Scripts/Core/Carriable/TrashBinActor.h"
#include "Scripts/Core/Cars/CarActor.h"
#include "Scripts/Core/Markers/MarkerActor.h"
#include "Scripts/Core/Markers/Repair/RepairMarkerActor.h"
#include "Scripts/Core/RegistrationTable/RegistrationTableContainer.h"
#include "Scripts/Core/Staff/AssistantsSystem.h"
#include "Scripts/Generated/Effects.h"
#include "Scripts/VFX/CarArriveLeaveVfx.h"
#include "Scripts/VFX/FlyingCurrency/CurrencyFx.h"
#include "Scripts/VFX/VIPVisitorVfx.h"
#include "support/ShippedServicesHost.h"

namespace {

// The names the code asks the registry for, where it names them itself.
const std::vector<std::string>& NamesOfTheCode() {
    // Written out by hand: an effect constant added to a class is checked here only once it is
    // added to this list too. The static is built on the first call, and the reference returned
    // stays valid afterwards.
    static const std::vector<std::string> names{
        Geartide::MarkerActor::ShowEffect,
        Geartide::RepairMarkerActor::RepairEffect,
        Geartide::CarActor::FinishEffect,
        Geartide::Vfx::CarArriveLeaveVfx::ArriveEffect,
        Geartide::Vfx::CarArriveLeaveVfx::ArriveTrailsEffect,
        Geartide::Vfx::CarArriveLeaveVfx::LeaveEffect,
        Geartide::Vfx::CarArriveLeaveVfx::LeaveTrailsEffect,
        Geartide::BoxContainerActor::UpgradeEffect,
        Geartide::AssistantsSystem::UpgradeEffect,
        Geartide::RegistrationTableContainer::UpgradeEffect,
        Geartide::TrashBinActor::DropEffect,
        Geartide::Vfx::VIPVisitorVfx::AuraEffect,
        Geartide::Vfx::VIPVisitorVfx::ChestEffect,
        Geartide::Vfx::CurrencyFx::UniversalEffect,
    };
    return names;
}

TEST(ShippedEffects, EveryEffectTheCodeNamesIsInTheRegistryOfTheStationsHost) {
    TestSupport::ShippedServicesHost host(Engine::TestHost::DefaultOptions(), true);
    std::set<std::string> listed;
    // A set, so a name listed twice is kept once; the count at the end relies on that.
    for (const Geartide::EffectName& effect : Geartide::AllEffectNames) listed.insert(std::string(effect.name));
    // Expectations rather than assertions, so one run reports each missing name. The loop below
    // walks only the listed names, so this check is what ties the code's own names to the
    // registry.
    for (const std::string& name : NamesOfTheCode())
        EXPECT_TRUE(listed.count(name)) << name << " is missing from the list of the game's effects";

    int found = 0;
    for (const std::string& name : listed) {
        SCOPED_TRACE(name);
        // Assertions, because the effect is dereferenced below; the first name that fails ends the
        // test, and the trace tells which it was.
        ASSERT_NE(FxManager::Find(name), nullptr);
        PoolableFx* effect = FxManager::Get(name, nullptr);
        ASSERT_NE(effect, nullptr);
        FxManager::Release(*effect);
        ++found;
    }
    // Reached only when each listed name was found, so a difference here means a repeated name: 10
    // entries with one repeated give 9 found against 10.
    EXPECT_EQ(found, static_cast<int>(Geartide::AllEffectNames.size()));
    // The frames run before the log is read, so warnings and errors raised during them count as
    // failures too.
    host.RunFrames(2);
    for (const auto& entry : host.Log())
        if (entry.type != Engine::LogType::Log) ADD_FAILURE() << entry.message;
}

}  // namespace
