/*
 * Runs a pad over one breakage of a car: Init stores the breakage and puts the sign at the
 * position listed for it, or at the default one. When work starts, a pooled effect is attached to
 * the worker, and a vibration joins the world if the player is among the workers. When work stops,
 * the effect fades back to its pool and the vibration ends. The player check runs at the start and
 * again at the finish, before the base class handles the finish, so IsFixedByPlayer is current by
 * then.
 */
#include "Scripts/Core/Markers/Repair/RepairMarkerActor.h"

#include <algorithm>

#include <nlohmann/json.hpp>

#include "Engine/Core/EnumRegistry.h"
#include "Engine/Scene/ReferenceMap.h"
#include "Engine/Scene/SceneObject.h"
#include "Engine/Scene/TemplateReader.h"
#include "Engine/Scene/Transform.h"
#include "FxManager/FxManager.h"
#include "FxManager/PoolableFx.h"
#include "Scripts/Core/Character/MainCharacterController.h"
#include "Scripts/Core/Detectors/RepairTriggerDetector.h"
#include "Scripts/Core/Systems/BillboardSystem/BillboardActor.h"
#include "Scripts/Core/Systems/VibrationSystem/VibrationActor.h"
#include "World/IWorld.h"

namespace Geartide {

RepairMarkerActor::RepairMarkerActor(const RepairMarkerActor& other)
    : IActor(other), MarkerActor(other), _billboard(other._billboard), _defaultPosition(other._defaultPosition),
      _billboardPositions(other._billboardPositions) {}

RepairMarkerActor::~RepairMarkerActor() = default;

// Keeps at most one entry per key: setting a key again replaces its position, so a later duplicate
// in the template wins and the search in Init can stop at the first match.
void RepairMarkerActor::SetBillboardPosition(PositionKey key, const glm::vec3& position) {
    for (SignPosition& entry : _billboardPositions) {
        if (entry.key == key) {
            entry.position = position;
            return;
        }
    }
    _billboardPositions.push_back({key, position});
}

void RepairMarkerActor::Init(Geartide::BreakagePlacement placement, Geartide::BreakageType type, std::string group) {
    BreakagePlacement = placement;
    BreakageType = type;
    Group = std::move(group);
    // Starting from the default matters for a pooled pad: a breakage without an entry would
    // otherwise leave the sign where the previous breakage had put it.
    glm::vec3 position = _defaultPosition;
    const PositionKey key{placement, type};
    for (const SignPosition& entry : _billboardPositions) {
        if (entry.key == key) {
            position = entry.position;
            break;
        }
    }
    if (auto* billboard = _billboard.Get()) billboard->GetTransform()->SetLocalPosition(position);
}

Engine::Task<void> RepairMarkerActor::OnInit(Brannock::IWorld& world) {
    if (auto* billboard = _billboard.Get()) co_await world.AddActor(billboard);
    co_await MarkerActor::OnInit(world);
}

void RepairMarkerActor::Dispose() {
    if (auto* billboard = _billboard.Get()) billboard->Dispose();
    StopHaptic();
    StopSound();
    MarkerActor::Dispose();
}

TriggerDetector* RepairMarkerActor::RepairingDetector() const {
    if (Triggers().empty()) return nullptr;
    TriggerDetector* detector = Triggers().front().Get();
    if (!detector) return nullptr;
    const auto& objects = detector->TriggeredObjects();
    // An object can be gone while it is still listed, so each reference is tested before its
    // component is looked up.
    const bool repairing = std::any_of(objects.begin(), objects.end(), [](const auto& o) {
        return o.Get() && o.Get()->template GetComponent<RepairTriggerDetector>();
    });
    return repairing ? detector : nullptr;
}

void RepairMarkerActor::CheckPlayer() {
    // Cleared first, so that an early return cannot keep the answer of an earlier check.
    IsFixedByPlayer = false;
    TriggerDetector* detector = RepairingDetector();
    if (!detector) return;
    // The player's repair reach sits on a child of the player.
    for (const auto& o : detector->TriggeredObjects()) {
        Engine::SceneObject* object = o.Get();
        Engine::Transform* parent = object ? object->GetTransform()->Parent() : nullptr;
        if (parent && parent->GetSceneObject()->GetComponent<MainCharacterController>()) {
            IsFixedByPlayer = true;
            return;
        }
    }
}

void RepairMarkerActor::OnInteractionStarted() {
    MarkerActor::OnInteractionStarted();
    TriggerDetector* detector = RepairingDetector();
    if (!detector) return;
    Engine::SceneObject* worker = detector->TriggeredObjects().front().Get();
    if (worker) {
        if (PoolableFx* effect = FxManager::Get(RepairEffect, worker->GetTransform(), glm::vec3(0), true)) {
            Engine::Transform* t = effect->GetTransform();
            // The local pose is reset so that the effect sits exactly on the worker, whatever pose
            // the pooled instance had from its last use.
            t->SetLocalPosition(glm::vec3(0));
            t->SetLocalRotation(glm::quat(1, 0, 0, 0));
            t->SetLocalScale(glm::vec3(1));
            effect->Play();
            _repairVfx = effect;
        }
    }
    CheckPlayer();
    // A vibration that is already running is kept: a second emplace would destroy the object whose
    // address the world was given.
    if (IsFixedByPlayer && !_vibration && World) {
        _vibration.emplace(Brannock::HapticType::LightImpact, RepairHapticDelay);
        World->AddActor(&*_vibration).Forget();
    }
}

void RepairMarkerActor::OnInteractionStopped() {
    MarkerActor::OnInteractionStopped();
    // Its particles fade out rather than vanish. The effect loops, and a looping effect does not
    // release itself when it stops: it goes back to the pool once the last of its particles is out,
    // or every repair would leave a copy behind on the worker.
    if (PoolableFx* effect = _repairVfx.Get()) {
        effect->Stop(Engine::ParticleSystemStopBehavior::StopEmitting);
        effect->ReleaseAfter(effect->GetLifeTime());
    }
    // Forgotten at once, because after its release the effect may serve another pad, and this one
    // must not stop it then.
    _repairVfx.Reset();
    StopHaptic();
}

void RepairMarkerActor::Clear() {
    IsActive = false;
    MarkerActor::Clear();
}

void RepairMarkerActor::OnInteractFinished() {
    CheckPlayer();
    MarkerActor::OnInteractFinished();
}

void RepairMarkerActor::StopHaptic() {
    if (!_vibration) return;
    // Disposed before the reset, because the world was given a pointer into this optional, and
    // that pointer is invalid once the value is destroyed.
    _vibration->Dispose();
    _vibration.reset();
}

void RepairMarkerActor::ReadFields(const nlohmann::json& fields, Engine::TemplateReader& reader) {
    MarkerActor::ReadFields(fields, reader);
    reader.ReadRef(fields, "_billboard", _billboard);
    reader.Read(fields, "_defaultPosition", _defaultPosition);
    const auto list = fields.find("_billboardPositions");
    if (list == fields.end() || !list->is_array()) return;
    for (const auto& entry : *list) {
        PositionKey key;
        // Each entry starts from _defaultPosition, so that field has to be read before this loop.
        glm::vec3 position = _defaultPosition;
        const nlohmann::json& k = entry.value("Key", nlohmann::json::object());
        if (const auto* placements = Engine::EnumRegistry::Find<Geartide::BreakagePlacement>(); placements && k.contains("placement")) {
            // A name the registry does not know leaves this half of the key at None; the type
            // below works alike.
            if (auto v = placements->ValueOf(k["placement"].get<std::string>())) key.placement = static_cast<Geartide::BreakagePlacement>(*v);
        }
        if (const auto* types = Engine::EnumRegistry::Find<Geartide::BreakageType>(); types && k.contains("type")) {
            if (auto v = types->ValueOf(k["type"].get<std::string>())) key.type = static_cast<Geartide::BreakageType>(*v);
        }
        nlohmann::json holder{{"Value", entry.value("Value", nlohmann::json::array())}};
        reader.Read(holder, "Value", position);
        SetBillboardPosition(key, position);
    }
}

void RepairMarkerActor::RemapReferences(const Engine::ReferenceMap& map) {
    MarkerActor::RemapReferences(map);
    map.Remap(_billboard);
}

}  // namespace Geartide
