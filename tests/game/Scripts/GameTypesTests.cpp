#include <gtest/gtest.h>

#include "Engine/Core/TypeRegistry.h"
#include "Engine/Scene/Component.h"
#include "Scripts/GameTypes.h"
#include "Scripts/Services/Service.h"
#include "support/TypeRegistration.h"

namespace Geartide {
namespace {

// The top of the chain brings the types of every library below it; calling it again, as a second
// host's set-up would, changes nothing.
TEST(GameTypes, TheGamesChainRegistersTheEngineTheUiFrameworkAndTheServices) {
    TestSupport::RegisterTypes(&RegisterTypes);
    const std::size_t components = Engine::TypeRegistry::All<Engine::Component>().size();
    EXPECT_NO_THROW(RegisterTypes());
    EXPECT_EQ(Engine::TypeRegistry::All<Engine::Component>().size(), components);
    for (const char* name : {"Camera", "BoxCollider", "RectTransform", "UICamera", "BaseButton"}) {
        EXPECT_NE(Engine::TypeRegistry::Find<Engine::Component>(name), nullptr) << name;
    }
    for (const char* name : {"DataService", "LoadService"}) {
        EXPECT_NE(Engine::TypeRegistry::Find<Tools::Service>(name), nullptr) << name;
    }
}

}  // namespace
}  // namespace Geartide
