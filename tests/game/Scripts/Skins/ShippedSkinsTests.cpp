// The skins that ship in content: the skin service starts on them through the shipped services
// config, and every view that a skin, an agent or a visitor can wear has its asset.
#include <gtest/gtest.h>

#include "Engine/Testing/TestHost.h"
#include "Scripts/Configs/ConfigsService.h"
#include "Scripts/GameTypes.h"
#include "Scripts/Services/LoadService.h"
#include "Scripts/Services/Services.h"
#include "Scripts/Skins/SkinService.h"
#include "Scripts/Skins/SkinsConfig.h"
#include "Scripts/Skins/SkinsViewConfig.h"
#include "support/ShippedServicesHost.h"

namespace {

using namespace Geartide;
using Geartide::Tools::Services;

TEST(ShippedSkins, TheSkinServiceStartsOnTheShippedSkinsAndEveryWearableViewHasAnAsset) {
    TestSupport::ShippedServicesHost host;
    host.StartServices();

    auto* skins = Services::Get<SkinService>();
    ASSERT_NE(skins, nullptr);
    auto* configs = Services::Get<ConfigsService>();
    auto skinsConfig = configs->Get<SkinsConfig>();
    auto views = configs->Get<SkinsViewConfig>();
    ASSERT_NE(skinsConfig, nullptr);
    ASSERT_NE(views, nullptr);
    EXPECT_EQ(skins->SkinId(), skinsConfig->DefaultSkin());
    ASSERT_NE(skins->GetCurrentSkinReference(), nullptr);
    EXPECT_FALSE(skins->GetAnimatorController(true).empty());
    EXPECT_FALSE(skins->GetAnimatorController(false).empty());

    // Offered skins are preloaded, and the skins tab can ask every player skin for its conditions.
    ASSERT_FALSE(skins->EnabledSkins().empty());
    auto* load = Services::Get<LoadService>();
    for (const auto* skin : skins->EnabledSkins()) {
        const auto* reference = views->GetSkinReference(skin->ViewId());
        ASSERT_NE(reference, nullptr) << skin->SkinId();
        EXPECT_NE(load->Find(*reference), nullptr) << skin->SkinId();
    }
    for (const auto& [skinId, skin] : skinsConfig->CharacterSkins()) {
        EXPECT_NO_THROW(skins->HaveTrigger(skinId)) << skinId;
        EXPECT_NE(views->GetViewConfig(skin.ViewId()), nullptr) << skinId;
    }

    // Every view an agent or a VIP visitor may be dressed in resolves in the catalog.
    for (AgentType agent : {AgentType::Mechanic, AgentType::Storekeeper, AgentType::Admin, AgentType::Customer,
                            AgentType::Barista, AgentType::Visitor}) {
        SkinViewId view = skinsConfig->GetAgentViewId(agent);
        ASSERT_NE(view, SkinViewId::Undefined) << static_cast<int>(agent);
        EXPECT_NE(views->GetSkinReference(view), nullptr) << static_cast<int>(view);
    }
    SkinViewId vip = skinsConfig->GetVisitorSkin(SkinsConfig::VisitorType::VIPVisitor);
    EXPECT_NE(views->GetSkinReference(vip), nullptr);
    // Staff views change with the staff member's level; their assets load too.
    const auto* mechanic = views->GetSkinReference(SkinViewId::Man_Mechanic_1, 2);
    ASSERT_NE(mechanic, nullptr);
    auto loaded = load->GetAsync(*mechanic);
    host.RunUntil([&] { return loaded.IsCompleted(); }, 20);
    EXPECT_NE(loaded.Result(), nullptr);
}

}  // namespace
