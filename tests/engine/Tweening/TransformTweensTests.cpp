/*
 * Checks tweens that drive a transform, and the path geometry behind path tweens. The fixture
 * boots a host and creates one object; a test starts tweens on its transform, runs frames that add
 * up to one second, and compares the pose on the way and at the end. Where a value halfway is
 * checked the ease is set to linear, because the default ease would bend it. The path tests need
 * no host, as they query the path directly.
 */
#include <cmath>
#include <functional>

#include <glm/geometric.hpp>

#include <gtest/gtest.h>

#include "Engine/Core/Random.h"
#include "Engine/Math/MathUtil.h"
#include "Engine/Scene/SceneObject.h"
#include "Engine/Scene/Transform.h"
#include "Engine/Testing/TestHost.h"
#include "Engine/Tweening/TransformTweens.h"
#include "Engine/Tweening/TweenPath.h"

namespace {

using namespace Engine;

void ExpectNear(const glm::vec3& a, const glm::vec3& b, float tolerance = 1e-4f) {
    EXPECT_NEAR(a.x, b.x, tolerance);
    EXPECT_NEAR(a.y, b.y, tolerance);
    EXPECT_NEAR(a.z, b.z, tolerance);
}

class TransformTweening : public ::testing::Test {
protected:
    // The host is booted before the object is created, and the fixture keeps a plain pointer that
    // it never deletes.
    TransformTweening() {
        host.BootEmpty();
        t = SceneObject::Create("moved")->GetTransform();
    }

    TestHost host;
    Transform* t = nullptr;
};

TEST_F(TransformTweening, MovesScalesAndRotationsEndOnTheirTargets) {
    t->SetLocalScale({1, 1, 3});
    TransformTweens::Move(*t, {4, 2, 0}, 1).SetEase(Ease::Linear);
    // Scale and rotation keep the default ease, so they are compared at the end and not halfway.
    // Start and target agree on z = 3, which must survive.
    TransformTweens::Scale(*t, {2, 2, 3}, 1);
    TransformTweens::Rotate(*t, {0, 90, 0}, 1);
    host.RunFrames(2, 0.25f);
    ExpectNear(t->Position(), {2, 1, 0});
    host.RunFrames(2, 0.25f);
    ExpectNear(t->Position(), {4, 2, 0});
    ExpectNear(t->LocalScale(), {2, 2, 3});
    // Compares the angle between the rotations, because a quaternion and its negation have
    // different components but mean the same rotation.
    EXPECT_LT(MathUtil::Angle(t->Rotation(), MathUtil::Euler(0, 90, 0)), 0.01f);
}

TEST_F(TransformTweening, SnappingWritesWholeUnits) {
    TransformTweens::LocalMove(*t, {10, 0, 0}, 1, /*snapping=*/true).SetEase(Ease::Linear);
    host.RunFrame(0.17f);
    EXPECT_FLOAT_EQ(t->LocalPosition().x, 2.0f);  // 1.7 rounded
}

TEST_F(TransformTweening, PunchesAndShakesReturnToWhereTheyBegan) {
    // A fixed seed makes the shake the same on each run.
    Random::InitState(7);
    const glm::vec3 start{1, 2, 3};
    struct Case {
        const char* what;
        // A factory delays creation until the position has been reset for the case.
        std::function<Tween()> make;
    };
    const Case cases[] = {
        {"punch", [this] { return TransformTweens::PunchPosition(*t, {0, 1, 0}, 1, 4, 0.5f); }},
        {"shake without z", [this] { return TransformTweens::ShakePosition(*t, 1, {1, 1, 0}, 10, 90); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        t->SetLocalPosition(start);
        c.make().SetEase(Ease::Linear);
        float furthest = 0;
        for (int i = 0; i < 4; ++i) {
            host.RunFrame(0.25f);
            furthest = std::max(furthest, glm::distance(t->LocalPosition(), start));
            EXPECT_FLOAT_EQ(t->LocalPosition().z, 3.0f);
        }
        // Guards against an effect that never moves, which would pass the return check below.
        EXPECT_GT(furthest, 0.1f);
        ExpectNear(t->LocalPosition(), start);
    }
}

// A zero duration gives an invalid handle and a logged warning, not an exception.
TEST_F(TransformTweening, AShakeWithoutDurationIsNoTween) {
    Tween none = TransformTweens::ShakePosition(*t, 0, {1, 1, 0});
    EXPECT_FALSE(none.IsValid());
    EXPECT_TRUE(host.HasLog(LogType::Warning, "duration above 0"));
}

TEST_F(TransformTweening, AJumpHopsOverTheLineAndLandsOnTheTarget) {
    // Height 2 and two hops in one second: each hop takes 0.5 s and covers 2 units along x.
    TransformTweens::Jump(*t, {4, 0, 0}, 2, 2, 1).SetEase(Ease::Linear);
    host.RunFrame(0.25f);  // the top of the first hop
    ExpectNear(t->Position(), {1, 2, 0});
    host.RunFrame(0.25f);  // between the hops
    ExpectNear(t->Position(), {2, 0, 0});
    host.RunFrames(2, 0.25f);
    ExpectNear(t->Position(), {4, 0, 0});
}

TEST(TweenPaths, PointsAlongEachKindOfPath) {
    struct Case {
        const char* what;
        std::vector<glm::vec3> points;
        PathType type;
        // Fraction of the path's length, not of its point count; beyond 1 the path stays on its
        // last point.
        float at;
        glm::vec3 expected;
    };
    const Case cases[] = {
        // Constant speed: halfway along 3 + 1 units is 2 units along the first leg.
        {"linear", {{0, 0, 0}, {3, 0, 0}, {3, 1, 0}}, PathType::Linear, 0.5f, {2, 0, 0}},
        {"linear end", {{0, 0, 0}, {3, 0, 0}, {3, 1, 0}}, PathType::Linear, 1, {3, 1, 0}},
        // A symmetric Bezier arch peaks at 3/4 of its control height halfway.
        {"bezier", {{0, 0, 0}, {0, 4, 0}, {4, 4, 0}, {4, 0, 0}}, PathType::CubicBezier, 0.5f, {2, 3, 0}},
        {"catmull-rom passes its points", {{0, 0, 0}, {1, 1, 0}, {2, 0, 0}}, PathType::CatmullRom, 0.5f, {1, 1, 0}},
        {"overshoot stays on the end", {{0, 0, 0}, {1, 0, 0}}, PathType::Linear, 1.2f, {1, 0, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The loose tolerance allows for curves being measured in short straight pieces.
        ExpectNear(TweenPath(c.points, c.type).PointAt(c.at), c.expected, 0.02f);
    }
    // Two points do not make a cubic segment, which takes four.
    EXPECT_THROW(TweenPath({{0, 0, 0}, {1, 1, 1}}, PathType::CubicBezier), std::invalid_argument);
}

TEST(TweenPaths, TheResolutionSetsHowFinelyACurveIsMeasured) {
    // Through the corner of a square: the chords are 2 long, the curve bulges past them.
    const std::vector<glm::vec3> corner{{0, 0, 0}, {1, 1, 0}, {2, 0, 0}};
    // Two chords of length sqrt(2), about 2.828 together.
    const float chords = 2 * std::sqrt(2.0f);
    // With resolution 1 each segment is measured as a single chord, so the bulge of the curve does
    // not count.
    EXPECT_NEAR(TweenPath(corner, PathType::CatmullRom, 1).Length(), chords, 1e-5f);
    const float fine = TweenPath(corner, PathType::CatmullRom, 200).Length();
    const float ten = TweenPath(corner, PathType::CatmullRom, 10).Length();
    // Chords cut corners, so a finer division measures longer; ten pieces already come within 1%
    // of two hundred.
    EXPECT_GT(ten, chords + 0.01f);
    EXPECT_NEAR(ten, fine, fine * 0.01f);
    // Every resolution still passes through the inner point halfway along a symmetric curve.
    ExpectNear(TweenPath(corner, PathType::CatmullRom, 10).PointAt(0.5f), {1, 1, 0}, 1e-4f);
    // A straight path is measured exactly whatever is asked.
    EXPECT_NEAR(TweenPath({{0, 0, 0}, {3, 4, 0}}, PathType::Linear, 10).Length(), 5, 1e-5f);
    EXPECT_THROW(TweenPath(corner, PathType::CatmullRom, 0), std::invalid_argument);
}

// The transform's own position becomes the first point. The path is then 2 + 2 units long and
// halfway is the corner; from the listed points alone, halfway would be {2, 1, 1}.
TEST_F(TransformTweening, APathTweenStartsWhereTheTransformIs) {
    t->SetPosition({0, 0, 1});
    TransformTweens::Path(*t, {{2, 0, 1}, {2, 2, 1}}, 1).SetEase(Ease::Linear);
    host.RunFrames(2, 0.25f);
    ExpectNear(t->Position(), {2, 0, 1});
    host.RunFrames(2, 0.25f);
    ExpectNear(t->Position(), {2, 2, 1});
}

}  // namespace
