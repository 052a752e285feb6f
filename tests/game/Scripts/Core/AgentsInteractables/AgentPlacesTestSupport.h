#pragma once

#include <fstream>
#include <map>
#include <stdexcept>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "Engine/Animation/Animator.h"
#include "Engine/Animation/AnimatorController.h"
#include "Engine/Scene/SceneObject.h"
#include "Engine/Scene/Template.h"
#include "Scripts/Agents/AgentActor.h"

namespace AgentPlacesTests {

// The shipped male controller, which holds every parameter the places set; read from the shipped
// folder, since most fixtures serve a content folder of their own.
inline std::shared_ptr<Engine::AnimatorController> AgentController() {
    std::ifstream file(GEARTIDE_CONTENT_DIR "/Resources/Animation/MaleCharacterController.json");
    if (!file) throw std::runtime_error("the shipped male character controller is missing");
    return Engine::AnimatorController::FromJson(nlohmann::json::parse(file));
}

// A walking agent of the given component type with the shipped animator, on the test floor.
inline nlohmann::json AgentJson(const std::string& type) {
    return nlohmann::json::parse(R"({ "name": "Agent", "components": [ { "type": "NavMeshAgent" },
        { "type": ")" + type + R"(", "fields": { "agent": { "ref": "", "component": "NavMeshAgent" } } } ] })");
}

template <class T>
T* MakeAgent(const std::string& type, const glm::vec3& at) {
    auto* o = Engine::Template(AgentJson(type), "Agent").Instantiate();
    auto* agent = o->GetComponent<T>();
    auto* animator = o->AddComponent<Engine::Animator>();
    animator->SetRuntimeAnimatorController(AgentController());
    agent->Animator = animator;
    agent->Init(at);
    return agent;
}

inline Engine::Animator* AnimatorOf(const Geartide::AgentActor* agent) {
    return agent->GetSceneObject()->GetComponent<Engine::Animator>();
}

}  // namespace AgentPlacesTests
