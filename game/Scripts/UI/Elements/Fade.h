#pragma once

#include "Engine/Async/Task.h"
#include "Engine/Core/Ref.h"
#include "Engine/Math/Color.h"
#include "UIFramework/Element/Element.h"
#include "UIFramework/Recycler/IRecyclable.h"

namespace Brannock::UI {
class Image;
}

namespace Geartide {

// A full-screen coloured image on a render layer, faded in and out, waiting in the element
// recycler between uses. One shared fade serves the game through the static operations; a Scope
// holds a private one. Field: _image.
class Fade : public Brannock::UI::Element, public Brannock::UI::IRecyclable {
    ENGINE_COMPONENT(Fade)

public:
    // A private fade, taken from the recycler when made; disposing gives it back without a hide.
    class Scope {
    public:
        Scope(int layer, float duration, Engine::Color color, float fadeIn = 1);
        Scope(const Scope&) = delete;
        Scope& operator=(const Scope&) = delete;
        ~Scope() { Dispose(); }

        Engine::Task<void> ShowAsync();
        Engine::Task<void> HideAsync(float duration = 0.2f);
        void SetLayer(int layer);
        void Dispose();

    private:
        Engine::Ref<Fade> _scopedFade;
        int _layer;
        float _duration;
        Engine::Color _color;
        float _fadeIn;
    };

    Fade() = default;
    Fade(const Fade& other) = default;
    ~Fade() override;

    // A black fade; a second Show while the shared fade exists ends at once and changes nothing.
    static Engine::Task<void> Show(int layer, float duration, float fadeIn = 1);
    static Engine::Task<void> Show(int layer, float duration, Engine::Color color, float fadeIn = 1);
    // Fades the shared fade out, then gives it back; nothing without one.
    static Engine::Task<void> Hide(float duration);
    // Puts the shared fade, when there is one, and its children on the layer.
    static void SetLayer(int layer);
    // The shared fade, from its show until its hide has finished; null otherwise.
    static Fade* Current();

    Brannock::UI::Image* Image() const { return _image.Get(); }

    void ReadFields(const nlohmann::json& fields, Engine::TemplateReader& reader) override;
    void RemapReferences(const Engine::ReferenceMap& map) override;

private:
    // Coloured, on the layer, at the scene root; then, when the layer has a UI camera, in front of
    // it and faded from 0 to fadeIn (linear).
    Engine::Task<void> ShowInstance(Engine::Color color, int layer, float duration, float fadeIn);
    Engine::Task<void> HideInstance(float duration);
    void PutOnLayer(int layer);

    Engine::Ref<Brannock::UI::Image> _image;
};

}  // namespace Geartide
