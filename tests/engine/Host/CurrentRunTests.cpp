#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "Engine/Async/TaskScheduler.h"
#include "Engine/Core/Object.h"
#include "Engine/Core/Run.h"
#include "Engine/Scene/SceneManager.h"
#include "Engine/Testing/TestHost.h"

namespace {

struct PlainObject : Engine::Object {
    PlainObject() : Object("Plain") {}
};

// What the folders below the host reach through the current run, and what they ask of it
// when no host runs: each throws std::logic_error, before a first host and after the last one.
void ExpectNoRun() {
    PlainObject object;
    const std::vector<std::pair<std::string, std::function<void()>>> calls = {
        {"IRun::Require", [] { (void)Engine::IRun::Require(); }},
        {"SceneManager::Current", [] { (void)Engine::SceneManager::Current(); }},
        {"TaskScheduler::Current", [] { (void)Engine::TaskScheduler::Current(); }},
        {"Object::Destroy", [&] { Engine::Object::Destroy(&object); }},
        {"Object::DestroyImmediate", [&] { Engine::Object::DestroyImmediate(&object); }},
        {"Object::DontDestroyOnLoad", [&] { Engine::Object::DontDestroyOnLoad(&object); }},
    };
    for (const auto& [name, call] : calls) EXPECT_THROW(call(), std::logic_error) << name;
    EXPECT_EQ(Engine::IRun::Current(), nullptr);
    EXPECT_EQ(Engine::TaskScheduler::CurrentOrNull(), nullptr);
}

TEST(CurrentRun, IsTheHostWhileItLivesAndNothingAfter) {
    ExpectNoRun();
    {
        Engine::TestHost host;
        host.BootEmpty();
        EXPECT_EQ(Engine::IRun::Current(), &host);
        EXPECT_EQ(&Engine::IRun::Require(), &host);
        EXPECT_EQ(&Engine::SceneManager::Current(), &host.Scenes());
        EXPECT_EQ(&Engine::TaskScheduler::Current(), &host.Tasks());
        EXPECT_EQ(Engine::IRun::Require().DataPath(), host.DataPath());
    }
    ExpectNoRun();
    {
        // A later host is the current run in its turn, also at the same address.
        Engine::TestHost next;
        EXPECT_EQ(&Engine::SceneManager::Current(), &next.Scenes());
        EXPECT_EQ(&Engine::TaskScheduler::Current(), &next.Tasks());
    }
    ExpectNoRun();
}

}  // namespace
