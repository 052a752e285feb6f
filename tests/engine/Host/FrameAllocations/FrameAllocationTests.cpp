/*
 * Measures that a host in steady state makes no heap allocation in a frame, whatever kind of work
 * is under way. Each case gets a new host, a setUp that starts its work, a warm-up, and then 100
 * counted frames. The count comes from the globals of the allocation counter, which are switched
 * on only around those frames.
 */
#include <functional>
#include <string>

#include <gtest/gtest.h>

#include "Engine/Async/Routine.h"
#include "Engine/Async/Tasks.h"
#include "Engine/Host/Host.h"
#include "Engine/Scene/Behaviour.h"
#include "Engine/Scene/RoutineBehaviour.h"
#include "Engine/Scene/SceneObject.h"
#include "Engine/Testing/TestHost.h"
#include "Engine/Tweening/TransformTweens.h"
#include "Engine/Tweening/Tweens.h"
#include "support/AllocationCounter.h"

namespace {

using namespace Engine;

class Ticking : public Behaviour {
    ENGINE_COMPONENT(Ticking)

public:
    int frames = 0;

protected:
    void Update() override { ++frames; }
    void LateUpdate() override { ++frames; }
    void FixedUpdate() override { ++frames; }
};

class RoutineHost : public RoutineBehaviour {
    ENGINE_COMPONENT(RoutineHost)
};

// Never ends by itself, and goes through each kind of wait in turn, so the counted frames meet
// every one of them many times.
Routine EveryWait() {
    while (true) {
        co_await WaitForSeconds{0.05f};
        co_await WaitForNextFrame{};
        co_await WaitForEndOfFrame{};
        co_await WaitForSecondsRealtime{0.02f};
    }
}

// Ends after a single wait, so starting one each frame also exercises the end of a routine each
// frame.
Routine NextFrameOnly() { co_await WaitForNextFrame{}; }

// Far longer than the frames run here, so it is still waiting whenever it is stopped.
Routine AnHour() { co_await WaitForSeconds{3600}; }

long AllocationsOf100Frames(TestHost& host) {
    host.RunFrames(60);  // past the first second: the starts, and the lists growing to what the work needs
    // The count is set to zero before counting begins, so neither the warm-up nor an earlier case
    // adds to it.
    TestSupport::g_allocations = 0;
    TestSupport::g_countAllocations = true;
    for (int i = 0; i < 100; ++i) host.RunFrame(1.0f / 60.0f);
    TestSupport::g_countAllocations = false;
    return TestSupport::g_allocations;
}

TEST(FrameAllocations, SteadyFramesAllocateNothing) {
    struct Case {
        const char* what;
        // Runs once before the warm-up, so what it allocates itself is not counted.
        std::function<void(TestHost&)> setUp;
    };
    const Case cases[] = {
        {"an empty frame", [](TestHost&) {}},
        {"waits pending on every clock",
         [](TestHost&) {
             // An hour is never reached in these frames, so the case measures what waiting costs
             // and not what finishing does.
             Tasks::Delay(TimeSpan::FromSeconds(3600)).Forget();
             Tasks::Delay(TimeSpan::FromSeconds(3600), DelayType::UnscaledDeltaTime).Forget();
             Tasks::Delay(TimeSpan::FromSeconds(3600), DelayType::Realtime).Forget();
             Tasks::WaitUntil([] { return false; }).Forget();
         }},
        // Larger than a std::function keeps without the heap.
        {"runners with large captures",
         [](TestHost& host) {
             for (FramePhase phase : {FramePhase::FixedUpdate, FramePhase::Update, FramePhase::Tasks,
                                      FramePhase::LateUpdate, FramePhase::EndOfFrame}) {
                 double a = 1, b = 2, c = 3, d = 4;
                 host.AddRunner(phase, [a, b, c, d] { (void)(a + b + c + d); });
             }
         }},
        // Endless, so that they run through every counted frame.
        {"running tweens and a sequence",
         [](TestHost&) {
             Transform* t = SceneObject::Create("Tweened")->GetTransform();
             TransformTweens::Move(*t, {5, 0, 0}, 0.5f).SetLoops(-1, LoopType::Yoyo);
             TransformTweens::ShakePosition(*t, 0.3f, {1, 1, 0}).SetLoops(-1);
             // Static because the tweens go on reading and writing it long after setUp has
             // returned; a local would be gone by then.
             static float value = 0;
             Sequence s = Tweens::NewSequence();
             s.Append(Tweens::To([] { return value; }, [](float v) { value = v; }, 1, 0.2f))
                 .AppendCallback([] {})
                 .Join(Tweens::To([] { return value; }, [](float v) { value = v; }, 0, 0.2f))
                 .SetLoops(-1, LoopType::Restart);
         }},
        {"routines going through every wait",
         [](TestHost&) {
             auto* routines = SceneObject::Create("Routines")->AddComponent<RoutineHost>();
             for (int i = 0; i < 3; ++i) routines->StartRoutine(EveryWait());
         }},
        // A new run each frame, and one stopped while it waits (its wait is left behind).
        {"routines started, ended and stopped every frame",
         [](TestHost& host) {
             auto* routines = SceneObject::Create("Routines")->AddComponent<RoutineHost>();
             host.AddRunner(FramePhase::Update, [routines] { routines->StartRoutine(NextFrameOnly()); });
             // The handle lives inside the lambda, which has to be mutable to replace it. Each
             // frame stops the routine of the frame before and starts the next; on the first call
             // the handle is still empty.
             host.AddRunner(FramePhase::LateUpdate, [routines, waiting = RoutineHandle()]() mutable {
                 routines->StopRoutine(waiting);
                 waiting = routines->StartRoutine(AnHour());
             });
         }},
        {"behaviours with every frame hook",
         [](TestHost&) {
             for (int i = 0; i < 10; ++i) SceneObject::Create("Ticking" + std::to_string(i))->AddComponent<Ticking>();
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A new host for each case keeps the runners, tweens and routines of one out of the count
        // of the next.
        TestHost host;
        host.BootEmpty();
        c.setUp(host);
        EXPECT_EQ(AllocationsOf100Frames(host), 0);
    }
}

}  // namespace
