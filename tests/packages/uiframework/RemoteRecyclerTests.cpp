/*
 * Requests a pooled element by its content address and follows both its callbacks and the
 * reference count of the loaded template. SetUp describes the bundle and its address before it
 * starts the host, and each request is then driven to its end by the fixture's helpers. A second
 * load of the same template serves as a gauge for the recycler's own hold on it.
 */
#include <string>
#include <vector>

#include "AssetManager/ResourceLocations.h"
#include "Engine/Core/TypeRegistry.h"
#include "Engine/RemoteContent/ContentSystem.h"
#include "Engine/Scene/SceneObject.h"
#include "Engine/Scene/Template.h"
#include "UIFramework/Element/Element.h"
#include "UIFramework/Recycler/ICreatable.h"
#include "UIFramework/Recycler/IReceivable.h"
#include "UIFramework/Recycler/IReleasable.h"
#include "UIFramework/Recycler/Recycler.h"
#include "support/RemoteContentTestSupport.h"

namespace {

namespace RC = Engine::RemoteContent;
using Brannock::UI::Recycler;

// Global because the recycler creates the components, so a test cannot hand them a journal. SetUp
// empties it, as the tests share it.
std::vector<std::string> g_journal;

class RemoteFade : public Brannock::UI::Element,
                   public Brannock::UI::ICreatable,
                   public Brannock::UI::IReceivable,
                   public Brannock::UI::IReleasable {
    ENGINE_COMPONENT(RemoteFade)
public:
    RemoteFade() = default;
    RemoteFade(const RemoteFade& other) = default;
    void OnCreate() override { g_journal.push_back("OnCreate"); }
    void OnReceived() override { g_journal.push_back("OnReceived"); }
    void OnReleased() override { g_journal.push_back("OnReleased"); }
};

class RemoteRecyclerTest : public RemoteContentTests::RemoteContentTest {
protected:
    void SetUp() override {
        g_journal.clear();
        Engine::TypeRegistry::Register<Engine::Component, RemoteFade>("RemoteFade");
        // The nested braces build JSON: an object named Fade with one component of the type
        // registered above.
        content.AddLocalBundle("ui", {{"Fade", {{"name", "Fade"}, {"components", {{{"type", "RemoteFade"}}}}}}});
        // Maps the address that the tests ask for to the asset in the bundle.
        content.AddAsset("UI/Fade", "Template", "ui", "Fade");
        StartHost();
    }
};

TEST_F(RemoteRecyclerTest, AnElementFromRemoteContentIsCreatedReceivedAndReleasedWithItsAssetHandle) {
    auto made = Recycler::Get<RemoteFade>(std::string("UI/Fade"));
    ASSERT_TRUE(Finish(made));
    RemoteFade* fade = made.Result();
    ASSERT_NE(fade, nullptr);
    EXPECT_EQ(g_journal, (std::vector<std::string>{"OnCreate", "OnReceived"}));

    // The instance holds the template's load; a probe load of our own makes the count readable.
    auto probe = RC::ContentSystem::LoadAssetAsync<Engine::Template>(
        Brannock::AssetManagement::ResourceLocations::Get("UI/Fade"));
    ASSERT_TRUE(RunUntil([&] { return probe.IsDone(); }));
    // One reference for the living instance and one for the probe.
    EXPECT_EQ(probe.Operation()->ReferenceCount(), 2);

    // The Ref is taken before the release, because it turns empty once the object is destroyed,
    // while a plain pointer would dangle.
    Engine::Ref<Engine::SceneObject> object = fade->GetSceneObject();
    // With true as second argument the element is destroyed instead of parked; the frame below
    // lets that take effect.
    EXPECT_EQ(Recycler::Release(fade, true), nullptr);
    Frame();
    EXPECT_EQ(g_journal.back(), "OnReleased");
    EXPECT_FALSE(object);
    EXPECT_EQ(probe.Operation()->ReferenceCount(), 1);  // the recycler let go of its handle
    RC::ContentSystem::Release(probe);
}

TEST_F(RemoteRecyclerTest, AnAddressWithoutContentFailsTheRequest) {
    auto made = Recycler::Get<RemoteFade>(std::string("UI/Missing"));
    // Finish reports that the request ended, not that it succeeded; a failed one ends too.
    ASSERT_TRUE(Finish(made));
    EXPECT_TRUE(made.IsFaulted());
    // No callback ran, so no instance was made.
    EXPECT_TRUE(g_journal.empty());
}

}  // namespace
