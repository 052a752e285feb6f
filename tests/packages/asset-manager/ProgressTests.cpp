/*
 * Checks how a single progress announces its value and how a set of them combines its children
 * into one number. A report to a child updates the set, which divides the sum of its children by
 * its capacity and passes the result to its main progress, if it has one. Since a set is itself a
 * progress, it can be a child of another set, and a report then climbs through each level.
 */
#include <gtest/gtest.h>

#include <vector>

#include "AssetManager/Progresses.h"
#include "Engine/Core/Culture.h"

using Brannock::IProgress;
using Brannock::Progress;
using Brannock::Progresses;

namespace {

struct Recorder : IProgress<float> {
    std::vector<float> reports;
    void Report(float value) override { reports.push_back(value); }
};

TEST(Progress, EveryReportRaisesChangedThenCallsTheAction) {
    std::vector<std::string> order;
    Progress<float> p("load", [&](float v) { order.push_back("action " + std::to_string(v)); });
    p.Changed.Subscribe([&](Progress<float>& source, float v) {
        EXPECT_EQ(&source, &p);
        order.push_back("changed " + std::to_string(v));
    });
    p.Report(0.5f);
    p.Report(0.5f);  // no comparison with the previous value
    EXPECT_EQ(order,
              (std::vector<std::string>{"changed 0.500000", "action 0.500000", "changed 0.500000", "action 0.500000"}));
    EXPECT_EQ(p.Value(), 0.5f);
    EXPECT_EQ(p.ToString(), "Progress (load): 0.5");
    // Assigned as a whole number, it prints without a decimal part.
    p.SetValue(1);
    EXPECT_EQ(p.SetId("x").ToString(), "Progress (x): 1");
    // The separator is shared state, so it is set back below; otherwise later tests would print
    // numbers with a comma.
    Engine::Culture::SetDecimalSeparator(",");
    p.SetValue(0.25f);
    EXPECT_EQ(p.ToString(), "Progress (x): 0,25");
    Engine::Culture::UseInvariant();
}

TEST(Progresses, ReportsTheSumOverTheCapacityToTheMainProgress) {
    Recorder main;
    Progresses set("Loading Page", &main, 4);
    set.GetOrCreate("a")->Report(0.5f);
    // The capacity is the divisor, not the number of children so far: 0.5 / 4 = 0.125.
    EXPECT_EQ(main.reports, std::vector<float>{0.125f});
    // The value of "a" is replaced and not added to, so the sum is 4 and 4 / 4 = 1.
    for (const char* id : {"a", "b", "c", "d"}) set.GetOrCreate(id)->Report(1);
    EXPECT_EQ(main.reports.back(), 1.0f);
    EXPECT_EQ(set.Value(), 1.0f);

    // The same value twice reaches the main progress twice.
    auto before = main.reports.size();
    set.GetOrCreate("d")->Report(1);
    EXPECT_EQ(main.reports.size(), before + 1);
    EXPECT_EQ(main.reports.back(), 1.0f);
}

TEST(Progresses, NothingIsClampedAndChildrenAreKeptOncePerId) {
    Recorder main;
    Progresses set("s", &main, 1);
    auto* first = set.GetOrCreate("x");
    EXPECT_EQ(set.GetOrCreate("x"), first);
    EXPECT_EQ(set.Count(), 1u);
    // A sum of 2 over a capacity of 1 is passed on as 2.
    first->Report(2);
    EXPECT_EQ(main.reports.back(), 2.0f);
    EXPECT_TRUE(set.Contains("x"));
    Progress<float>* child = nullptr;
    EXPECT_TRUE(set.TryGet("x", child));
    EXPECT_EQ(child->Id(), "x");
    // A miss also resets the output pointer, which still held "x" from the call before.
    EXPECT_FALSE(set.TryGet("y", child));
    EXPECT_EQ(child, nullptr);
}

TEST(Progresses, TypedGetOrCreateOfAnIdHeldByAnotherClassYieldsNothing) {
    Progresses set("s", nullptr, 2);
    set.GetOrCreate("plain");
    // The id is taken by a plain progress, so the typed call returns null and neither replaces it
    // nor adds a second child.
    EXPECT_EQ(set.GetOrCreate<Progresses>("plain"), nullptr);
    EXPECT_EQ(set.Count(), 1u);
}

TEST(Progresses, NestedSetsPropagateUpwardAndASetWithoutMainStillUpdates) {
    Recorder main;
    Progresses outer("outer", &main, 2);
    auto* inner = outer.GetOrCreate<Progresses>("inner");
    ASSERT_NE(inner, nullptr);
    // The nested set is created by its id alone, so its capacity is set separately before anything
    // is reported.
    inner->SetCapacity(2);
    int innerChanges = 0;
    inner->Changed.Subscribe([&](Progress<float>&, float) { ++innerChanges; });
    // One report climbs two levels: 1 / 2 = 0.5 in the inner set, then 0.5 / 2 = 0.25 in the outer
    // one and in main.
    inner->GetOrCreate("a")->Report(1);
    EXPECT_EQ(innerChanges, 1);
    EXPECT_EQ(inner->Value(), 0.5f);
    EXPECT_EQ(outer.Value(), 0.25f);
    EXPECT_EQ(main.reports, std::vector<float>{0.25f});
}

}  // namespace
