#pragma once

#include "Engine/Core/Event.h"
#include "Engine/Core/Ref.h"
#include "UIFramework/Element/Element.h"

namespace Brannock::UI {

class Image;

// An element whose value is the fill amount of its progress image. Field: _progressImage.
class ProgressBar : public Element {
    ENGINE_COMPONENT(ProgressBar)

public:
    ProgressBar() = default;
    // A copy starts without handlers.
    ProgressBar(const ProgressBar& other) : Element(other), _progressImage(other._progressImage) {}
    ~ProgressBar() override;

    // With the value as written, on every write.
    Engine::Event<float> Changed;

    // The image's fill amount; 0 without an image.
    float Value() const;
    // The image keeps the fill within 0..1; Changed gets the value unclamped.
    void SetValue(float value);

    void ReadFields(const nlohmann::json& fields, Engine::TemplateReader& reader) override;
    void RemapReferences(const Engine::ReferenceMap& map) override;

private:
    Engine::Ref<Image> _progressImage;
};

}  // namespace Brannock::UI
