/*
 * Puts a window's blurred backdrop on and off by driving a render feature, a camera request and
 * the alpha of one image together. Showing switches the feature and camera on before the image is
 * made visible; hiding works in the reverse order. The instant and the fading variants share two
 * static helpers, so what one switched on the other can switch off, given the same feature value.
 */
#include "VFX/Scripts/Blur.h"

#include "Engine/Scene/ReferenceMap.h"
#include "Engine/Scene/TemplateReader.h"
#include "Scripts/Extensions/ImageExtension.h"
#include "Scripts/Extensions/TweenShortcuts.h"
#include "UIFramework/Camera/CameraManager.h"
#include "UIFramework/Element/Image.h"

namespace Geartide {

namespace {
// The owner of the blur's camera requests.
constexpr char Owner[] = "Blur";
}  // namespace

Blur::~Blur() = default;

int Blur::BlurredLayer(Feature feature) {
    switch (feature) {
        case Feature::GrabScreenFeature: return 9;
        case Feature::KawaseBlurMessageBox: return 11;
        case Feature::KawaseBlurPopup: return 9;
    }
    // NameOf throws the argument error for a value outside the members.
    RenderFeatureToggler::NameOf(feature);
    // Not reached, since NameOf throws for the values that get past the switch.
    return 0;
}

void Blur::SwitchOn(Feature feature) {
    // Looked up first, so a value outside the enum throws before the feature or the camera is
    // touched.
    const int layer = BlurredLayer(feature);
    RenderFeatureToggler::SetActiveFeature(feature, true);
    Brannock::UI::CameraManager::AddCameraRequest(Owner, layer);
}

void Blur::SwitchOff(Feature feature) {
    const int layer = BlurredLayer(feature);
    RenderFeatureToggler::SetActiveFeature(feature, false);
    Brannock::UI::CameraManager::RemoveCameraRequest(Owner, layer);
}

void Blur::Show(Feature feature) {
    SwitchOn(feature);
    ImageExtension::SetAlpha(*_image, 1);
}

void Blur::Hide(Feature feature) {
    ImageExtension::SetAlpha(*_image, 0);
    SwitchOff(feature);
}

Engine::Tween Blur::DoShow(Feature feature, float duration) {
    SwitchOn(feature);
    // Starts from transparent even when the image is already visible, so the fade covers the full
    // range from 0 to 1.
    ImageExtension::SetAlpha(*_image, 0);
    return TweenShortcuts::FadeTo(*_image, 1, duration);
}

Engine::Tween Blur::DoHide(Feature feature, float duration) {
    // Called only for its throw: a bad value fails here and not later inside the tween's callback.
    BlurredLayer(feature);
    // The feature and the camera request stay on until the fade completes. The callback captures
    // the feature alone, because SwitchOff is static and needs no Blur object.
    return TweenShortcuts::FadeTo(*_image, 0, duration).OnComplete([feature] { SwitchOff(feature); });
}

void Blur::ReadFields(const nlohmann::json& fields, Engine::TemplateReader& reader) {
    Behaviour::ReadFields(fields, reader);
    reader.ReadRef(fields, "_image", _image);
}

void Blur::RemapReferences(const Engine::ReferenceMap& map) {
    Behaviour::RemapReferences(map);
    map.Remap(_image);
}

}  // namespace Geartide
