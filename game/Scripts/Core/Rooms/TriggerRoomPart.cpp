/*
 * Shows or hides one container by following saved station records. OnAwake notes the container's
 * height and hides it; OnInit then subscribes to record changes, sets the initial state and
 * replays the records that already exist. Replayed and later records take the same path through
 * OnDataChanged into EnableContainer, which switches the object and sets its height, at once or
 * with a tween.
 */
#include "Scripts/Core/Rooms/TriggerRoomPart.h"

#include "Engine/Scene/ReferenceMap.h"
#include "Engine/Scene/SceneObject.h"
#include "Engine/Scene/TemplateReader.h"
#include "Engine/Tweening/TransformTweens.h"
#include "Scripts/Data/CoreDataManager.h"
#include "Scripts/Services/DataService.h"
#include "Scripts/Services/Services.h"

namespace Geartide {

namespace {

// A missing key, or one that is not an object, leaves the parameter as it was, and so does each
// missing member: an object with only TargetLevel 2 changes the level and keeps WithAnimation at
// its default of true.
void ReadParam(const nlohmann::json& fields, const char* key, TriggerRoomPart::TriggerParam& param) {
    const auto it = fields.find(key);
    if (it == fields.end() || !it->is_object()) return;
    param.TargetId = it->value("TargetId", param.TargetId);
    param.TargetLevel = it->value("TargetLevel", param.TargetLevel);
    param.WithAnimation = it->value("WithAnimation", param.WithAnimation);
}

}  // namespace

TriggerRoomPart::TriggerRoomPart(const TriggerRoomPart& other)
    : IActor(other),
      SceneActor(other),
      _isInitiallyActive(other._isInitiallyActive),
      _showParam(other._showParam),
      _hideParam(other._hideParam),
      _container(other._container) {}

TriggerRoomPart::~TriggerRoomPart() {
    // The handler captures this, so the subscription must not outlive the part, even when Dispose
    // was never called.
    _dataChanged.Unsubscribe();
    if (_scaleTween.IsActive()) _scaleTween.Kill();
}

void TriggerRoomPart::OnAwake() {
    // The height has to be read before the next call sets it to 0; read later, it would be 0 and
    // the part would grow to nothing.
    if (Engine::Transform* container = _container.Get()) _initialYScale = container->LocalScale().y;
    EnableContainer(false, false);
}

Engine::Task<void> TriggerRoomPart::OnInit(Brannock::IWorld& world) {
    auto* data = Tools::Services::FindService<DataService>();
    _coreData = data ? data->Core() : nullptr;
    if (_coreData) _dataChanged = _coreData->DataChanged.Subscribe([this](Data::BaseCoreData& record) { OnDataChanged(record); });
    // The configured state comes first, so that saved records can override it. Show is replayed
    // before hide, which keeps the rule that a part whose two conditions both hold ends hidden.
    EnableContainer(_isInitiallyActive, false);
    if (_coreData) {
        // Records that are not there yet create nothing: a part of an unbought room waits for it.
        if (const Data::BaseCoreData* show = _coreData->GetData(_showParam.TargetId)) OnDataChanged(*show);
        if (const Data::BaseCoreData* hide = _coreData->GetData(_hideParam.TargetId)) OnDataChanged(*hide);
    }
    co_await SceneActor::OnInit(world);
}

void TriggerRoomPart::OnDataChanged(const Data::BaseCoreData& record) {
    const std::string id = record.Id.value_or("");
    const int32_t level = record.Level;
    if (id == _showParam.TargetId && level == _showParam.TargetLevel) EnableContainer(true, _showParam.WithAnimation);
    // A record that matches both ends hidden.
    if (id == _hideParam.TargetId && level == _hideParam.TargetLevel) EnableContainer(false, _hideParam.WithAnimation);
}

void TriggerRoomPart::EnableContainer(bool value, bool withAnimation) {
    Engine::Transform* container = _container.Get();
    // A part without a container still follows its records, to no effect.
    if (!container) return;
    container->GetSceneObject()->SetActive(value);
    // Only y changes; x and z are read afresh on each call and written back as they are.
    auto setY = [container](float y) {
        glm::vec3 scale = container->LocalScale();
        scale.y = y;
        container->SetLocalScale(scale);
    };
    if (!withAnimation) {
        setY(value ? _initialYScale : 0.0f);
        return;
    }
    setY(value ? 0.0f : _initialYScale);
    // The earlier tween is killed so that two of them do not drive the same scale. A part of
    // height 2 that is shown goes from 0 to 2 in 0.3 s, passing 2 briefly because OutBack
    // overshoots before it settles.
    if (_scaleTween.IsActive()) _scaleTween.Kill();
    _scaleTween = Engine::TransformTweens::ScaleY(*container, value ? _initialYScale : 0.0f, value ? 0.3f : 0.2f);
    _scaleTween.SetEase(value ? Engine::Ease::OutBack : Engine::Ease::InBack);
}

void TriggerRoomPart::Dispose() {
    _dataChanged.Unsubscribe();
    _coreData = nullptr;
    SceneActor::Dispose();
}

void TriggerRoomPart::ReadFields(const nlohmann::json& fields, Engine::TemplateReader& reader) {
    SceneActor::ReadFields(fields, reader);
    reader.Read(fields, "_isInitiallyActive", _isInitiallyActive);
    ReadParam(fields, "_showParam", _showParam);
    ReadParam(fields, "_hideParam", _hideParam);
    reader.ReadRef(fields, "_container", _container);
}

void TriggerRoomPart::RemapReferences(const Engine::ReferenceMap& map) {
    SceneActor::RemapReferences(map);
    map.Remap(_container);
}

}  // namespace Geartide
