/*
 * Applies one alpha or colour to stored lists of drawables, either at once or as a sequence of
 * parallel tweens. The immediate setters walk every list, while FadeTo and ColorTo share Build,
 * which picks lists by flag and calls back for the tween of each member. Nested groups are handled
 * by calling the same method on them, so groups must not contain each other in a circle. The lists
 * hold references that may have died, and each walk skips those.
 */
#include "UIFramework/Groups/FadeGroup.h"

#include <nlohmann/json.hpp>

#include "Engine/Core/EnumRegistry.h"
#include "Engine/Rendering/SkeletonAnimation.h"
#include "Engine/Rendering/SpriteRenderer.h"
#include "Engine/Scene/ReferenceMap.h"
#include "Engine/Scene/TemplateReader.h"
#include "Engine/Text/TextLabel.h"
#include "Engine/Tweening/SpriteRendererTweens.h"
#include "Engine/Tweening/Tweens.h"
#include "UIFramework/Element/GraphicsObject.h"
#include "UIFramework/Extensions/GraphicsObjectExtensions.h"
#include "UIFramework/Extensions/LabelAlphaExtensions.h"
#include "UIFramework/Extensions/SkeletonExtensions.h"
#include "UIFramework/Extensions/SpriteRendererExtensions.h"
#include "UIFramework/Extensions/Tweens/GraphicTweens.h"

namespace Brannock::UI {
namespace {

using Elements = FadeGroup::FadeElements;

// True when at least one flag is shared: All (126) against TextLabels (8) gives 8, so true. With
// None it is false for every flag.
bool Has(Elements elements, Elements flag) {
    return (static_cast<int32_t>(elements) & static_cast<int32_t>(flag)) != 0;
}

// True when every flag of kind is among elements (None always is).
bool Within(Elements kind, Elements elements) {
    // A kind of Images and Texts together is 6. Against Images (2) the flag 4 is left over, so it
    // is not within; against All (126) nothing is left, so it is.
    return (static_cast<int32_t>(kind) & ~static_cast<int32_t>(elements)) == 0;
}

// Dead references are passed over but stay in the list, so a list's size is not the number of
// living members.
template <class T, class F>
void ForEachAlive(const std::vector<Engine::Ref<T>>& list, F f) {
    for (const auto& r : list) {
        if (T* t = r.Get()) f(*t);
    }
}

}  // namespace

FadeGroup::~FadeGroup() = default;

void FadeGroup::SetAlpha(float value) {
    for (const auto& [kind, graphics] : _graphicsObjects) {
        ForEachAlive(graphics, [&](GraphicsObject& g) { GraphicsObjectExtensions::SetAlpha(g, value); });
    }
    ForEachAlive(_textLabels, [&](Engine::TextLabel& l) { LabelAlphaExtensions::SetAlpha(l, value); });
    ForEachAlive(_spriteRenderers, [&](Engine::SpriteRenderer& r) { SpriteRendererExtensions::SetAlpha(r, value); });
    ForEachAlive(_skeletonAnimations, [&](Engine::SkeletonAnimation& s) { SkeletonExtensions::SetAlpha(s, value); });
    ForEachAlive(_fadeGroups, [&](FadeGroup& g) { g.SetAlpha(value); });
}

void FadeGroup::SetColor(const Engine::Color& color) {
    // Graphics take bytes, so the conversion is done once for all of them; the other members and
    // nested groups get the float colour. Alpha is replaced along with the tint.
    const Engine::Color32 bytes = Engine::ToColor32(color);
    for (const auto& [kind, graphics] : _graphicsObjects) {
        ForEachAlive(graphics, [&](GraphicsObject& g) { g.SetColor(bytes); });
    }
    ForEachAlive(_textLabels, [&](Engine::TextLabel& l) { l.SetColor(color); });
    ForEachAlive(_spriteRenderers, [&](Engine::SpriteRenderer& r) { r.SetColor(color); });
    ForEachAlive(_skeletonAnimations, [&](Engine::SkeletonAnimation& s) { s.SetColor(color); });
    ForEachAlive(_fadeGroups, [&](FadeGroup& g) { g.SetColor(color); });
}

template <class FadeGraphic, class FadeOther, class Nested>
Engine::Sequence FadeGroup::Build(FadeElements elements, FadeGraphic graphic, FadeOther other, Nested nested) {
    // A new sequence is made on each call and the group keeps no handle to it, so a second fade
    // does not stop the first; that is left to the caller. If nothing is selected or alive, it is
    // returned with nothing joined.
    Engine::Sequence sequence = Engine::Tweens::NewSequence();
    for (const auto& [kind, graphics] : _graphicsObjects) {
        // Graphics lists need their whole kind selected, unlike the single-flag tests below. With
        // TextLabels and FadeGroup selected (72), a list under Images (2) is skipped while labels
        // and nested groups are joined.
        if (!Within(kind, elements)) continue;
        ForEachAlive(graphics, [&](GraphicsObject& g) { sequence.Join(graphic(g)); });
    }
    if (Has(elements, Elements::TextLabels))
        ForEachAlive(_textLabels, [&](Engine::TextLabel& l) { sequence.Join(other(l)); });
    if (Has(elements, Elements::SpriteRenderers))
        ForEachAlive(_spriteRenderers, [&](Engine::SpriteRenderer& r) { sequence.Join(other(r)); });
    if (Has(elements, Elements::SkeletonAnimations))
        ForEachAlive(_skeletonAnimations, [&](Engine::SkeletonAnimation& s) { sequence.Join(other(s)); });
    if (Has(elements, Elements::FadeGroup))
        ForEachAlive(_fadeGroups, [&](FadeGroup& g) { sequence.Join(nested(g)); });
    return sequence;
}

Engine::Sequence FadeGroup::FadeTo(float endValue, float duration, FadeElements elements) {
    // Build calls other with three different types, so it needs one object with an overload for
    // each. A local struct cannot capture, hence the copied end and duration.
    struct Other {
        float end, duration;
        Engine::Tween operator()(Engine::TextLabel& l) const { return GraphicTweens::FadeTo(l, end, duration); }
        // The tween library's own fade.
        Engine::Tween operator()(Engine::SpriteRenderer& r) const {
            return Engine::SpriteRendererTweens::Fade(r, end, duration);
        }
        Engine::Tween operator()(Engine::SkeletonAnimation& s) const { return GraphicTweens::FadeTo(s, end, duration); }
    };
    // The selection is not passed down: choosing only FadeGroup (64) still fades the images and
    // labels inside the nested groups.
    return Build(
        elements, [&](GraphicsObject& g) { return GraphicTweens::FadeTo(g, endValue, duration); },
        Other{endValue, duration}, [&](FadeGroup& g) { return g.FadeTo(endValue, duration, FadeElements::All); });
}

Engine::Sequence FadeGroup::ColorTo(const Engine::Color& endValue, float duration, FadeElements elements) {
    // One generic lambda is enough here, since overload resolution picks the ColorTo for each
    // member type. Capturing by reference holds because Build makes all its calls before it
    // returns.
    const auto other = [&](auto& member) { return GraphicTweens::ColorTo(member, endValue, duration); };
    return Build(
        elements, [&](GraphicsObject& g) { return GraphicTweens::ColorTo(g, endValue, duration); }, other,
        [&](FadeGroup& g) { return g.ColorTo(endValue, duration, FadeElements::All); });
}

void FadeGroup::ReadFields(const nlohmann::json& fields, Engine::TemplateReader& reader) {
    Element::ReadFields(fields, reader);
    // A field that is absent or not an object leaves the current graphics lists alone, while an
    // object without "_dictionary" loads an empty set.
    if (auto it = fields.find("_graphicsObjects"); it != fields.end() && it->is_object()) {
        std::vector<GraphicsByKind::KeyValuePair> stored;
        for (const auto& entry : it->value("_dictionary", nlohmann::json::array())) {
            GraphicsByKind::KeyValuePair pair;
            try {
                detail::ReadStored(entry.at("Key"), pair.Key);
            } catch (const std::exception& e) {
                // An entry whose key is missing or unreadable is logged and dropped with its
                // references; the entries after it are still read.
                reader.LogError(std::string("cannot read a kind of _graphicsObjects: ") + e.what());
                continue;
            }
            reader.ReadRefs(entry, "Value", pair.Value);
            stored.push_back(std::move(pair));
        }
        _graphicsObjects.Load(std::move(stored));
    }
    reader.ReadRefs(fields, "_textLabels", _textLabels);
    reader.ReadRefs(fields, "_spriteRenderers", _spriteRenderers);
    reader.ReadRefs(fields, "_skeletonAnimations", _skeletonAnimations);
    reader.ReadRefs(fields, "_fadeGroups", _fadeGroups);
}

void FadeGroup::RemapReferences(const Engine::ReferenceMap& map) {
    Element::RemapReferences(map);
    // The dictionary is changed through a list of its pairs: take them out, remap each value, then
    // load them back. Without the final Load the remapped references would be lost with this local
    // list.
    std::vector<GraphicsByKind::KeyValuePair> stored = _graphicsObjects.StoredPairs();
    for (auto& pair : stored) map.Remap(pair.Value);
    _graphicsObjects.Load(std::move(stored));
    map.Remap(_textLabels, _spriteRenderers, _skeletonAnimations, _fadeGroups);
}

// The names are listed by hand, so a new enumerator needs its own pair here as well as its bit in
// All, which is 2 + 4 + 8 + 16 + 32 + 64 = 126.
void FadeGroup::RegisterEnum() {
    Engine::EnumRegistry::Register<FadeElements>(
        "Brannock.UI.FadeGroup.FadeElements",
        {{"None", FadeElements::None}, {"Images", FadeElements::Images}, {"Texts", FadeElements::Texts},
         {"TextLabels", FadeElements::TextLabels}, {"SpriteRenderers", FadeElements::SpriteRenderers},
         {"SkeletonAnimations", FadeElements::SkeletonAnimations}, {"FadeGroup", FadeElements::FadeGroup},
         {"All", FadeElements::All}});
}

}  // namespace Brannock::UI
