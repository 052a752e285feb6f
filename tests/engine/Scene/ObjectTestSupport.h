/*
 * Gives the scene tests a behaviour that records its hooks and can act inside them, with helpers
 * to read the record back. Each hook of Probe goes through Hit, which appends to the shared
 * Journal and then runs the action stored for that hook. JournalOf filters the Journal by label.
 */
#pragma once

#include <functional>
#include <map>
#include <stdexcept>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "Engine/Core/TypeRegistry.h"
#include "Engine/Host/Host.h"
#include "Engine/Scene/Behaviour.h"
#include "Engine/Scene/Transform.h"
#include "Engine/Testing/TestHost.h"
#include "support/Journal.h"

namespace ObjectTests {

// Every Probe writes "<label>.<Hook>" here.
using TestSupport::Journal;

// The dot is part of the match, so label "B" takes "B.Update" but not "BChild.Update". Gives the
// hook names in order, or an empty list if the label wrote nothing.
inline std::vector<std::string> JournalOf(const std::string& label) {
    std::vector<std::string> out;
    for (auto& e : Journal()) {
        if (e.rfind(label + ".", 0) == 0) out.push_back(e.substr(label.size() + 1));
    }
    return out;
}

// A behaviour that records its lifecycle and can be told to act inside a hook.
class Probe : public Engine::Behaviour {
    ENGINE_COMPONENT(Probe)

public:
    Probe() = default;
    explicit Probe(std::string label) : label(std::move(label)) {}

    std::string label;  // empty: the object's name
    // Keyed by the names passed to Hit, so the transform hooks are "ParentChanged" and
    // "ChildrenChanged". An action under another name never runs.
    std::map<std::string, std::function<void(Probe&)>> actions;

    // Replaces an earlier action for the same hook. On an active object Awake and OnEnable have
    // already run when AddComponent returns, so actions for these must be set while it is
    // inactive.
    void On(const std::string& hook, std::function<void(Probe&)> action) { actions[hook] = std::move(action); }

protected:
    void Awake() override { Hit("Awake"); }
    void OnEnable() override { Hit("OnEnable"); }
    void Start() override { Hit("Start"); }
    void Update() override { Hit("Update"); }
    void LateUpdate() override { Hit("LateUpdate"); }
    void FixedUpdate() override { Hit("FixedUpdate"); }
    void OnDisable() override { Hit("OnDisable"); }
    void OnDestroy() override { Hit("OnDestroy"); }
    void OnTransformParentChanged() override { Hit("ParentChanged"); }
    void OnTransformChildrenChanged() override { Hit("ChildrenChanged"); }

private:
    void Hit(const char* hook) {
        Journal().push_back((label.empty() ? Name() : label) + "." + hook);
        auto it = actions.find(hook);
        if (it != actions.end()) {
            auto action = it->second;  // the action may replace itself
            // Comes last because the action may destroy this object or throw. The entry is already
            // written by then.
            action(*this);
        }
    }
};

inline void RegisterProbe() { ENGINE_REGISTER_COMPONENT(ObjectTests::Probe); }

// Vectors compared with a tolerance, printed when they differ.
inline ::testing::AssertionResult Near(const glm::vec3& a, const glm::vec3& b, float eps = 1e-4f) {
    // A difference of exactly eps still passes, whereas a NaN fails.
    if (glm::all(glm::lessThanEqual(glm::abs(a - b), glm::vec3(eps)))) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "(" << a.x << ", " << a.y << ", " << a.z << ") vs (" << b.x << ", "
                                         << b.y << ", " << b.z << ")";
}

}  // namespace ObjectTests
