/*
 * Swaps the look of a repair bay and animates the sign above it. SetupView destroys the current
 * CarBox, puts a new one under the body and then waits for its Init; GetInteractables waits until
 * such a look exists and reads its spots. The sign runs on one shared sequence: ShowRepairSign
 * pops it up and hands over to the endless StartIdle loop, and HideRepairSign or OnDestroy kills
 * whichever is running.
 */
#include "Scripts/Core/Boxes/BoxActor.h"

#include <functional>

#include "Engine/Async/Tasks.h"
#include "Engine/Scene/ReferenceMap.h"
#include "Engine/Scene/SceneObject.h"
#include "Engine/Scene/TemplateReader.h"
#include "Engine/Tweening/TransformTweens.h"
#include "Engine/Tweening/Tweens.h"
#include "Scripts/Core/AgentsInteractables/BaseAgentInteractableActor.h"
#include "Scripts/Extensions/SceneObjectExtension.h"
#include "Scripts/Services/LoadService.h"
#include "Scripts/Services/Services.h"

namespace Geartide {

using Engine::Ease;
using Engine::TransformTweens;

Engine::Task<void> BoxActor::OnInit(Brannock::IWorld& world) {
    (void)world;
    // Zero scale keeps the sign unseen until ShowRepairSign grows it.
    if (Engine::Transform* sign = _repairSign.Get()) sign->SetLocalScale(glm::vec3(0.0f));
    co_return;
}

void BoxActor::OnDestroy() { StopSign(); }

void BoxActor::StopSign() {
    if (_signSequence.IsValid()) _signSequence.Kill();
}

Engine::Task<void> BoxActor::SetupView(Engine::RemoteContent::AssetReference reference, bool isPlayAnyAnimation,
                                       bool isPlayOpenAnimation, glm::vec3 currentScale) {
    // _view is cleared here, so if the load below gives nothing the bay is left without a look and
    // GetInteractables goes on waiting.
    if (CarBox* old = _view.Get()) {
        old->Dispose();
        Engine::Object::Destroy(old->GetSceneObject());
        _view.Reset();
    }
    auto* loads = Tools::Services::Get<LoadService>();
    CarBox* view = loads ? loads->Instantiate<CarBox>(reference) : nullptr;
    if (!view) co_return;
    SceneObjectExtension::SetupToParent(*view, *this);
    _view = view;
    view->Setup(currentScale);
    Engine::Transform* sign = _repairSign.Get();
    if (Engine::Transform* place = view->RepairSignContainer(); place && sign) sign->SetPosition(place->Position());
    // The look may be replaced by another SetupView call while Init is awaited, so after the wait
    // only this reference is used, not the body.
    Engine::Ref<CarBox> look(view);
    if (World) co_await view->Init(_id, *World);
    if (!look || !isPlayAnyAnimation) co_return;
    if (isPlayOpenAnimation) {
        look->PlayOpenAnimation();
    } else {
        look->PlayCloseAnimation();
    }
}

Engine::Task<std::vector<BaseAgentInteractableActor*>> BoxActor::GetInteractables() {
    // The body can be destroyed during the wait; the reference then ends the wait and the list
    // comes back empty.
    Engine::Ref<BoxActor> self(this);
    // Named first: GCC 12 destroys a lambda converted inside a co_await expression twice.
    std::function<bool()> viewOrGone = [self] { return !self || self->_view; };
    co_await Engine::Tasks::WaitUntil(viewOrGone);
    std::vector<BaseAgentInteractableActor*> spots;
    if (!self) co_return spots;
    for (const auto& spot : self->_view->Interactables())
        if (auto* place = dynamic_cast<BaseAgentInteractableActor*>(spot.Get())) spots.push_back(place);
    co_return spots;
}

void BoxActor::ShowRepairSign() {
    Engine::Transform* sign = _repairSign.Get();
    if (!sign) return;
    sign->SetLocalScale(glm::vec3(0.0f));
    StopSign();
    Engine::Ref<BoxActor> self(this);
    // Join runs beside the Append before it: 0.3 s of growing and rising to 0.75, then 0.2 s of
    // settling at 0.05, so the idle loop starts after 0.5 s.
    _signSequence = Engine::Tweens::NewSequence();
    _signSequence.Append(TransformTweens::Scale(*sign, 1.0f, 0.3f).SetEase(Ease::OutBack))
        .Join(TransformTweens::LocalMoveY(*sign, 0.75f, 0.3f).SetEase(Ease::OutBack))
        .Append(TransformTweens::LocalMoveY(*sign, 0.05f, 0.2f).SetEase(Ease::OutBack))
        .OnComplete([self] {
            if (BoxActor* body = self.Get()) body->StartIdle();
        });
}

void BoxActor::StartIdle() {
    Engine::Transform* sign = _repairSign.Get();
    if (!sign) return;
    // One round lasts 3.0 + 0.3 + 0.4 + 0.3 = 4 s and ends at height 0.05 and scale 1, where the
    // pop-up left the sign, so each repeat starts without a jump.
    _signSequence = Engine::Tweens::NewSequence();
    _signSequence.AppendInterval(3.0f)
        .Append(TransformTweens::LocalMoveY(*sign, 0.0f, 0.3f).SetEase(Ease::InQuad))
        .Join(TransformTweens::Scale(*sign, 0.9f, 0.3f).SetEase(Ease::InQuad))
        .Append(TransformTweens::LocalMoveY(*sign, 0.5f, 0.4f).SetEase(Ease::OutQuad))
        .Join(TransformTweens::Scale(*sign, 1.1f, 0.4f).SetEase(Ease::OutQuad))
        .Append(TransformTweens::LocalMoveY(*sign, 0.05f, 0.3f).SetEase(Ease::InOutSine))
        .Join(TransformTweens::Scale(*sign, 1.0f, 0.3f).SetEase(Ease::InOutSine))
        .SetLoops(-1);
}

void BoxActor::HideRepairSign() {
    Engine::Transform* sign = _repairSign.Get();
    if (!sign) return;
    // The idle loop does not end by itself and would keep writing the scale that this tween
    // shrinks to 0.
    StopSign();
    _signSequence = Engine::Tweens::NewSequence();
    _signSequence.Append(TransformTweens::Scale(*sign, 0.0f, 0.2f).SetEase(Ease::InBack));
}

void BoxActor::ReadFields(const nlohmann::json& fields, Engine::TemplateReader& reader) {
    Brannock::SceneActor::ReadFields(fields, reader);
    reader.Read(fields, "_id", _id);
    reader.ReadRef(fields, "_repairSign", _repairSign);
}

void BoxActor::RemapReferences(const Engine::ReferenceMap& map) {
    Brannock::SceneActor::RemapReferences(map);
    map.Remap(_repairSign);
}

}  // namespace Geartide
