/*
 * Runs a vending machine with a line of clients, on top of the charges of its base class.
 * MoveToTarget sends an agent to a place and lists it in _routing; on arrival it moves to _queue,
 * whose front is the one served. When a sale ends, OnInteractionFinished takes that client out,
 * starts the payment and calls MoveLine, and the next client's arrival at place 0 starts the next
 * sale. Charges are written to the core data as they change, and a refill after running empty
 * replays the jars. The coroutines hold a copy of _alive to learn whether the machine was disposed
 * while they waited.
 */
#include "Scripts/Core/AgentsInteractables/VendingActor.h"

#include <algorithm>

#include <nlohmann/json.hpp>

#include "Engine/Async/Tasks.h"
#include "Engine/Scene/ReferenceMap.h"
#include "Engine/Scene/TemplateReader.h"
#include "Engine/Tweening/Ease.h"
#include "Engine/Tweening/TransformTweens.h"
#include "Engine/Tweening/Tweens.h"
#include "Scripts/Configs/ConfigsService.h"
#include "Scripts/Configs/ConstantsConfig.h"
#include "Scripts/Core/NPC/ClientActor.h"
#include "Scripts/Currency/GameResource.h"
#include "Scripts/Data/CoreDataManager.h"
#include "Scripts/Services/DataService.h"
#include "Scripts/Services/Services.h"
#include "World/IWorld.h"

namespace Geartide {

namespace {

// Agents are compared by the actor the reference gives now, so a null agent would match an entry
// whose actor is gone.
bool Holds(const std::vector<Engine::Ref<AgentActor>>& list, const AgentActor* agent) {
    return std::any_of(list.begin(), list.end(), [agent](const Engine::Ref<AgentActor>& a) { return a.Get() == agent; });
}

void Drop(std::vector<Engine::Ref<AgentActor>>& list, const AgentActor* agent) {
    std::erase_if(list, [agent](const Engine::Ref<AgentActor>& a) { return a.Get() == agent; });
}

Data::CoreDataManager* CoreData() {
    auto* data = Tools::Services::FindService<DataService>();
    return data ? data->Core() : nullptr;
}

}  // namespace

Engine::Event<>& VendingActor::ChargesRestoredByPlayer() {
    static Engine::Event<> event;
    return event;
}

glm::vec3 VendingActor::PlacePosition(int place) const {
    const Engine::Transform* point = _clientPoint.Get();
    const glm::vec3 origin = point ? point->Position() : Transform()->Position();
    // Place 0 is the client point itself and place 2 lies two spacings from it towards negative z.
    // The offset follows the world axis, whatever way the machine is turned.
    return origin + glm::vec3(0, 0, -PlaceSpacing * static_cast<float>(place));
}

std::vector<AgentActor*> VendingActor::Queue() const {
    std::vector<AgentActor*> queue;
    // An agent that is gone stays in the result as null, so indexes match those of _queue.
    for (const auto& a : _queue) queue.push_back(a.Get());
    return queue;
}

Engine::Task<void> VendingActor::OnInit(Brannock::IWorld& world) {
    auto* configs = Tools::Services::FindService<ConfigsService>();
    if (auto constants = configs ? configs->Get<Configs::ConstantsConfig>() : nullptr)
        MaxCharges = constants->CustomersPerLoad();
    // The saved stock has to be in place before the base OnInit below, which chooses between
    // showing and hiding the marker by it.
    if (Data::CoreDataManager* data = CoreData()) SetCurrentChargesAmount(data->GetSnacksAmount(_id));
    ShowLook(!IsEmpty());
    _wasEmpty = IsEmpty();
    // The jars' own scales are noted now, before a refill animation sets them to zero; ShowRow
    // grows them back to these.
    _jarScales.clear();
    for (const JarsRowAnimation& row : _jars)
        for (const auto& jar : row.jars)
            if (Engine::SceneObject* o = jar.Get()) _jarScales.emplace_back(jar, o->GetTransform()->LocalScale());
    if (ICashPile* pile = _cashContainer.Get()) world.AddActor(pile).Forget();
    co_await RechargeableInteractableActor::OnInit(world);
}

void VendingActor::Dispose() {
    *_alive = false;
    // Coroutines still waiting hold the old flag, now false, and stop when they wake. The new flag
    // serves a later life of the actor without reviving them.
    _alive = std::make_shared<bool>(true);
    _clientSubscriptions.clear();
    _queue.clear();
    _routing.clear();
    // The sequence's steps use a raw pointer to this actor's transform, so it must end here.
    if (_chargeSequence.IsValid()) _chargeSequence.Kill();
    RechargeableInteractableActor::Dispose();
}

// ---- the line ----

void VendingActor::MoveToTarget(AgentActor* agent) {
    const int place = Count();
    Engine::Ref<VendingActor> self(this);
    Engine::Ref<AgentActor> walker(agent);
    // Machine and agent are both looked up again on arrival, as either may be gone by then.
    agent->Move(PlacePosition(place), [self, walker] {
        if (VendingActor* machine = self.Get())
            if (AgentActor* a = walker.Get()) machine->OnAgentArrived(a);
    });
    _routing.emplace_back(agent);
    if (auto* client = dynamic_cast<ClientActor*>(agent)) {
        // A client sent here again loses its earlier subscription first, so one state change is
        // not handled twice.
        std::erase_if(_clientSubscriptions, [agent](const auto& entry) { return entry.first.Get() == agent; });
        _clientSubscriptions.emplace_back(
            walker, client->StateChanged.Subscribe([this](ClientActor* changed) { OnClientStateChanged(changed); }));
    }
}

void VendingActor::OnAgentArrived(AgentActor* agent) {
    // An agent dropped from _routing on its way is no longer expected, and its arrival is ignored.
    if (!Holds(_routing, agent)) return;
    Drop(_routing, agent);
    // The line is ordered by arrival, not by the order in which agents were sent.
    _queue.emplace_back(agent);
    agent->GetTransform()->LookAt(Transform()->Position());
    if (First() == agent) StartInteraction();
}

// Gives out the places anew: those in _queue first, then those still walking. With two queued and
// one on the way they get 0, 1 and 2. Agents that are gone take up no place.
void VendingActor::MoveLine() {
    int place = 0;
    // The loop runs over a copy, so a callback that changes the line cannot upset it.
    for (const auto& held : std::vector<Engine::Ref<AgentActor>>(_queue)) {
        AgentActor* agent = held.Get();
        if (!agent) continue;
        AgentActor::Action action;
        // Just the front client gets an action: reaching place 0 is what starts the next sale.
        if (place == 0) {
            Engine::Ref<VendingActor> self(this);
            action = [self] {
                if (VendingActor* machine = self.Get())
                    if (machine->CanStartInteraction()) machine->StartInteraction();
            };
        }
        agent->Move(PlacePosition(place++), std::move(action));
    }
    for (const auto& held : std::vector<Engine::Ref<AgentActor>>(_routing)) {
        AgentActor* agent = held.Get();
        if (!agent) continue;
        Engine::Ref<VendingActor> self(this);
        agent->Move(PlacePosition(place++), [self, held] {
            if (VendingActor* machine = self.Get())
                if (AgentActor* a = held.Get()) machine->OnAgentArrived(a);
        });
    }
}

void VendingActor::OnClientStateChanged(ClientActor* client) {
    // These two states mean the client is leaving; other changes leave the line as it is.
    if (client->State() != ClientState::MoveToCar && client->State() != ClientState::ExitCTO) return;
    // Dropped after this raise; the handler running now stays alive until it returns.
    std::erase_if(_clientSubscriptions, [client](const auto& entry) { return entry.first.Get() == client; });
    // A client that leaves while being served ends the sale early through the normal path, which
    // takes it out of the queue, pays and moves the line.
    if (IsWorking && First() == client) {
        OnInteractionFinished();
    } else {
        Drop(_queue, client);
        MoveLine();
    }
    Drop(_routing, client);
}

Engine::Task<void> VendingActor::OnAgentLeft(AgentActor* agent) {
    // Clients in line leave it when they head for their car or when their purchase ends.
    Drop(_routing, agent);
    co_return;
}

bool VendingActor::Contains(const AgentActor* agent) const { return Holds(_queue, agent) || Holds(_routing, agent); }

bool VendingActor::IsAgentBusy(const AgentActor* agent) const {
    // An agent still on its way can be taken away freely. The front one is busy during a sale and
    // also before it while charges are left; at an empty, idle machine it is free to go.
    if (Holds(_routing, agent)) return false;
    // The last sale has taken the last charge but still runs: a client taken away during it would
    // be routed again when it ends, into a place it never reaches.
    return agent && First() == agent && (IsWorking || CurrentChargesAmount() >= 1);
}

// Adds a waiting client to the base rule, so a refill with nobody in line leaves the machine idle
// and full.
bool VendingActor::CanStartInteraction() const { return !_queue.empty() && !IsWorking && !IsEmpty(); }

// ---- the sale ----

void VendingActor::OnInteractionStarted() {
    if (AgentActor* first = First())
        if (Engine::Animator* animator = first->Animator.Get()) animator->SetBool(VendingId, true);
}

void VendingActor::OnInteractionFinished() {
    // The base call comes first: it clears IsWorking, without which the next client could not
    // start a sale, and reports an empty machine.
    RechargeableInteractableActor::OnInteractionFinished();
    if (_queue.empty()) return;
    Engine::Ref<AgentActor> held = _queue.front();
    // The client is out of the queue before InteractionFinished is raised, so Contains no longer
    // finds it there when listeners run.
    _queue.erase(_queue.begin());
    if (AgentActor* client = held.Get()) {
        if (Engine::Animator* animator = client->Animator.Get()) animator->SetBool(VendingId, false);
        // Taken before the event, since a listener may move the client; the money flies from where
        // it was served.
        const glm::vec3 from = client->GetTransform()->Position();
        InteractionFinished.Raise(this, client);
        Pay(from).Forget();
    }
    MoveLine();
}

Engine::Task<void> VendingActor::Pay(glm::vec3 from) {
    auto* configs = Tools::Services::FindService<ConfigsService>();
    if (!configs) co_return;
    // The flag is copied before the wait, because afterwards the machine's own members may be
    // touched only if the flag is still true.
    std::shared_ptr<bool> alive = _alive;
    auto constants = co_await configs->GetAsync<Configs::ConstantsConfig>();
    if (!*alive || !constants) co_return;
    if (ICashPile* pile = _cashContainer.Get()) pile->DropMoney(from, GameResource(constants->SnackPrice(), Currency::Bucks));
}

void VendingActor::OnChargesAmountChanged() {
    // A sale takes its charge at the start, so the lower count is stored before the sale ends.
    if (Data::CoreDataManager* data = CoreData()) data->UpdateSnacksCount(_id, CurrentChargesAmount());
}

// ---- looks ----

void VendingActor::ShowLook(bool stocked) {
    if (Engine::SceneObject* filled = _filledState.Get()) filled->SetActive(stocked);
    if (Engine::SceneObject* empty = _emptyState.Get()) empty->SetActive(!stocked);
}

void VendingActor::OnChargesOver() {
    RechargeableInteractableActor::OnChargesOver();
    ShowLook(false);
    _wasEmpty = true;
}

void VendingActor::OnChargesRestored() {
    RechargeableInteractableActor::OnChargesRestored();
    ShowLook(true);
    // The jars are replayed only if the machine had run empty, either in play or when it entered
    // the world.
    if (_wasEmpty) PlayRefill().Forget();
    _wasEmpty = false;
    if (IsRefillByPlayer) ChargesRestoredByPlayer().Raise();
}

Engine::Task<void> VendingActor::PlayRefill() {
    // The filled look has just been switched on, so the jars are hidden before the delay and then
    // come back one at a time.
    for (const auto& [jar, scale] : _jarScales)
        if (Engine::SceneObject* o = jar.Get()) o->SetActive(false);
    std::shared_ptr<bool> alive = _alive;
    co_await Engine::Tasks::DelaySeconds(_delay);
    if (!*alive) co_return;

    // None before the first refill.
    if (_chargeSequence.IsValid()) _chargeSequence.Kill();
    Engine::Transform* t = Transform();
    // Tweens just the local y; x and z are read afresh at each step and kept.
    const auto height = [t](float y) {
        return Engine::Tweens::To([t] { return t->LocalPosition().y; },
                                  [t](float v) {
                                      glm::vec3 p = t->LocalPosition();
                                      p.y = v;
                                      t->SetLocalPosition(p);
                                  },
                                  y, 0.25f);
    };
    // After 0.07 seconds the body swells to 1.1 and rises to y 0.2, then returns to 1.0 and
    // settles at 0.05, each half taking 0.25 seconds. The heights are absolute local values, not
    // offsets. The jar rows below do not wait for it.
    _chargeSequence = Engine::Tweens::NewSequence();
    _chargeSequence.Append(Engine::TransformTweens::Scale(*t, 1.1f, 0.25f).SetEase(Engine::Ease::OutQuad))
        .Join(height(0.2f).SetEase(Engine::Ease::OutQuad))
        .Append(Engine::TransformTweens::Scale(*t, 1.0f, 0.25f).SetEase(Engine::Ease::InQuad))
        .Join(height(0.05f).SetEase(Engine::Ease::InBounce))
        .SetDelay(0.07f);
    for (const JarsRowAnimation& row : _jars) ShowRow(row).Forget();
}

Engine::Task<void> VendingActor::ShowRow(JarsRowAnimation row) {
    std::shared_ptr<bool> alive = _alive;
    // Rows count from 1 and start two steps apart, and each jar waits one step more. With a
    // _stepDelay of 0.1, the first jar of row 1 appears after 0.2 seconds and that of row 2 after
    // 0.4.
    co_await Engine::Tasks::DelaySeconds(_stepDelay * static_cast<float>(2 * row.rowNumber - 1));
    for (const auto& jar : row.jars) {
        co_await Engine::Tasks::DelaySeconds(_stepDelay);
        if (!*alive) co_return;
        Engine::SceneObject* o = jar.Get();
        if (!o) continue;
        // The current scale is a fallback for an unlisted jar; for a known one it could be a
        // half-grown value left by an interrupted refill.
        glm::vec3 scale = o->GetTransform()->LocalScale();
        for (const auto& [known, own] : _jarScales)
            if (known.Get() == o) scale = own;
        o->SetActive(true);
        o->GetTransform()->SetLocalScale(glm::vec3(0));
        Engine::TransformTweens::Scale(*o->GetTransform(), scale, 0.15f).SetEase(Engine::Ease::OutBack);
    }
}

// ---- scene data ----

void VendingActor::ReadFields(const nlohmann::json& fields, Engine::TemplateReader& reader) {
    RechargeableInteractableActor::ReadFields(fields, reader);
    reader.Read(fields, "_id", _id);
    reader.Read(fields, "_queueCapacity", _queueCapacity);
    reader.ReadRef(fields, "_clientPoint", _clientPoint);
    reader.ReadRef(fields, "_cashContainer", _cashContainer);
    reader.ReadRef(fields, "_filledState", _filledState);
    reader.ReadRef(fields, "_emptyState", _emptyState);
    reader.Read(fields, "_delay", _delay);
    reader.Read(fields, "_stepDelay", _stepDelay);
    if (auto rows = fields.find("_jars"); rows != fields.end() && rows->is_array()) {
        // Rows are replaced as a whole, and kept as they are when the field is missing or not an
        // array.
        _jars.clear();
        for (const nlohmann::json& entry : *rows) {
            JarsRowAnimation row;
            reader.Read(entry, "_rowNumber", row.rowNumber);
            reader.ReadRefs(entry, "_jars", row.jars);
            _jars.push_back(std::move(row));
        }
    }
}

void VendingActor::RemapReferences(const Engine::ReferenceMap& map) {
    RechargeableInteractableActor::RemapReferences(map);
    map.Remap(_clientPoint, _cashContainer, _filledState, _emptyState);
    // The jar references sit inside the rows, so they need a pass of their own.
    for (JarsRowAnimation& row : _jars) map.Remap(row.jars);
}

}  // namespace Geartide
