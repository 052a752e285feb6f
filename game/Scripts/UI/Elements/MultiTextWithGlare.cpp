/*
 * Adds a glare pass to one label's renderer and sweeps it by tweening a single float of the
 * material. The first enabling makes a private copy of the glare material and appends it to the
 * renderer; each enabling then parks the glare and, if set, plays it. Play builds a new sequence
 * every time, while Stop only pauses the current one, so the next Play kills it before replacing
 * it.
 */
#include "Scripts/UI/Elements/MultiTextWithGlare.h"

#include <nlohmann/json.hpp>

#include "Engine/Math/JsonMath.h"
#include "Engine/Rendering/MaterialField.h"
#include "Engine/Rendering/MeshRenderer.h"
#include "Engine/Scene/ReferenceMap.h"
#include "Engine/Scene/SceneObject.h"
#include "Engine/Scene/TemplateReader.h"
#include "Engine/Tweening/Tweens.h"

namespace Geartide {

// The private material and the sweep are not copied. A null _material is what makes OnEnable add a
// pass for the copy, and sharing one would move both glares together.
MultiTextWithGlare::MultiTextWithGlare(const MultiTextWithGlare& other)
    : MultiText(other),
      _textToGlare(other._textToGlare),
      _glareMaterial(other._glareMaterial),
      _bounds(other._bounds),
      _params(other._params),
      _looping(other._looping),
      _loops(other._loops),
      _interval(other._interval),
      _playOnAwake(other._playOnAwake) {}

MultiTextWithGlare::~MultiTextWithGlare() = default;

void MultiTextWithGlare::AddGlarePass() {
    Engine::TextLabel* label = _textToGlare.Get();
    if (!label || !_glareMaterial) return;
    // A copy, so that moving this glare leaves other users of the same material alone.
    _material = std::make_shared<Engine::Material>(*_glareMaterial);
    auto* renderer = label->GetComponent<Engine::MeshRenderer>();
    if (!renderer) renderer = label->GetSceneObject()->AddComponent<Engine::MeshRenderer>();
    std::vector<std::shared_ptr<Engine::Material>> materials = renderer->SharedMaterials();
    materials.push_back(_material);
    renderer->SetSharedMaterials(std::move(materials));
}

void MultiTextWithGlare::OnEnable() {
    // Only once: another pass at each enabling would pile up on the renderer.
    if (!_material) AddGlarePass();
    if (_material) _material->SetFloat(MovePropertyName, ParkedMove);
    if (_playOnAwake) Play();
    MultiText::OnEnable();
}

void MultiTextWithGlare::Play() {
    if (_tween.IsValid()) {
        Stop();
        // The paused one would stay among the live tweens.
        _tween.Kill();
    }
    Engine::TextLabel* label = _textToGlare.Get();
    if (!_material || !label) return;
    // Held weakly, so the tween does not keep the material alive; once it is gone the setter does
    // nothing.
    std::weak_ptr<Engine::Material> held = _material;
    // Set before the delay, so the glare waits at _bounds.x and not at the parked place until the
    // sweep starts.
    _material->SetFloat(MovePropertyName, _bounds.x);
    Engine::Tween sweep = Engine::Tweens::To(
        [held] {
            auto material = held.lock();
            return material ? material->GetFloat(MovePropertyName) : 0.0f;
        },
        [held](float value) {
            if (auto material = held.lock()) material->SetFloat(MovePropertyName, value);
        },
        _bounds.y, _params.Duration());
    _params.SetupEase(sweep);
    Engine::Sequence sequence = Engine::Tweens::NewSequence();
    // The delay is part of the sequence and so repeats with every loop: delay 0.5, duration 1 and
    // interval 1 make a loop of 2.5 seconds, with the glare moving from 0.5 to 1.5.
    sequence.AppendInterval(_params.Delay()).Append(sweep).AppendInterval(_interval);
    sequence.SetTarget(label->GetSceneObject());
    // 0 becomes -1, the endless count, while 3 stays 3. Without looping the sweep runs once.
    if (_looping) sequence.SetLoops(_loops == 0 ? -1 : _loops);
    _tween = sequence;
    _tween.Play();
}

void MultiTextWithGlare::Stop() {
    // The paused sequence stays valid, which is how Play knows that it has one to kill.
    if (_tween.IsValid()) _tween.Pause();
    if (_material) _material->SetFloat(MovePropertyName, ParkedMove);
}

void MultiTextWithGlare::ReadFields(const nlohmann::json& fields, Engine::TemplateReader& reader) {
    MultiText::ReadFields(fields, reader);
    reader.ReadRef(fields, "_textToGlare", _textToGlare);
    Engine::ReadMaterialField(fields, "_glareMaterial", reader, _glareMaterial);
    reader.Read(fields, "_bounds", _bounds);
    if (auto it = fields.find("_params"); it != fields.end()) _params.Read(*it, reader);
    reader.Read(fields, "_looping", _looping);
    reader.Read(fields, "_loops", _loops);
    reader.Read(fields, "_interval", _interval);
    reader.Read(fields, "_playOnAwake", _playOnAwake);
}

void MultiTextWithGlare::RemapReferences(const Engine::ReferenceMap& map) {
    MultiText::RemapReferences(map);
    map.Remap(_textToGlare);
}

}  // namespace Geartide
