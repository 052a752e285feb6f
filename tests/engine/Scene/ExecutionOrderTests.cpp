/*
 * Checks the order in which behaviours get FixedUpdate, Update and LateUpdate, and which of these
 * passes a type takes part in. Small behaviour types append a line to g_calls from their hooks,
 * and the tests run frames and compare the whole list. Order values sort ascending, with ties
 * settled by the order of enabling. The list is shared by the tests, so each one that reads it
 * clears it first.
 */
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "Engine/Scene/Behaviour.h"
#include "Engine/Scene/SceneManager.h"
#include "Engine/Scene/SceneObject.h"
#include "Engine/Testing/TestHost.h"

namespace {

using ::testing::ElementsAre;

std::vector<std::string> g_calls;

class Ordered : public Engine::Behaviour {
    ENGINE_COMPONENT(Ordered)

public:
    // The order is set in the constructor, so it is already known when AddComponent enables the
    // behaviour.
    Ordered(std::string name, int order) : _name(std::move(name)) { SetExecutionOrder(order); }

    std::function<void()> onUpdate;

protected:
    void FixedUpdate() override { g_calls.push_back("fixed " + _name); }
    // Logs before running onUpdate, so whatever the action causes comes after this entry.
    void Update() override {
        g_calls.push_back(_name);
        if (onUpdate) onUpdate();
    }
    void LateUpdate() override { g_calls.push_back("late " + _name); }

private:
    std::string _name;
};

// Each pass goes through all behaviours before the next pass starts. With orders early -10, a 0, c
// 0 and b 5, a precedes c because it was enabled first.
TEST(ExecutionOrder, LowerOrdersGetTheirCallbacksFirstAndEqualOrdersKeepTheirEnableOrder) {
    Engine::TestHost host;
    host.BootEmpty();
    g_calls.clear();
    for (auto [name, order] : std::vector<std::pair<std::string, int>>{{"a", 0}, {"b", 5}, {"c", 0}, {"early", -10}})
        Engine::SceneObject::Create(name)->AddComponent<Ordered>(name, order);
    host.RunFrame(0.02f);
    EXPECT_THAT(g_calls, ElementsAre("fixed early", "fixed a", "fixed c", "fixed b", "early", "a", "c", "b",
                                     "late early", "late a", "late c", "late b"));

    // One enabled during a pass is put in place from the next pass on.
    auto* later = Engine::SceneObject::Create("later");
    // Inactive before the component is added, so the behaviour isn't enabled until the enabler's
    // Update activates the object.
    later->SetActive(false);
    later->AddComponent<Ordered>("later", -20);
    auto* enabler = Engine::SceneObject::Create("enabler")->AddComponent<Ordered>("enabler", 10);
    enabler->onUpdate = [later] { later->SetActive(true); };
    // With order 10 the enabler runs last in this frame's Update, when the place of order -20 has
    // already gone by. A frame of zero seconds has no fixed step, so the list below has no "fixed"
    // entries.
    host.RunFrame(0);
    g_calls.clear();
    host.RunFrame(0);
    EXPECT_THAT(g_calls, ElementsAre("later", "early", "a", "c", "b", "enabler", "late later", "late early", "late a",
                                     "late c", "late b", "late enabler"));
}

TEST(ExecutionOrder, ACloneKeepsTheOrder) {
    Engine::TestHost host;
    host.BootEmpty();
    g_calls.clear();
    auto* original = Engine::SceneObject::Create("first");
    original->AddComponent<Ordered>("x", 0);
    Engine::SceneObject::Create("second")->AddComponent<Ordered>("y", 0);
    auto* early = Engine::SceneObject::Create("early");
    early->AddComponent<Ordered>("e", -1);
    // The clone is enabled last. Had it fallen back to order 0, the Update pass would read e, x,
    // y, e instead of e, e, x, y.
    Engine::Object::Instantiate(*early);
    host.RunFrame(0);
    EXPECT_THAT(g_calls, ElementsAre("e", "e", "x", "y", "late e", "late e", "late x", "late y"));
}

// Types that override some of the frame hooks, to check what each pass calls.
class NoHooks : public Engine::Behaviour {
    ENGINE_COMPONENT(NoHooks)
};

class OnlyLate : public Engine::Behaviour {
    ENGINE_COMPONENT(OnlyLate)

public:
    explicit OnlyLate(std::string name, int order = 0) : _name(std::move(name)) { SetExecutionOrder(order); }

private:
    void LateUpdate() override { g_calls.push_back("late " + _name); }
    std::string _name;
};

// A base without the macro that overrides the frame hook for the types below it.
class UpdatingBase : public Engine::Behaviour {
protected:
    void Update() override { g_calls.push_back("base update"); }
};

// Overrides nothing itself. The Update it gets from its base must still count as its hook.
class InheritsUpdate : public UpdatingBase {
    ENGINE_COMPONENT(InheritsUpdate)
};

// Derived from a type with the macro, without its own.
class Unmarked : public NoHooks {
protected:
    // Without its own macro the type reports all frame hooks, not the 0 of NoHooks, so this
    // override is still called.
    void FixedUpdate() override { g_calls.push_back("unmarked fixed"); }
};

class PlainComponent : public Engine::Component {
    ENGINE_COMPONENT(PlainComponent)
};

// FrameHooks is a bit mask that can be read from a component outside any scene, so no host is
// needed here.
TEST(ExecutionOrder, EachTypeDeclaresTheFrameHooksItOverrides) {
    struct Case {
        const char* type;
        std::unique_ptr<Engine::Component> component;
        unsigned hooks;
    };
    Case cases[] = {
        {"none", std::make_unique<NoHooks>(), 0},
        {"late only", std::make_unique<OnlyLate>("x"), Engine::LateUpdateHook},
        {"all three", std::make_unique<Ordered>("x", 0), Engine::AllFrameHooks},
        {"inherited from a base", std::make_unique<InheritsUpdate>(), Engine::UpdateHook},
        {"derived without the macro", std::make_unique<Unmarked>(), Engine::AllFrameHooks},
        {"not a behaviour", std::make_unique<PlainComponent>(), 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.type);
        EXPECT_EQ(c.component->FrameHooks(), c.hooks);
    }
}

// The idle behaviour leaves no entry, and "early" with order -1 passes "first" although it was
// enabled last. Unmarked logs only its fixed step, as it overrides no other hook.
TEST(ExecutionOrder, EachPassCallsTheBehavioursWithItsHookInOrder) {
    Engine::TestHost host;
    host.BootEmpty();
    g_calls.clear();
    auto* idle = Engine::SceneObject::Create("idle")->AddComponent<NoHooks>();
    Engine::SceneObject::Create("late")->AddComponent<OnlyLate>("first");
    Engine::SceneObject::Create("all")->AddComponent<Ordered>("all", 0);
    Engine::SceneObject::Create("inherits")->AddComponent<InheritsUpdate>();
    Engine::SceneObject::Create("unmarked")->AddComponent<Unmarked>();
    Engine::SceneObject::Create("early")->AddComponent<OnlyLate>("early", -1);
    host.RunFrame(0.02f);
    EXPECT_THAT(g_calls, ElementsAre("fixed all", "unmarked fixed", "all", "base update", "late early", "late first",
                                     "late all"));

    // Disabling and enabling one without hooks leaves the passes as they were.
    idle->SetEnabled(false);
    // Enabling again would move a behaviour behind its equals, but this one has no hooks, so the
    // second frame must match the first.
    idle->SetEnabled(true);
    g_calls.clear();
    host.RunFrame(0.02f);
    EXPECT_THAT(g_calls, ElementsAre("fixed all", "unmarked fixed", "all", "base update", "late early", "late first",
                                     "late all"));
    // All six behaviours count as live, including the idle one that no pass calls.
    EXPECT_EQ(host.Scenes().LiveBehaviourCount(), 6u);
}

}  // namespace
