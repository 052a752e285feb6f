#include <memory>
#include <vector>

#include <benchmark/benchmark.h>

#include "Engine/Core/Event.h"
#include "Scripts/Core/Systems/UpdateSystem/UpdateSystem.h"
#include "World/Actor.h"
#include "World/EngineEventsListener.h"
#include "World/World.h"

namespace {

class EmptySystem : public Brannock::BaseSystem<> {
public:
    void AddActor(Brannock::IActor*) override {}
    void RemoveActor(Brannock::IActor*) override {}
    void Dispose() override {}
};

class Counter : public Brannock::Actor, public Geartide::IUpdate {
public:
    void ManualUpdate(float deltaTime) override { total += deltaTime; }
    float total = 0;
};

// One world frame as the engine delivers it: a fixed step, the frame, the late frame.
void RaiseWorldFrame() {
    Brannock::EngineEventsListener::ApplicationFixedUpdate.Raise();
    Brannock::EngineEventsListener::ApplicationUpdate.Raise();
    Brannock::EngineEventsListener::ApplicationLateUpdate.Raise();
}

// A world frame with the update system, 34 empty systems (the game's count) and 1,000 updated
// actors.
void BM_WorldFrame(benchmark::State& state) {
    Brannock::World world;
    world.AddSystem<Geartide::UpdateSystem>();
    for (int i = 0; i < 34; ++i) world.AddSystem<EmptySystem>();
    std::vector<std::unique_ptr<Counter>> actors;
    for (int i = 0; i < 1000; ++i) {
        actors.push_back(std::make_unique<Counter>());
        world.AddActor(actors.back().get()).Result();
    }

    for (auto _ : state) RaiseWorldFrame();
    benchmark::DoNotOptimize(actors.front()->total);
    world.Dispose();
}
BENCHMARK(BM_WorldFrame);

class Walked : public Brannock::Actor {
public:
    int weight = 1;
};

// A typed system that walks its whole actor set once a frame.
class WalkingSystem : public Brannock::BaseSystem<Walked> {
public:
    void ManualUpdate(float) override {
        for (Walked* actor : Actors1) total += actor->weight;
    }
    long total = 0;
};

// One world frame in which 34 typed systems each walk a set of N actors (N = the argument). The
// actors sit in one block, so that the figure is the walk's and not the heap's.
void BM_WorldSystemsWalk(benchmark::State& state) {
    Brannock::World world;
    std::vector<WalkingSystem*> systems;
    for (int i = 0; i < 34; ++i) systems.push_back(world.AddSystem<WalkingSystem>());
    std::vector<Walked> actors(static_cast<std::size_t>(state.range(0)));
    for (Walked& actor : actors) world.AddActor(&actor).Result();

    for (auto _ : state) RaiseWorldFrame();
    benchmark::DoNotOptimize(systems.front()->total);
    world.Dispose();
}
BENCHMARK(BM_WorldSystemsWalk)->Arg(50)->Arg(1000)->Arg(10000);

// Main-thread and locked events.
template <class Policy>
void BM_EventRaiseTenHandlers(benchmark::State& state) {
    Engine::BasicEvent<Policy> event;
    int calls = 0;
    std::vector<Engine::ScopedSubscription> subscriptions;
    for (int i = 0; i < 10; ++i) subscriptions.emplace_back(event.Subscribe([&calls] { ++calls; }));

    for (auto _ : state) {
        event.Raise();
    }
    benchmark::DoNotOptimize(calls);
}
BENCHMARK_TEMPLATE(BM_EventRaiseTenHandlers, Engine::EventPolicy::MainThread);
BENCHMARK_TEMPLATE(BM_EventRaiseTenHandlers, Engine::EventPolicy::Locked);

}  // namespace
