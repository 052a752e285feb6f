#pragma once

#include <algorithm>
#include <vector>

#include <nlohmann/json.hpp>

#include "Engine/Core/Ref.h"
#include "Engine/Math/Color.h"
#include "Engine/Scene/ReferenceMap.h"
#include "Engine/Scene/TemplateReader.h"
#include "Engine/Tweening/Sequence.h"
#include "Engine/Tweening/Tweens.h"
#include "UIFramework/Element/Element.h"

namespace Brannock::UI {

// Renderers of one kind found below an element, driven together: one sorting order, or one
// sequence fading or tinting them all at once. Each fade or tint stops the one before it where it
// is. Members are registered at creation (the active ones on this object and below, after those
// stored with it) and by explicit calls; a member registered twice is listed twice.
template <class T>
class BaseRendererGroup : public Element {
public:
    const std::vector<Engine::Ref<T>>& Elements() const { return _elements; }

    void Register(T& element) {
        _elements.emplace_back(&element);
        OnRegister(element);
    }
    void Register(const std::vector<T*>& elements) {
        for (T* e : elements) Register(*e);
    }
    // Removes the first occurrence.
    void Unregister(T& element) {
        auto it = std::find_if(_elements.begin(), _elements.end(),
                               [&](const Engine::Ref<T>& r) { return r.Get() == &element; });
        if (it != _elements.end()) _elements.erase(it);
        OnUnregister(element);
    }
    void Unregister(const std::vector<T*>& elements) {
        for (T* e : elements) Unregister(*e);
    }

    virtual void SetSortingOrder(int order) = 0;
    virtual Engine::Sequence FadeTo(float fade, float duration) = 0;
    virtual Engine::Sequence ColorTo(const Engine::Color32& color, float duration) = 0;
    // Unregisters every member, each with OnUnregister; the list ends empty.
    virtual void Dispose() {
        const std::vector<Engine::Ref<T>> members = _elements;
        for (const auto& m : members) {
            if (T* e = m.Get()) Unregister(*e);
        }
        _elements.clear();
    }

    // Fields: Elements (references).
    void ReadFields(const nlohmann::json& fields, Engine::TemplateReader& reader) override {
        Element::ReadFields(fields, reader);
        reader.ReadRefs(fields, "Elements", _elements);
    }
    void RemapReferences(const Engine::ReferenceMap& map) override {
        Element::RemapReferences(map);
        map.Remap(_elements);
    }

protected:
    BaseRendererGroup() = default;
    BaseRendererGroup(const BaseRendererGroup& other) : Element(other), _elements(other._elements) {}

    virtual void OnRegister(T& element) { (void)element; }
    virtual void OnUnregister(T& element) { (void)element; }

    void Awake() override {
        Element::Awake();
        for (T* e : GetComponentsInChildren<T>()) Register(*e);
    }

    // Kills the last sequence where it is and plays the tweens together in a new one.
    Engine::Sequence FillSequence(const std::vector<Engine::Tween>& tweens) {
        if (_sequence.IsValid()) _sequence.Kill();
        _sequence = Engine::Tweens::NewSequence();
        for (std::size_t i = 0; i < tweens.size(); ++i) {
            if (i == 0) {
                _sequence.Append(tweens[i]);
            } else {
                _sequence.Join(tweens[i]);
            }
        }
        return _sequence;
    }

    // The members still alive.
    std::vector<T*> Members() const {
        std::vector<T*> out;
        out.reserve(_elements.size());
        for (const auto& r : _elements) {
            if (T* e = r.Get()) out.push_back(e);
        }
        return out;
    }

private:
    std::vector<Engine::Ref<T>> _elements;
    Engine::Sequence _sequence;
};

}  // namespace Brannock::UI
