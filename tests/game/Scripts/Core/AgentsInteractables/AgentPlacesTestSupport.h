#pragma once

#include <map>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "Engine/Scene/SceneObject.h"
#include "Engine/Scene/Template.h"
#include "Scripts/Agents/AgentActor.h"
#include "Scripts/Agents/IAgentAnimator.h"

namespace AgentPlacesTests {

// The parameters the places set on an agent, as a view's animator would hold them.
class RecordingAnimator : public Engine::Behaviour, public Geartide::IAgentAnimator {
    ENGINE_COMPONENT(RecordingAnimator)

public:
    RecordingAnimator() = default;
    RecordingAnimator(const RecordingAnimator& other) : Engine::Behaviour(other) {}

    void SetFloat(int id, float value) override { floats[id] = value; }
    float GetFloat(int id) const override { return floats.contains(id) ? floats.at(id) : 0; }
    void SetInteger(int id, int value) override { integers[id] = value; }
    int GetInteger(int id) const override { return integers.contains(id) ? integers.at(id) : 0; }
    void SetBool(int id, bool value) override { bools[id] = value; }
    bool GetBool(int id) const override { return bools.contains(id) && bools.at(id); }
    void SetTrigger(int) override {}
    void ResetTrigger(int) override {}
    void Play(std::string_view) override {}
    void SetController(const std::string&) override {}

    std::map<int, float> floats;
    std::map<int, int> integers;
    std::map<int, bool> bools;
};

// A walking agent of the given component type with a recording animator, on the test floor.
inline nlohmann::json AgentJson(const std::string& type) {
    return nlohmann::json::parse(R"({ "name": "Agent", "components": [ { "type": "NavMeshAgent" },
        { "type": ")" + type + R"(", "fields": { "agent": { "ref": "", "component": "NavMeshAgent" } } } ] })");
}

template <class T>
T* MakeAgent(const std::string& type, const glm::vec3& at) {
    auto* o = Engine::Template(AgentJson(type), "Agent").Instantiate();
    auto* agent = o->GetComponent<T>();
    agent->Animator = o->AddComponent<RecordingAnimator>();
    agent->Init(at);
    return agent;
}

inline RecordingAnimator* AnimatorOf(const Geartide::AgentActor* agent) {
    return agent->GetSceneObject()->GetComponent<RecordingAnimator>();
}

}  // namespace AgentPlacesTests
