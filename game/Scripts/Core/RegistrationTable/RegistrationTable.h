#pragma once

#include <array>

#include "Engine/Async/Task.h"
#include "Engine/Core/Event.h"
#include "Engine/Core/Ref.h"
#include "Engine/Scene/Transform.h"
#include "Engine/Tweening/Tween.h"
#include "Scripts/Configs/SkinViewId.h"
#include "Scripts/Core/RegistrationTable/IRegistrationTable.h"
#include "World/SceneActor.h"

namespace Geartide {

class AdminActor;
class InteractableProgressBar;
class MarkerActor;
namespace Core::Systems::BillboardSystem {
class BillboardActor;
}

// A reception desk. The client at its client point is registered either by the player standing on
// a small pad behind the desk or, once the reception has an administrator for it, by him alone.
// Pooled under "RegistrationTable"; its reception keeps it for the whole run.
class RegistrationTable : public Brannock::SceneActor, public IRegistrationTable {
    ENGINE_COMPONENT(RegistrationTable)

public:
    static constexpr float ChairDuration = 0.2f;
    static constexpr float PadWidth = 2;
    static constexpr float PadDepth = 1;

    RegistrationTable() = default;
    // A copy is a player desk with no pad or administrator yet.
    RegistrationTable(const RegistrationTable& other)
        : IActor(other), IWorldActor(other), SceneActor(other), IRegistrationTable(other),
          _clientPoint(other._clientPoint), _administratorPoint(other._administratorPoint),
          _billboardActor(other._billboardActor), _progressbar(other._progressbar),
          _chairContainer(other._chairContainer), _skins(other._skins) {}
    ~RegistrationTable() override;

    // Raised with the desk right after its Triggered.
    static Engine::Event<RegistrationTable*>& TriggeredStatic();

    Engine::Transform* Transform() const override { return GetTransform(); }
    Engine::Transform* ClientPoint() const override { return _clientPoint.Get(); }
    Engine::Transform* AdministratorPoint() const { return _administratorPoint.Get(); }
    Engine::Transform* ChairContainer() const { return _chairContainer.Get(); }
    InteractableProgressBar* Progressbar() const { return _progressbar.Get(); }
    bool IsAdministrator() const { return _isAdministrator; }
    bool IsPlayer() const { return !_isAdministrator; }
    // The player's pad in player mode.
    MarkerActor* Marker() const { return _marker.Get(); }
    // Null until he has been made.
    AdminActor* Admin() const { return _adminActor.Get(); }
    // The look an administrator of the desk at this index wears; indices wrap round the looks.
    SkinViewId AdminSkin(int index) const;

    bool IsActive() const override;
    void OnReached() override;
    void Lock(bool value) override;

    // Player mode takes a pad; administrator mode gives it back and seats an administrator in the
    // look of the index.
    void ChangeMode(bool isAdministrator, int index);
    Engine::Task<void> DoChangeChairState(bool needChair, bool withAnimation);

    Engine::Task<void> OnInit(Brannock::IWorld& world) override;

    // Fields: _clientPoint, _administratorPoint, _billboardActor, _progressbar, _chairContainer.
    void ReadFields(const nlohmann::json& fields, Engine::TemplateReader& reader) override;
    void RemapReferences(const Engine::ReferenceMap& map) override;

protected:
    void OnAwake() override;

private:
    void TakePad();
    void ReleasePad();
    Engine::Task<void> SeatAdministrator(int index);
    Engine::Task<void> ActivateAdministrator();
    void OnPadTriggered();
    void OnAdminFinished();
    void SetBar(float progress);
    void RaiseTriggered();
    void SetChairHeight(float y);

    Engine::Ref<Engine::Transform> _clientPoint;
    Engine::Ref<Engine::Transform> _administratorPoint;
    Engine::Ref<Core::Systems::BillboardSystem::BillboardActor> _billboardActor;
    Engine::Ref<InteractableProgressBar> _progressbar;
    Engine::Ref<Engine::Transform> _chairContainer;
    std::array<SkinViewId, 3> _skins{SkinViewId::Girl_Admin_1, SkinViewId::Man_Admin, SkinViewId::Girl_Admin_2};

    bool _isAdministrator = false;
    bool _seating = false;
    Engine::Ref<MarkerActor> _marker;
    Engine::Ref<AdminActor> _adminActor;
    Engine::ScopedSubscription _padTriggered;
    Engine::ScopedSubscription _padProgress;
    Engine::ScopedSubscription _adminProgress;
    Engine::ScopedSubscription _adminFinished;
    float _chairHeight = 1;
    Engine::Tween _chairTween;
};

}  // namespace Geartide
