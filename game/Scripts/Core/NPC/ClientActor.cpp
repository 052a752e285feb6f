/*
 * Carries a client through one visit from the pool: OnInit hooks up the trigger detector and
 * starts the voices, and OnReleased wipes what belonged to the visit. Tips are paid when the
 * detector meets the client's own bay while the client walks back to its car. SendTips works out
 * the amount from the bay's equipment and the player's bonuses, announces the total, then splits
 * it into piles that DropTips throws behind the client. BoxId and the MoveToCar state have to be
 * set from outside before tips can fall.
 */
#include "Scripts/Core/NPC/ClientActor.h"

#include <algorithm>
#include <cmath>

#include <glm/geometric.hpp>
#include <glm/gtc/quaternion.hpp>

#include "Engine/Core/Random.h"
#include "Engine/Navigation/NavMeshAgent.h"
#include "Engine/Scene/ReferenceMap.h"
#include "Engine/Scene/SceneObject.h"
#include "Engine/Scene/TemplateReader.h"
#include "Engine/Scene/Transform.h"
#include "Scripts/Agents/VoiceoverSounds.h"
#include "Scripts/Configs/ConfigsService.h"
#include "Scripts/Configs/Markers/MarkerConfigs.h"
#include "Scripts/Core/Boxes/IBoxActor.h"
#include "Scripts/Core/Cash/ICashView.h"
#include "Scripts/Core/Character/MainCharacterController.h"
#include "Scripts/Core/Character/MainCharacterSystem.h"
#include "Scripts/Core/Detectors/TriggerDetector.h"
#include "Scripts/Currency/GameResource.h"
#include "Scripts/Data/CoreDataManager.h"
#include "Scripts/Pool/CorePool.h"
#include "Scripts/Pool/PoolKeys.h"
#include "Scripts/Services/DataService.h"
#include "Scripts/Services/Services.h"
#include "World/IWorld.h"

namespace Geartide {

using Brannock::SoundsNames;

Engine::Event<ClientActor*, const GameResource&>& ClientActor::TipsDropped() {
    static Engine::Event<ClientActor*, const GameResource&> event;
    return event;
}

ClientActor::ClientActor(const ClientActor& other)
    : IActor(other), IPoolable(other), AgentActor(other), IReleasable(other), _triggerDetector(other._triggerDetector) {}

ClientActor::~ClientActor() = default;

void ClientActor::SetState(ClientState state) {
    if (state == _state) return;
    _state = state;
    StateChanged.Raise(this);
    OnSetState();
}

Engine::Task<void> ClientActor::OnInit(Brannock::IWorld& world) {
    // The detector keeps its one subscription across visits from the pool; a release only clears it.
    if (auto* detector = _triggerDetector.Get(); detector && !_detectorJoined) {
        _detectorJoined = true;
        detector->TriggerEnter.Subscribe([this](Engine::SceneObject* object) { OnDetectorTriggerEnter(object); });
        world.AddActor(detector).Forget();
    }
    _sounds = std::make_unique<VoiceoverSounds>(
        std::vector<SoundsNames>{SoundsNames::Gameplay_VO_Guest_01, SoundsNames::Gameplay_VO_Guest_02,
                                 SoundsNames::Gameplay_VO_Guest_03, SoundsNames::Gameplay_VO_Guest_04,
                                 SoundsNames::Gameplay_VO_Guest_05, SoundsNames::Gameplay_VO_Guest_06,
                                 SoundsNames::Gameplay_VO_Guest_07, SoundsNames::Gameplay_VO_Guest_08},
        GetTransform());
    _sounds->Start();
    co_return;
}

void ClientActor::StopSounds() {
    if (_sounds) _sounds->Stop();
}

void ClientActor::Dispose() {
    StopSounds();
    AgentActor::Dispose();
}

void ClientActor::OnReleased() {
    // The same object comes back as another client, so the bay and the tips flag must not survive:
    // a kept flag would deny the next visit its tips.
    BoxId.clear();
    _isTipsSend = false;
    if (auto* detector = _triggerDetector.Get()) detector->Clear();
    Clear();
    if (World) World->RemoveActor(this);
    StopSounds();
}

void ClientActor::OnDetectorTriggerEnter(Engine::SceneObject* object) {
    // The detector also reports other objects and other bays on the way, so the state, the flag
    // and the bay's id together decide whether this contact pays.
    if (_isTipsSend || _state != ClientState::MoveToCar || !SendTipsOnTrigger() || BoxId.empty() || !object) return;
    const auto* box = object->GetComponent<IBoxActor>();
    if (box && box->ID() == BoxId) SendTips();
}

void ClientActor::SendTips() {
    // Set before anything is dropped, so that a further contact during this visit cannot pay
    // again.
    _isTipsSend = true;
    const MainCharacterController* character = nullptr;
    if (World)
        if (auto* characters = World->GetSystem<MainCharacterSystem>()) character = characters->GetAnyMainCharacter();
    auto* data = Tools::Services::Get<DataService>();
    auto* configs = Tools::Services::Get<ConfigsService>();
    const auto markers = configs ? configs->Get<Core::Configs::Markers::MarkerConfigs>() : nullptr;
    if (!data || !data->Core() || !markers) return;

    const auto& record = data->Core()->GetData<Data::BoxData>(BoxId);
    int sum = 0;
    for (std::size_t i = 0; i < record.AssetIndexes.size(); ++i) {
        // The stored value picks the tier and the place in the list picks the grade. A slot whose
        // tier or grade has no config adds nothing.
        const auto* tier = markers->GetTierConfig(record.AssetIndexes[i].Value());
        const auto* grade = tier ? tier->GetGradeConfig(static_cast<int32_t>(i)) : nullptr;
        if (grade) sum += grade->TipsAmount();
    }
    const float bonus = character ? character->TipsBonusPercent : 0.0f;
    const float factor = character ? character->IncomeFactor.Value() : 1.0f;
    // Both steps round up to whole bucks. With a sum of 12, a bonus of 0.25 and a factor of 1.5,
    // the bonus adds 3 to make 15, and 15 * 1.5 = 22.5 becomes 23. The loop below then drops piles
    // of 10, 10 and 3. A total of 0 raises no event and drops nothing.
    const float withBonus = static_cast<float>(sum) + std::ceil(static_cast<float>(sum) * bonus);
    int amount = static_cast<int>(std::ceil(withBonus * factor));
    if (amount > 0) TipsDropped().Raise(this, GameResource(amount, Currency::Bucks));
    while (amount > 0) {
        const int pile = std::min(MaxTipsPile, amount);
        DropTips(GameResource(pile, Currency::Bucks));
        amount -= pile;
    }
}

void ClientActor::DropTips(const GameResource& resource) {
    auto* transform = Brannock::ObjectPool::CorePool::Get<Engine::Transform>(PoolKeys::CollectableCashView);
    auto* cash = transform ? transform->GetSceneObject()->GetComponent<ICashView>() : nullptr;
    if (!cash) return;
    const glm::vec3 position = GetTransform()->Position();
    cash->SetData(resource);
    transform->SetPosition(position + glm::vec3(0, 0.75f, 0));
    if (World) World->AddActor(cash).Forget();

    glm::vec3 direction(0);
    if (auto* agent = Agent()) {
        const glm::vec3 towards = agent->Destination() - position;
        // A client standing on its destination has no direction to normalize. The vector then
        // stays zero, as it does without an agent, and the cash drops at the client's own
        // position.
        if (glm::length(towards) >= 1e-5f) direction = glm::normalize(towards);
    }
    // A turn of up to 15 degrees to either side spreads the piles of one tip, which would
    // otherwise be thrown to the same spot.
    const float angle = glm::radians(Engine::Random::Range(-15.0f, 15.0f));
    const glm::vec3 back = glm::angleAxis(angle, glm::vec3(0, 1, 0)) * -direction;
    // Behind the client, away from where it walks.
    cash->Drop(position + back * 1.5f);
}

void ClientActor::ReadFields(const nlohmann::json& fields, Engine::TemplateReader& reader) {
    AgentActor::ReadFields(fields, reader);
    reader.ReadRef(fields, "triggerDetector", _triggerDetector);
}

void ClientActor::RemapReferences(const Engine::ReferenceMap& map) {
    AgentActor::RemapReferences(map);
    map.Remap(_triggerDetector);
}

}  // namespace Geartide
