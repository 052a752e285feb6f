#pragma once

#include <string>

#include "Engine/Core/Event.h"
#include "Engine/Core/Ref.h"
#include "Engine/Scene/Transform.h"
#include "Engine/Tweening/Tween.h"
#include "World/SceneActor.h"

namespace Geartide {

namespace Data {
class CoreDataManager;
struct BaseCoreData;
}  // namespace Data

// A piece of a room (a wall, a sign, a decoration) that appears when one station record reaches a
// level and goes away when another one reaches its own; it follows both records for the whole run.
class TriggerRoomPart : public Brannock::SceneActor {
    ENGINE_COMPONENT(TriggerRoomPart)

public:
    struct TriggerParam {
        std::string TargetId;  // a saved station record: bay, room, desk or assistant
        int32_t TargetLevel = 0;
        bool WithAnimation = true;
    };

    TriggerRoomPart() = default;
    TriggerRoomPart(const TriggerRoomPart& other);
    ~TriggerRoomPart() override;

    Engine::Transform* Container() const { return _container.Get(); }

    void Dispose() override;

    // Fields: _isInitiallyActive, _showParam, _hideParam ({TargetId, TargetLevel, WithAnimation}),
    // _container.
    void ReadFields(const nlohmann::json& fields, Engine::TemplateReader& reader) override;
    void RemapReferences(const Engine::ReferenceMap& map) override;

protected:
    void OnAwake() override;
    Engine::Task<void> OnInit(Brannock::IWorld& world) override;

private:
    void OnDataChanged(const Data::BaseCoreData& record);
    void EnableContainer(bool value, bool withAnimation);

    bool _isInitiallyActive = false;
    TriggerParam _showParam;
    TriggerParam _hideParam;
    Engine::Ref<Engine::Transform> _container;

    float _initialYScale = 1;
    Engine::Tween _scaleTween;
    Data::CoreDataManager* _coreData = nullptr;
    Engine::Subscription _dataChanged;
};

}  // namespace Geartide
