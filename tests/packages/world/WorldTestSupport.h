#pragma once

#include <functional>
#include <optional>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "Engine/Async/Task.h"
#include "Engine/Testing/TestHost.h"
#include "World/Actor.h"
#include "World/BaseSystem.h"
#include "World/EngineEventsListener.h"
#include "World/World.h"

namespace WorldTest {

// One line per call, in call order, shared by the systems and actors of a test.
using Journal = std::vector<std::string>;

// A plain system that writes every call it gets to the journal; each call can be given an action.
class RecordingSystem : public Brannock::BaseSystem<> {
public:
    RecordingSystem(std::string name, Journal& journal) : name(std::move(name)), _journal(journal) {}

    void Setup(Brannock::World& world) override {
        BaseSystem::Setup(world);
        Write("setup");
    }
    void AddActor(Brannock::IActor* actor) override {
        Write("add " + NameOf(actor));
        if (onAdd) onAdd(actor);
    }
    void RemoveActor(Brannock::IActor* actor) override {
        Write("remove " + NameOf(actor));
        if (onRemove) onRemove(actor);
    }
    void Dispose() override { Write("dispose"); }
    void ManualFixedUpdate(float dt) override {
        Write("fixed");
        fixedDeltas.push_back(dt);
        if (onFixed) onFixed();
    }
    void ManualUpdate(float dt) override {
        Write("update");
        deltas.push_back(dt);
        if (onUpdate) onUpdate();
    }
    void ManualLateUpdate(float dt) override {
        Write("late");
        lateDeltas.push_back(dt);
        if (onLate) onLate();
    }

    static std::string NameOf(Brannock::IActor* actor);

    std::string name;
    std::vector<float> fixedDeltas, deltas, lateDeltas;
    std::function<void(Brannock::IActor*)> onAdd, onRemove;
    std::function<void()> onFixed, onUpdate, onLate;

private:
    void Write(const std::string& what) { _journal.push_back(name + " " + what); }
    Journal& _journal;
};

// A plain actor whose Init can complete at once, wait for a source, or fail.
class TestActor : public Brannock::Actor {
public:
    TestActor(std::string name, Journal& journal) : name(std::move(name)), _journal(journal) {}

    Engine::Task<void> OnInit(Brannock::IWorld& world) override {
        _journal.push_back(name + " init");
        initWorld = &world;
        if (failInit) throw std::runtime_error(name + " cannot start");
        if (pendingInit) return pendingInit->Task();
        return {};
    }

    std::string name;
    Brannock::IWorld* initWorld = nullptr;
    bool failInit = false;
    std::optional<Engine::TaskCompletionSource<void>> pendingInit;

private:
    Journal& _journal;
};

inline std::string RecordingSystem::NameOf(Brannock::IActor* actor) {
    if (auto* a = dynamic_cast<TestActor*>(actor)) return a->name;
    return "?";
}

// A booted test host with the engine-events listener, and a world ticked by real frames. The
// engine's fixed step is 0.02 s, so a frame of 0.04 s runs two fixed steps.
class WorldFixture : public ::testing::Test {
protected:
    WorldFixture() {
        Brannock::EngineEventsListener::Install(host);
        host.BootEmpty();
    }

    RecordingSystem* AddRecording(const std::string& name) {
        return world.AddSystem(std::make_unique<RecordingSystem>(name, journal));
    }

    Engine::TestHost host;
    Journal journal;
    Brannock::World world;
};

}  // namespace WorldTest
