#pragma once

#include "Engine/Core/Ref.h"
#include "Engine/Scene/Behaviour.h"
#include "Engine/Tweening/Tween.h"
#include "VFX/Scripts/RenderFeatureToggler.h"

namespace Brannock::UI {
class Image;
}

namespace Geartide {

// The full-screen image that shows the blurred picture behind a window. While it is on, its render
// feature is on and the camera of the blurred layer is requested. Field: _image.
class Blur : public Engine::Behaviour {
    ENGINE_COMPONENT(Blur)

public:
    using Feature = RenderFeatureToggler::Feature;

    Blur() = default;
    Blur(const Blur& other) = default;
    ~Blur() override;

    // The layer whose camera a feature's blur needs.
    static int BlurredLayer(Feature feature);

    Brannock::UI::Image* Image() const { return _image.Get(); }

    void Show(Feature feature);
    void Hide(Feature feature);
    // Switched on at once; the image fades in from 0, a tween bound to the image.
    Engine::Tween DoShow(Feature feature, float duration);
    // The image fades out, then the feature goes off.
    Engine::Tween DoHide(Feature feature, float duration);

    void ReadFields(const nlohmann::json& fields, Engine::TemplateReader& reader) override;
    void RemapReferences(const Engine::ReferenceMap& map) override;

private:
    static void SwitchOn(Feature feature);
    static void SwitchOff(Feature feature);

    Engine::Ref<Brannock::UI::Image> _image;
};

}  // namespace Geartide
