/*
 * Supplies the defaults that places build on: leaving finishes without a wait, and the priority is
 * read after the scene actor's own fields.
 */
#include "Scripts/Core/AgentsInteractables/BaseAgentInteractableActor.h"

#include <nlohmann/json.hpp>

#include "Engine/Scene/TemplateReader.h"

namespace Geartide {

Engine::Task<void> BaseAgentInteractableActor::OnAgentLeft(AgentActor* agent) {
    (void)agent;
    co_return;
}

void BaseAgentInteractableActor::ReadFields(const nlohmann::json& fields, Engine::TemplateReader& reader) {
    SceneActor::ReadFields(fields, reader);
    reader.Read(fields, "_priority", _priority);
}

}  // namespace Geartide
