/*
 * Sends a staff member to one pad at a time and reports when that pad completes. Init copies what
 * it needs from the hiring spot and loads the tuning; MoveToMarker subscribes to a pad and starts
 * the walk; arrival at a free pad turns his collider on; the pad's trigger turns it off and raises
 * WorkFinished. The coroutines that load tuning check after their await that he still exists
 * before touching his state.
 */
#include "Scripts/Core/Staff/AssistantActor.h"

#include <algorithm>

#include "Engine/Scene/ReferenceMap.h"
#include "Engine/Scene/TemplateReader.h"
#include "Scripts/Configs/ConfigsService.h"
#include "Scripts/Core/Markers/MarkerActor.h"
#include "Scripts/Core/Staff/AssistantMarkerContainer.h"
#include "Scripts/Services/Services.h"
#include "World/IWorld.h"

namespace Geartide {

namespace {

Engine::Task<std::shared_ptr<Core::Configs::Assistants::AssistantsConfig>> LoadAssistantsConfig() {
    auto* configs = Tools::Services::FindService<ConfigsService>();
    if (!configs) co_return nullptr;
    co_return co_await configs->GetAsync<Core::Configs::Assistants::AssistantsConfig>();
}

}  // namespace

AssistantActor::~AssistantActor() = default;

// The container is read in full before the await, so the reference is not needed once this
// suspends. A saved level of 3 becomes tuning index 2. Missing tuning throws here, whereas
// UpdateLevel quietly keeps the values it had.
Engine::Task<void> AssistantActor::Init(int level, AssistantMarkerContainer& container) {
    Engine::Ref<AssistantActor> self(this);
    EnableCollider(false);
    _markerId = container.MarkerId();
    _availableGroups = container.AvailableGroups();
    const glm::vec3 spawn = container.SpawnPosition();
    UpdateLevel(level - 1).Forget();
    OnStaffInit();
    auto config = co_await LoadAssistantsConfig();
    if (!self) co_return;
    if (!config) throw std::runtime_error("[AssistantActor] There is no staff tuning.");
    _maxLevel = config->GetMaxLevel(Type());
    AgentActor::Init(spawn);
}

Engine::Task<void> AssistantActor::UpdateLevel(int level) {
    Engine::Ref<AssistantActor> self(this);
    level = std::max(level, 0);
    // Set before the await, so that a call resuming late can tell that a newer one has replaced
    // its level.
    _level = level;
    auto config = co_await LoadAssistantsConfig();
    // A later call may have changed the level meanwhile: the last one wins.
    if (!self || !config || _level != level) co_return;
    // _config is a plain pointer into the tuning that _assistantsConfig keeps alive, so the two
    // change together. When it is null, MaxSpeed stays as it was and WorkSpeed falls back to 1.
    _assistantsConfig = std::move(config);
    _config = _assistantsConfig->GetConfig(Type(), level);
    if (_config) MaxSpeed = _config->MoveSpeed();
}

float AssistantActor::WorkSpeed() const { return _config ? _config->WorkSpeed() : 1.0f; }

float AssistantActor::AnimatorSpeed() const {
    // With _maxLevel 5, level 1 multiplies the base speed by 4 and level 4 by 1. The floor of 1
    // also covers the time before Init has set _maxLevel.
    return AgentActor::AnimatorSpeed() * static_cast<float>(std::max(1, _maxLevel - _level));
}

void AssistantActor::OnMovementStateChanged() {
    AgentActor::OnMovementStateChanged();
    if (IsMoving) {
        if (NeedInterruptIdle())
            InterruptIdle();
        else
            StopTimer();
    } else if (IsIdleAvailable()) {
        StartIdle();
    }
}

void AssistantActor::MoveToMarker(MarkerActor* marker) {
    // Dropping the old subscription first keeps an earlier pad's completion from counting for this
    // one. A null marker leaves him without a pad and starts no walk.
    _markerSubscription = Engine::Subscription();
    _reservedMarker = marker;
    if (!marker) return;
    // Subscribed before he sets off, so a pad that completes while he is still walking also raises
    // WorkFinished.
    _markerSubscription = marker->Triggered.Subscribe([this](MarkerActor*) { OnMarkerTriggered(); });
    Move(marker->Transform()->Position(), [this] { OnArrivedAtMarker(); });
}

void AssistantActor::OnArrivedAtMarker() {
    MarkerActor* marker = _reservedMarker.Get();
    // Somebody else on the pad: he waits beside it until it completes.
    if (!marker || marker->IsOccupied) return;
    OnJobStarted(marker);
    EnableCollider(true);
}

void AssistantActor::OnMarkerTriggered() {
    // Ended before WorkFinished is raised: a listener may call MoveToMarker at once, and a reset
    // after that would cut off the new pad.
    _markerSubscription = Engine::Subscription();
    EnableCollider(false);
    WorkFinished.Raise(this);
}

void AssistantActor::MoveToSpawnPoint() { Move(SpawnPosition, nullptr); }

void AssistantActor::ClearMarker() {
    _markerSubscription = Engine::Subscription();
    _reservedMarker.Reset();
}

void AssistantActor::EnableCollider(bool enabled) {
    Engine::Collider* collider = _collider.Get();
    if (collider && collider->Enabled() != enabled) collider->SetEnabled(enabled);
}

Engine::Task<void> AssistantActor::OnInit(Brannock::IWorld&) {
    using S = Brannock::SoundsNames;
    _sounds = std::make_unique<VoiceoverSounds>(
        std::vector<S>{S::Gameplay_VO_Worker_01, S::Gameplay_VO_Worker_02, S::Gameplay_VO_Worker_03, S::Gameplay_VO_Worker_04,
                       S::Gameplay_VO_Worker_05, S::Gameplay_VO_Worker_06, S::Gameplay_VO_Worker_07, S::Gameplay_VO_Worker_08,
                       S::Gameplay_VO_Worker_09, S::Gameplay_VO_Worker_10, S::Gameplay_VO_Worker_11, S::Gameplay_VO_Worker_12,
                       S::Gameplay_VO_Worker_13, S::Gameplay_VO_Worker_14, S::Gameplay_VO_Worker_15, S::Gameplay_VO_Worker_16,
                       S::Gameplay_VO_Worker_17},
        GetTransform());
    _sounds->Start();
    co_return;
}

void AssistantActor::StopVoice() {
    // There are no sounds until OnInit has run.
    if (_sounds) _sounds->Stop();
}

void AssistantActor::Dispose() {
    StopVoice();
    AgentActor::Dispose();
}

void AssistantActor::OnReleased() {
    ClearMarker();
    Clear();
    StopVoice();
    if (World) World->RemoveActor(this);
}

void AssistantActor::ReadFields(const nlohmann::json& fields, Engine::TemplateReader& reader) {
    AgentActor::ReadFields(fields, reader);
    reader.ReadRef(fields, "_collider", _collider);
}

void AssistantActor::RemapReferences(const Engine::ReferenceMap& map) {
    AgentActor::RemapReferences(map);
    map.Remap(_collider);
}

}  // namespace Geartide
