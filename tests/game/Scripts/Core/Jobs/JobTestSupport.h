/*
 * Sets up a small job world for tests, with places that own trigger volumes and units that carry a
 * collider. Contacts are not simulated: Enter and Exit pass a unit's collider to a place's volume,
 * and Frame then updates the detectors before the jobs. Units write their starts and finishes to
 * the shared journal and places count their finishes, so a test can check both the outcome and its
 * order.
 */
#pragma once

#include <string>
#include <vector>

#include "Engine/Physics/SphereCollider.h"
#include "Engine/Scene/SceneObject.h"
#include "Engine/Testing/TestHost.h"
#include "Scripts/Core/Detectors/DetectorSystem.h"
#include "Scripts/Core/Detectors/RepairTriggerDetector.h"
#include "Scripts/Core/Detectors/TriggerDetector.h"
#include "Scripts/Core/Jobs/InteractableObject.h"
#include "Scripts/Core/Jobs/JobSystem.h"
#include "Scripts/Core/Jobs/TriggerUnit.h"
#include "World/World.h"
#include "support/Journal.h"

namespace JobTests {

using TestSupport::Journal;

// A worker with a settable speed and readiness that notes its starts and finishes.
class Unit : public Geartide::BaseJobUnit {
    ENGINE_COMPONENT(Unit)
public:
    Unit() = default;
    Unit(const Unit&) = default;
    float speed = 1;
    bool ready = true;
    float WorkSpeed() const override { return speed; }
    bool ReadyToStartWork() const override { return ready; }
    // The line is written before the base call, so whatever that call sets off is journalled after
    // it.
    void OnJobStarted(Geartide::BaseJobActor* job) override {
        Journal().push_back(Name() + " starts at " + job->Name());
        BaseJobUnit::OnJobStarted(job);
    }
    void OnJobFinished(Geartide::BaseJobActor* job) override {
        Journal().push_back(Name() + " finishes at " + job->Name());
        BaseJobUnit::OnJobFinished(job);
    }
};

class Place : public Geartide::InteractableObject {
    ENGINE_COMPONENT(Place)
public:
    Place() = default;
    Place(const Place&) = default;
    void OnInteractFinished() override {
        ++finished;
        InteractableObject::OnInteractFinished();
        // Runs inside the finishing call, after the base class has handled the finish, so the
        // place is already cleared when the caller goes on.
        if (clearOnFinish) Clear();
    }
    int finished = 0;
    // Clears itself as it finishes, as a desk's pad does.
    bool clearOnFinish = false;
};

// A world with the detector and job systems; places and units on objects of their own, each with
// one plain trigger detector. Contacts are handed to the detectors directly.
class JobWorld {
public:
    JobWorld() {
        host.BootEmpty();
        // The journal is shared by the whole process and would still hold the lines of an earlier
        // test.
        Journal().clear();
        detectors = world.AddSystem<Geartide::DetectorSystem>();
        jobs = world.AddSystem<Geartide::JobSystem>();
    }

    // The volumes are handed over before the place joins the world, so it is complete when the
    // systems first meet it. Their order is the index that Enter and Exit take: a count of 2 gives
    // volumes 0 and 1.
    Place* AddPlace(const std::string& name, int detectorCount = 1) {
        auto* o = Engine::SceneObject::Create(name);
        auto* place = o->AddComponent<Place>();
        std::vector<Engine::Ref<Geartide::TriggerDetector>> triggers;
        for (int i = 0; i < detectorCount; ++i) {
            auto* d = Engine::SceneObject::Create(name + " volume " + std::to_string(i));
            triggers.emplace_back(d->AddComponent<Geartide::TriggerDetector>());
        }
        place->SetTriggers(std::move(triggers));
        world.AddActor(place).Result();
        return place;
    }
    // Collider, detector and TriggerUnit share one object, because a contact brings only the
    // collider and the unit has to be found from there.
    Unit* AddUnit(const std::string& name, float speed = 1) {
        auto* o = Engine::SceneObject::Create(name);
        o->AddComponent<Geartide::TriggerDetector>();
        o->AddComponent<Engine::SphereCollider>();
        auto* unit = o->AddComponent<Unit>();
        unit->speed = speed;
        o->AddComponent<Geartide::TriggerUnit>()->SetUnit(unit);
        world.AddActor(unit).Result();
        return unit;
    }
    static Geartide::TriggerDetector* Volume(Place* place, int i = 0) { return place->Triggers()[i].Get(); }
    static Engine::Collider& Body(Unit* unit) { return *unit->GetComponent<Engine::Collider>(); }
    void Enter(Place* place, Unit* unit, int volume = 0) { Volume(place, volume)->OnTriggerEnter(Body(unit)); }
    void Exit(Place* place, Unit* unit, int volume = 0) { Volume(place, volume)->OnTriggerExit(Body(unit)); }
    // One world frame of the two systems, in their order.
    void Frame(float dt) {
        detectors->ManualUpdate(dt);
        jobs->ManualUpdate(dt);
    }

    // Declared before the world, so it is destroyed after it.
    Engine::TestHost host;
    Brannock::World world;
    Geartide::DetectorSystem* detectors = nullptr;
    Geartide::JobSystem* jobs = nullptr;
};

}  // namespace JobTests
