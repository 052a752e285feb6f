/*
 * Drives a stack of labels as one text. A value arrives through SetValue, or through
 * OnUpdateString while no manual value is held, and UpdateTexts hands it to the foreground labels
 * as it is and to the background ones without colour tags. Questions about the text, its size or
 * its rebuild are answered by the first foreground label alone, while shared properties go through
 * ForAllTexts. Background sub-meshes are switched off again after each text change and each
 * enabling.
 */
#include "Scripts/UI/Elements/MultiText.h"

#include <algorithm>

#include <re2/re2.h>

#include "Engine/Async/Tasks.h"
#include "Engine/Scene/ReferenceMap.h"
#include "Engine/Scene/SceneObject.h"
#include "Engine/Scene/TemplateReader.h"
#include "Engine/Text/TextSubMesh.h"
#include "Engine/Tweening/Tweens.h"
#include "UIFramework/Extensions/Tweens/GraphicTweens.h"

namespace Geartide {

// The sub-mesh cache is left out: those found under the other widget are not this one's, and
// SubMeshes fills an empty cache by itself.
MultiText::MultiText(const MultiText& other)
    : Behaviour(other),
      _foregroundTexts(other._foregroundTexts),
      _backgroundTexts(other._backgroundTexts),
      _manualValue(other._manualValue) {}

MultiText::~MultiText() = default;

std::string MultiText::Value() const {
    auto* first = AnyText();
    return first ? first->Text() : std::string();
}

void MultiText::SetValue(const std::string& value) {
    // An empty value counts as no manual value, so OnUpdateString is followed again after it.
    _manualValue = value;
    UpdateTexts(value);
}

void MultiText::UpdateTexts(const std::string& value) {
    for (auto& label : _foregroundTexts)
        if (label) label->SetText(value);
    if (!_backgroundTexts.empty()) {
        // Stripped once for all the background labels, and not at all when there are none.
        const std::string plain = StripColorTags(value);
        for (auto& label : _backgroundTexts)
            if (label) label->SetText(plain);
    }
    DisableBackgroundSubMeshes();
}

void MultiText::OnUpdateString(const std::string& value) {
    if (_manualValue.empty()) UpdateTexts(value);
}

std::string MultiText::StripColorTags(const std::string& value) {
    if (value.empty()) return value;
    // Compiled once, on the first call. The lazy match ends at the nearest '>', so
    // "<color=red>Hi</color>" becomes "Hi"; a greedy one would run on to the last '>' and take
    // "Hi" with it. The match is case-sensitive.
    static const RE2 colorTags("<color=.*?>|</color>");
    std::string stripped = value;
    RE2::GlobalReplace(&stripped, colorTags, "");
    return stripped;
}

void MultiText::SetColor(const Engine::Color& color) {
    for (auto& label : _foregroundTexts)
        if (label) label->SetColor(color);
}

void MultiText::SetGradient(const Engine::VertexGradient& gradient) {
    for (auto& label : _foregroundTexts)
        if (label) label->SetColorGradient(gradient);
}

float MultiText::FontSize() const {
    auto* first = AnyText();
    return first ? first->FontSize() : 0.0f;
}

void MultiText::SetFontSize(float size) {
    ForAllTexts([size](Engine::TextLabel& label) { label.SetFontSize(size); });
}

void MultiText::SetAutoScale(bool autoScale) {
    ForAllTexts([autoScale](Engine::TextLabel& label) { label.SetAutoSize(autoScale); });
}

void MultiText::SetAlpha(float alpha) {
    ForAllTexts([alpha](Engine::TextLabel& label) { label.SetAlpha(alpha); });
}

Engine::Sequence MultiText::FadeTo(float alpha, float duration) {
    auto sequence = Engine::Tweens::NewSequence();
    // Joined tweens run side by side, so the whole fade lasts one duration however many labels
    // there are. With no live label the sequence comes back empty.
    ForAllTexts([&](Engine::TextLabel& label) { sequence.Join(Brannock::UI::GraphicTweens::FadeTo(label, alpha, duration)); });
    return sequence;
}

float MultiText::Height() const {
    auto* first = AnyText();
    return first ? first->PreferredHeight() : 0.0f;
}

bool MultiText::IsRebuilding() const {
    auto* first = AnyText();
    // False without a first label, so WaitForRebuild then returns at once.
    return first && first->HavePropertiesChanged();
}

Engine::Task<void> MultiText::WaitForRebuild() {
    if (!IsRebuilding()) co_return;
    // The label may be destroyed between frames. The reference then turns null, the condition
    // becomes false and the wait ends.
    Engine::Ref<Engine::TextLabel> first = AnyText();
    // Named first: a lambda made inside the co_await expression would be destroyed twice (GCC 12).
    std::function<bool()> rebuilding = [first] { return first && first->HavePropertiesChanged(); };
    co_await Engine::Tasks::WaitWhile(rebuilding, GetCancellationTokenOnDestroy());
}

Engine::TextLabel* MultiText::AnyText() const {
    // Null both for an empty list and for a first label that is gone; later labels are not tried,
    // so callers must check.
    return _foregroundTexts.empty() ? nullptr : _foregroundTexts.front().Get();
}

void MultiText::ForAllTexts(const std::function<void(Engine::TextLabel&)>& action) const {
    for (const auto* labels : {&_foregroundTexts, &_backgroundTexts}) {
        for (const auto& label : *labels)
            if (auto* alive = label.Get()) action(*alive);
    }
}

const std::vector<Engine::Ref<Engine::TextSubMesh>>& MultiText::SubMeshes() {
    // One dead entry is enough to search again. An empty cache counts as stale too, so a text
    // without sub-meshes searches on every call. The returned list may be refilled by the next
    // call, so iterators into it should not be kept.
    const bool stale =
        _subMeshes.empty() || std::any_of(_subMeshes.begin(), _subMeshes.end(), [](const auto& m) { return !m; });
    if (stale) {
        _subMeshes.clear();
        for (auto* subMesh : GetComponentsInChildren<Engine::TextSubMesh>(true)) _subMeshes.emplace_back(subMesh);
    }
    return _subMeshes;
}

void MultiText::DisableBackgroundSubMeshes() {
    if (_backgroundTexts.empty()) return;
    for (auto& label : _backgroundTexts) {
        if (!label) continue;
        for (auto* subMesh : label->GetComponentsInChildren<Engine::TextSubMesh>(true)) subMesh->SetEnabled(false);
    }
}

void MultiText::OnEnable() {
    ForAllTexts([](Engine::TextLabel& label) {
        label.SetEnabled(true);
        label.ForceMeshUpdate();
    });
    // Comes after the forced mesh update, so the sub-meshes present once the labels are rebuilt
    // are the ones switched off.
    DisableBackgroundSubMeshes();
}

void MultiText::OnDisable() {
    ForAllTexts([](Engine::TextLabel& label) { label.SetEnabled(false); });
}

void MultiText::ReadFields(const nlohmann::json& fields, Engine::TemplateReader& reader) {
    Behaviour::ReadFields(fields, reader);
    reader.ReadRefs(fields, "_foregroundTexts", _foregroundTexts);
    reader.ReadRefs(fields, "_backgroundTexts", _backgroundTexts);
}

void MultiText::RemapReferences(const Engine::ReferenceMap& map) {
    Behaviour::RemapReferences(map);
    map.Remap(_foregroundTexts, _backgroundTexts);
    // The cached sub-meshes were found before the references changed, so the next SubMeshes call
    // has to search again.
    _subMeshes.clear();
}

}  // namespace Geartide
