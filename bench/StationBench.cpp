/*
 * Times a physics step together with the detector and job systems' updates on a made-up station of
 * four sizes. The scene is built before the timed loop and nothing in the loop repositions an
 * object, so the figures show the cost of a settled station, not of workers arriving or leaving.
 * Two bare components supply the place and worker types that the job system handles.
 */
#include <string>
#include <vector>

#include <benchmark/benchmark.h>

#include "Engine/Physics/BoxCollider.h"
#include "Engine/Physics/Physics.h"
#include "Engine/Physics/Rigidbody.h"
#include "Engine/Physics/SphereCollider.h"
#include "Engine/Physics/TriggerContacts.h"
#include "Engine/Scene/SceneObject.h"
#include "Engine/Scene/Transform.h"
#include "Engine/Testing/TestHost.h"
#include "Scripts/Core/Detectors/DetectorSystem.h"
#include "Scripts/Core/Detectors/TriggerDetector.h"
#include "Scripts/Core/Jobs/InteractableObject.h"
#include "Scripts/Core/Jobs/JobSystem.h"
#include "Scripts/Core/Jobs/TriggerUnit.h"
#include "World/World.h"

namespace {

class BenchPlace : public Geartide::InteractableObject {
    ENGINE_COMPONENT(BenchPlace)
public:
    // Declaring the copy constructor suppresses the implicit default one, so both are spelled out.
    BenchPlace() = default;
    BenchPlace(const BenchPlace&) = default;
};

class BenchUnit : public Geartide::BaseJobUnit {
    ENGINE_COMPONENT(BenchUnit)
public:
    BenchUnit() = default;
    BenchUnit(const BenchUnit&) = default;
};

// A station-sized scene at the scale given: per scale, 40 places of work on a 8 × 5 grid of pads,
// 15 workers standing on the first 15 of them (kinematic bodies), 145 static props, each scale's
// block beside the last; one physics step, then the detector and job systems' frame.
void BM_StationPhysicsAndJobsFrame(benchmark::State& state) {
    Engine::TestHost host;
    host.BootEmpty();
    Brannock::World world;
    auto* detectors = world.AddSystem<Geartide::DetectorSystem>();
    auto* jobs = world.AddSystem<Geartide::JobSystem>();
    const int scale = static_cast<int>(state.range(0));
    for (int block = 0; block < scale; ++block) {
        // Blocks start 40 apart while pad and prop centres reach only 28 across, so neighbouring
        // blocks stay separate.
        const float across = static_cast<float>(block) * 40;
        for (int i = 0; i < 40; ++i) {
            // The remainder picks the column and the whole quotient the row: pad 39 is column 7,
            // row 4, at 28 across and 16 deep. The division must stay in integers, or the rows
            // would smear into a slope.
            const glm::vec3 at(across + static_cast<float>(i % 8) * 4, 0, static_cast<float>(i / 8) * 4);
            auto* pad = Engine::SceneObject::Create("Pad " + std::to_string(i));
            pad->GetTransform()->SetPosition(at);
            pad->AddComponent<Engine::BoxCollider>()->SetIsTrigger(true);
            auto* detector = pad->AddComponent<Geartide::TriggerDetector>();
            auto* place = pad->AddComponent<BenchPlace>();
            place->SetTriggers({Engine::Ref<Geartide::TriggerDetector>(detector)});
            world.AddActor(place).Result();
            if (i < 15) {
                auto* worker = Engine::SceneObject::Create("Worker " + std::to_string(i));
                // The worker shares its pad's position, so its sphere overlaps the trigger box
                // from the first step. Being kinematic, it is not carried off by gravity or
                // collisions.
                worker->GetTransform()->SetPosition(at);
                worker->AddComponent<Engine::SphereCollider>();
                worker->AddComponent<Engine::Rigidbody>()->SetIsKinematic(true);
                worker->AddComponent<Geartide::TriggerDetector>();
                auto* unit = worker->AddComponent<BenchUnit>();
                worker->AddComponent<Geartide::TriggerUnit>()->SetUnit(unit);
                world.AddActor(unit).Result();
            }
        }
        for (int i = 0; i < 145; ++i) {
            auto* prop = Engine::SceneObject::Create("Prop " + std::to_string(i));
            // Prop rows begin at depth 30, beyond the last pad row at 16, which keeps the props
            // out of the workers' triggers.
            prop->GetTransform()->SetPosition(
                {across + static_cast<float>(i % 15) * 2, 0, 30 + static_cast<float>(i / 15) * 2});
            prop->AddComponent<Engine::BoxCollider>();
        }
    }

    for (auto _ : state) {
        // Time steps are constants, so each iteration gets the same input however long the last
        // one took.
        Engine::Physics::Simulate(0.02f);
        detectors->ManualUpdate(0.016f);
        jobs->ManualUpdate(0.016f);
    }
    // Proof that the workers stand in their places: contacts per step.
    state.counters["contacts"] = static_cast<double>(Engine::TriggerContacts::Count());
    // The world is disposed of while the host, declared before it, is still alive, and after the
    // contacts have been read.
    world.Dispose();
}
// The largest argument, 8, gives 320 pads, 120 workers and 1160 props.
BENCHMARK(BM_StationPhysicsAndJobsFrame)->Arg(1)->Arg(2)->Arg(4)->Arg(8);

}  // namespace
