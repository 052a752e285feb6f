/*
 * Lets marker tests decide when an animation ends and which features are ready. A pad that shows
 * or hides with animation stops at the gate until the test opens it, and the counters tell those
 * calls from the immediate ones. The feature double answers from a plain set that a test fills
 * directly or through Unlock, which also raises the event.
 */
#pragma once

#include <memory>
#include <set>
#include <string>

#include <nlohmann/json.hpp>

#include "Engine/Async/Task.h"
#include "Engine/Scene/SceneObject.h"
#include "Scripts/Services/Service.h"
#include "Scripts/Triggers/IFeatureUnlocks.h"
#include "Scripts/UI/Animations/BaseUIAnimation.h"

namespace MarkerTests {

// A show and hide that last until the test lets them end.
class GateAnimation : public Geartide::BaseUIAnimation {
    ENGINE_COMPONENT(GateAnimation)
public:
    GateAnimation() = default;
    GateAnimation(const GateAnimation&) = default;

    void Show() override { shown = true; }
    void Hide() override { shown = false; }
    Engine::Task<void> DoShow(float) override {
        ++shows;
        // Puts in a new gate before waiting, since one that is already open would let a later show
        // pass at once.
        co_await (_gate = {}).Task();
        shown = true;
    }
    Engine::Task<void> DoHide(float) override {
        ++hides;
        co_await (_gate = {}).Task();
        shown = false;
    }
    // Ends the show or hide under way.
    void Open() { _gate.TrySetResult(); }

    bool shown = true;
    int shows = 0;
    int hides = 0;

private:
    Engine::TaskCompletionSource<> _gate;
};

// The triggers service as far as the features go.
class Features : public Geartide::Tools::Service, public Geartide::Triggers::IFeatureUnlocks {
public:
    Engine::Task<void> OnRegistered(Brannock::Progresses&) override { co_return; }
    bool IsFeatureReady(const std::string& name) override { return ready.contains(name); }
    Engine::Event<const std::string&>& FeatureUnlocked() override { return unlocked; }
    bool IsFeatureReceived(const std::string&) override { return true; }
    Engine::Event<const std::string&>& FeatureReceived() override { return received; }

    void Unlock(const std::string& name) {
        // Inserted before the event is raised, so a listener that asks back finds the feature
        // ready.
        ready.insert(name);
        unlocked.Raise(name);
    }

    std::set<std::string> ready;
    Engine::Event<const std::string&> unlocked;
    Engine::Event<const std::string&> received;
};

}  // namespace MarkerTests
