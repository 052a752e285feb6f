/*
 * Runs a desk in one of two modes: a pad filled by the player or a seated administrator who works
 * by himself. Both are pooled actors whose progress feeds the same bar and whose end leads to
 * RaiseTriggered, so listeners need not know the mode. ChangeMode picks the worker, OnReached
 * starts him and Lock holds him. Seating an administrator takes several waits, and a registration
 * requested in the meantime waits until he is there.
 */
#include "Scripts/Core/RegistrationTable/RegistrationTable.h"

#include <functional>
#include <stdexcept>

#include "Engine/Async/Tasks.h"
#include "Engine/Scene/ReferenceMap.h"
#include "Engine/Scene/SceneObject.h"
#include "Engine/Scene/TemplateReader.h"
#include "Engine/Tweening/Tweens.h"
#include "Scripts/Configs/AgentType.h"
#include "Scripts/Configs/ConfigsService.h"
#include "Scripts/Core/Jobs/InteractableProgressBar.h"
#include "Scripts/Core/Markers/MarkerActor.h"
#include "Scripts/Core/RegistrationTable/AdminActor.h"
#include "Scripts/Core/Systems/BillboardSystem/BillboardActor.h"
#include "Scripts/Generated/SoundsNames.h"
#include "Scripts/Pool/CorePool.h"
#include "Scripts/Pool/PoolKeys.h"
#include "Scripts/Services/Services.h"
#include "Scripts/Skins/SkinsConfig.h"
#include "Scripts/Sounds/AudiClipExtensions.h"
#include "World/IWorld.h"

namespace Geartide {

using Brannock::ObjectPool::CorePool;

namespace {

// Under the parent at its origin, unturned and unscaled.
void SeatAt(Engine::Transform& child, Engine::Transform* parent) {
    child.SetParent(parent, false);
    child.SetLocalPosition(glm::vec3(0));
    child.SetLocalRotation(glm::quat(1, 0, 0, 0));
    child.SetLocalScale(glm::vec3(1));
}

}  // namespace

// The tween's setter calls back into this desk, so it must not outlive it.
RegistrationTable::~RegistrationTable() {
    if (_chairTween.IsActive()) _chairTween.Kill();
}

Engine::Event<RegistrationTable*>& RegistrationTable::TriggeredStatic() {
    static Engine::Event<RegistrationTable*> event;
    return event;
}

// Wraps any index into the list, negative ones too: with 3 skins, 4 gives 1, and -1 gives (-1 + 3)
// % 3 = 2. The list must not be empty, since its size is the divisor.
SkinViewId RegistrationTable::AdminSkin(int index) const {
    const int count = static_cast<int>(_skins.size());
    return _skins[static_cast<std::size_t>(((index % count) + count) % count)];
}

void RegistrationTable::OnAwake() {
    // The template's height is noted before any tween changes it; showing the chair later returns
    // to this value.
    if (Engine::Transform* chair = _chairContainer.Get()) _chairHeight = chair->LocalScale().y;
}

Engine::Task<void> RegistrationTable::OnInit(Brannock::IWorld& world) {
    SetBar(0);
    if (auto* billboard = _billboardActor.Get()) world.AddActor(billboard).Forget();
    co_await SceneActor::OnInit(world);
}

bool RegistrationTable::IsActive() const {
    const AdminActor* admin = _adminActor.Get();
    return _isAdministrator && admin && admin->IsActive();
}

void RegistrationTable::ChangeMode(bool isAdministrator, int index) {
    // Set before the administrator is seated, so OnReached already takes his path and waits for
    // him.
    _isAdministrator = isAdministrator;
    if (!isAdministrator) {
        TakePad();
        return;
    }
    SeatAdministrator(index).Forget();
}

void RegistrationTable::TakePad() {
    // A desk that has its pad keeps it, so repeated calls do not take a second one from the pool.
    if (_marker) return;
    auto* pad = CorePool::Get<MarkerActor>(PoolKeys::MarkerActor);
    if (!pad) throw std::runtime_error("The core pool has no MarkerActor for the desk's pad.");
    SeatAt(*pad->GetTransform(), AdministratorPoint());
    pad->SetSize(glm::vec2(PadWidth, PadDepth));
    _marker = pad;
    _padTriggered = pad->Triggered.Subscribe([this](MarkerActor*) { OnPadTriggered(); });
    _padProgress = pad->ProgressChanged.Subscribe([this](float progress) { SetBar(progress); });
    // The pad stays hidden until OnReached shows it for a client.
    pad->Hide();
    if (InteractableProgressBar* bar = _progressbar.Get()) bar->SetInteractable(pad);
    if (World) World->AddActor(pad).Forget();
}

void RegistrationTable::ReleasePad() {
    MarkerActor* pad = _marker.Get();
    // The field is emptied first, so anything that calls back into the desk during the release
    // finds no pad.
    _marker.Reset();
    if (!pad) return;
    pad->Hide();
    // Unsubscribed before Clear, so a progress change made by clearing does not reach the bar.
    _padTriggered.Reset();
    _padProgress.Reset();
    // The pad goes back to the pool; another desk's player must not fill this bar.
    if (InteractableProgressBar* bar = _progressbar.Get()) bar->Unbind();
    pad->Clear();
    if (World) World->RemoveActor(pad);
    CorePool::Release(*pad);
}

Engine::Task<void> RegistrationTable::SeatAdministrator(int index) {
    Engine::Ref<RegistrationTable> self(this);
    ReleasePad();
    // _adminActor is set only after the waits below, so _seating is what stops a second call from
    // seating another one in between.
    if (_adminActor || _seating) co_return;
    _seating = true;
    auto* configs = Tools::Services::FindService<ConfigsService>();
    std::shared_ptr<SkinsConfig> skins;
    if (configs) skins = co_await configs->GetAsync<SkinsConfig>();
    if (!self) co_return;
    const AgentSkinConfig* skin = skins ? skins->GetAgentSkin(AdminSkin(index)) : nullptr;
    auto* admin = CorePool::Get<AdminActor>(PoolKeys::StaffActor(AgentType::Admin));
    if (!admin) {
        // Lets a later call try again.
        _seating = false;
        throw std::runtime_error("The core pool has no AdminActor for the desk.");
    }
    Engine::Ref<AdminActor> held(admin);
    if (skin) co_await admin->SetSkin(*skin);
    if (!self || !held) co_return;
    _seating = false;
    // This ends the wait in ActivateAdministrator. No wait stands between here and the
    // subscriptions below.
    _adminActor = admin;
    Engine::Transform& t = *admin->GetTransform();
    SeatAt(t, AdministratorPoint());
    if (Engine::Transform* client = ClientPoint()) {
        // The target takes the administrator's own height, so he turns sideways without tilting: a
        // client at (2, 0, 5) and a seat at height 0.4 give (2, 0.4, 5). A target equal to his
        // position gives no direction and is skipped.
        const glm::vec3 target(client->Position().x, t.Position().y, client->Position().z);
        if (target != t.Position()) t.LookAt(target);
    }
    _adminProgress = admin->ProgressChanged.Subscribe([this](float progress) { SetBar(progress); });
    _adminFinished = admin->WorkFinished.Subscribe([this] { OnAdminFinished(); });
    if (World) co_await World->AddActor(admin);
}

void RegistrationTable::OnReached() {
    if (!_isAdministrator) {
        if (MarkerActor* pad = _marker.Get()) pad->ShowAnimated().Forget();
        return;
    }
    ActivateAdministrator().Forget();
}

Engine::Task<void> RegistrationTable::ActivateAdministrator() {
    if (!_adminActor) {
        Engine::Ref<RegistrationTable> self(this);
        // Named first: GCC 12 destroys a lambda converted inside a co_await expression twice.
        std::function<bool()> adminOrGone = [self] { return !self || self->_adminActor; };
        co_await Engine::Tasks::WaitUntil(adminOrGone);
        if (!self) co_return;
    }
    if (AdminActor* admin = _adminActor.Get()) admin->Activate();
}

void RegistrationTable::OnPadTriggered() {
    if (MarkerActor* pad = _marker.Get()) {
        // The pad is put away before the event, because a listener may call OnReached for the next
        // client at once and the pad shown then must stay.
        pad->Hide();
        pad->Clear();
    }
    SetBar(0);
    Extensions::AudiClipExtensions::PlaySound(Brannock::UI_Work_Done);
    RaiseTriggered();
}

// The administrator is already idle when this runs, so IsActive is false for listeners and they
// can start the next registration.
void RegistrationTable::OnAdminFinished() {
    SetBar(0);
    RaiseTriggered();
}

void RegistrationTable::RaiseTriggered() {
    Triggered.Raise(this);
    TriggeredStatic().Raise(this);
}

void RegistrationTable::Lock(bool value) {
    if (MarkerActor* pad = _marker.Get()) pad->Lock(value);
    if (AdminActor* admin = _adminActor.Get()) admin->Lock(value);
    if (value) SetBar(0);
}

void RegistrationTable::SetBar(float progress) {
    if (InteractableProgressBar* bar = _progressbar.Get()) bar->SetProgress(progress);
}

void RegistrationTable::SetChairHeight(float y) {
    Engine::Transform* chair = _chairContainer.Get();
    if (!chair) return;
    glm::vec3 scale = chair->LocalScale();
    scale.y = y;
    chair->SetLocalScale(scale);
}

Engine::Task<void> RegistrationTable::DoChangeChairState(bool needChair, bool withAnimation) {
    Engine::Transform* chair = _chairContainer.Get();
    if (!chair) co_return;
    // Two running tweens would both write the chair's height.
    if (_chairTween.IsActive()) _chairTween.Kill();
    Engine::Ref<Engine::Transform> held(chair);
    // The tween starts from the chair's present height, so hiding a half-grown chair shrinks it
    // from there. The getter returns 0 once the chair is gone.
    auto tweenHeight = [this, held](float to, Engine::Ease ease) {
        _chairTween = Engine::Tweens::To([held] { return held ? held->LocalScale().y : 0.0f; },
                                         [this](float y) { SetChairHeight(y); }, to, ChairDuration)
                          .SetEase(ease)
                          .SetTarget(this);
        return _chairTween;
    };
    if (needChair) {
        chair->GetSceneObject()->SetActive(true);
        if (!withAnimation) {
            SetChairHeight(_chairHeight);
            co_return;
        }
        SetChairHeight(0);
        // OutBack rises a little above the target before settling. Showing is not awaited, so the
        // task ends while the chair still grows.
        tweenHeight(_chairHeight, Engine::Ease::OutBack);
        co_return;
    }
    if (withAnimation) {
        Engine::Tween hiding = tweenHeight(0, Engine::Ease::InBack);
        Engine::Ref<RegistrationTable> self(this);
        // The chair is switched off only after it has shrunk; switching it off earlier would cut
        // the animation short.
        co_await hiding.AwaitCompletion();
        if (!self || !held) co_return;
    }
    chair->GetSceneObject()->SetActive(false);
}

void RegistrationTable::ReadFields(const nlohmann::json& fields, Engine::TemplateReader& reader) {
    SceneActor::ReadFields(fields, reader);
    reader.ReadRef(fields, "_clientPoint", _clientPoint);
    reader.ReadRef(fields, "_administratorPoint", _administratorPoint);
    reader.ReadRef(fields, "_billboardActor", _billboardActor);
    reader.ReadRef(fields, "_progressbar", _progressbar);
    reader.ReadRef(fields, "_chairContainer", _chairContainer);
}

void RegistrationTable::RemapReferences(const Engine::ReferenceMap& map) {
    SceneActor::RemapReferences(map);
    // Points a clone's references at its own parts. A reference added to ReadFields belongs in
    // this list too, or the clone would keep using the template's object.
    map.Remap(_clientPoint, _administratorPoint, _billboardActor, _progressbar, _chairContainer);
}

}  // namespace Geartide
