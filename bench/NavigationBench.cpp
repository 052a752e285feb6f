#include <iterator>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>
#include <glm/vec3.hpp>

#include "Engine/Navigation/NavMesh.h"
#include "Engine/Navigation/NavMeshAgent.h"
#include "Engine/Navigation/NavMeshModifier.h"
#include "Engine/Navigation/NavMeshSurface.h"
#include "Engine/Physics/BoxCollider.h"
#include "Engine/RemoteContent/ContentSystem.h"
#include "Engine/Scene/SceneObject.h"
#include "Engine/Scene/Transform.h"
#include "Engine/Testing/TestHost.h"
#include "Scripts/GameTypes.h"

namespace {

Engine::SceneObject* Box(const char* name, Engine::Transform* parent, const glm::vec3& at, const glm::vec3& size) {
    auto* o = Engine::SceneObject::Create(name, parent);
    o->GetTransform()->SetPosition(at);
    o->AddComponent<Engine::BoxCollider>()->SetSize(size);
    return o;
}

// A station-sized floor, 40 by 30, with outer walls, a dividing wall with two doors and a grid of
// twelve desks and shelves; agents of radius 0.3 on a 0.1 grid.
void BuildStation() {
    auto* root = Engine::SceneObject::Create("Station");
    Box("Ground", root->GetTransform(), {0, -0.1f, 0}, {40, 0.2f, 30});
    auto* blocking = Engine::SceneObject::Create("Blocking", root->GetTransform());
    blocking->AddComponent<Engine::NavMeshModifier>();
    auto* b = blocking->GetTransform();
    Box("North", b, {0, 1, 15}, {40, 2, 0.3f});
    Box("South", b, {0, 1, -15}, {40, 2, 0.3f});
    Box("East", b, {20, 1, 0}, {0.3f, 2, 30});
    Box("West", b, {-20, 1, 0}, {0.3f, 2, 30});
    Box("DividerA", b, {0, 1, -9}, {0.3f, 2, 12});
    Box("DividerB", b, {0, 1, 3}, {0.3f, 2, 6});
    Box("DividerC", b, {0, 1, 12.5f}, {0.3f, 2, 5});
    for (int row = 0; row < 3; ++row)
        for (int column = 0; column < 4; ++column)
            Box("Desk", b, {-15.0f + column * 9.0f + (column >= 2 ? 3.0f : 0.0f), 0.5f, -8.0f + row * 8.0f}, {3, 1, 1.5f});
    auto* surface = root->AddComponent<Engine::NavMeshSurface>();
    Engine::NavMeshBuildSettings settings;
    settings.agentRadius = 0.3f;
    settings.voxelSize = 0.1f;
    surface->SetSettings(settings);
    surface->BuildNavMesh();
}

// Agents (as many as the benchmark's argument) walking between points on both sides of the divider,
// each given its destination again every frame and a new one on arrival, as the agent actors do:
// one host frame. The agents start in groups at the points, a group a point.
void WalkAgents(benchmark::State& state, Engine::TestHost& host, const std::vector<glm::vec3>& points) {
    struct Walker {
        Engine::NavMeshAgent* agent;
        std::size_t next;
    };
    // Where in its group an agent starts.
    static constexpr float Around[][2] = {{0, 0},     {0, 0.5f},  {0.5f, 0},  {0.5f, 0.5f}, {-0.5f, 0}, {-0.5f, 0.5f},
                                          {0, -0.5f}, {0.5f, -0.5f}, {-0.5f, -0.5f}, {1, 0},   {0, 1},     {-1, 0},
                                          {0, -1},    {1, 1},     {-1, 1},    {1, -1}};
    const int count = static_cast<int>(state.range(0));
    std::vector<Walker> walkers;
    for (int i = 0; i < count; ++i) {
        auto* o = Engine::SceneObject::Create("Agent");
        const auto& offset = Around[static_cast<std::size_t>(i / 10) % std::size(Around)];
        o->GetTransform()->SetPosition(points[static_cast<std::size_t>(i) % points.size()] + glm::vec3(offset[0], 0, offset[1]));
        auto* agent = o->AddComponent<Engine::NavMeshAgent>();
        agent->SetSpeed(3);
        agent->SetAcceleration(10);
        walkers.push_back({agent, static_cast<std::size_t>(i + 3) % points.size()});
    }
    long arrivals = 0;
    for (auto _ : state) {
        for (Walker& w : walkers) {
            // Arrival as the agent actors judge it: within a tenth on the ground plane.
            const glm::vec3 at = w.agent->Position();
            const glm::vec3& to = points[w.next];
            if ((at.x - to.x) * (at.x - to.x) + (at.z - to.z) * (at.z - to.z) <= 0.01f)
                w.next = (w.next + 1) % points.size(), ++arrivals;
            w.agent->SetDestination(points[w.next]);
        }
        host.RunFrame(Engine::TestHost::DefaultDelta);
    }
    // Proof that they walk: arrivals per frame.
    state.counters["arrivals"] = benchmark::Counter(static_cast<double>(arrivals), benchmark::Counter::kAvgIterations);
    benchmark::DoNotOptimize(walkers.front().agent->Position());
}
void BM_AgentsWalkingFrame(benchmark::State& state) {
    Engine::TestHost host;
    host.BootEmpty();
    BuildStation();
    WalkAgents(state, host,
                     {{-17, 0, -12}, {17, 0, 12}, {-17, 0, 12}, {17, 0, -12}, {-2, 0, -1.5f},
                      {2, 0, 8}, {-10, 0, 8}, {10, 0, -8}, {-3, 0, -13}, {3, 0, 13}});
}
BENCHMARK(BM_AgentsWalkingFrame)->Arg(20)->Arg(40)->Arg(80)->Arg(160);

// The same walk on the shipped station's mesh, between the places clients and staff go.
void BM_AgentsWalkingTheStation(benchmark::State& state) {
    Geartide::RegisterTypes();
    Engine::TestHost host;
    host.BootEmpty();
    auto handle = Engine::RemoteContent::ContentSystem::InstantiateAsync(std::string("Core/Location/Location 1"));
    host.RunFrames(1);
    Engine::Transform* root = handle.Result()->GetTransform();
    std::vector<glm::vec3> points;
    for (const char* path : {"Points/ClientsEntryPoint", "RestRoom/Chairs/Chair 1", "Boxes/Box 3/ClientPoint",
                             "Reception/Desk 1/ClientPoint", "RestRoom/Chairs/Chair 4", "Boxes/Box 1/ClientPoint",
                             "VendingMachine/ClientPoint", "Storage/Shelf Pistons/TriggerPoint", "Staff/Mechanic Spot",
                             "Points/DefaultClientPoint"})
        points.push_back(root->Find(path)->Position());
    WalkAgents(state, host, points);
}
BENCHMARK(BM_AgentsWalkingTheStation)->Arg(20);

}  // namespace
