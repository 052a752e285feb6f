#include <functional>
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "Engine/Scene/Behaviour.h"
#include "Engine/Scene/SceneObject.h"
#include "Engine/Testing/TestHost.h"

namespace {

using ::testing::ElementsAre;

std::vector<std::string> g_calls;

class Ordered : public Engine::Behaviour {
    ENGINE_COMPONENT(Ordered)

public:
    Ordered(std::string name, int order) : _name(std::move(name)) { SetExecutionOrder(order); }

    std::function<void()> onUpdate;

protected:
    void FixedUpdate() override { g_calls.push_back("fixed " + _name); }
    void Update() override {
        g_calls.push_back(_name);
        if (onUpdate) onUpdate();
    }
    void LateUpdate() override { g_calls.push_back("late " + _name); }

private:
    std::string _name;
};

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
    later->SetActive(false);
    later->AddComponent<Ordered>("later", -20);
    auto* enabler = Engine::SceneObject::Create("enabler")->AddComponent<Ordered>("enabler", 10);
    enabler->onUpdate = [later] { later->SetActive(true); };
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
    Engine::Object::Instantiate(*early);
    host.RunFrame(0);
    EXPECT_THAT(g_calls, ElementsAre("e", "e", "x", "y", "late e", "late e", "late x", "late y"));
}

}  // namespace
