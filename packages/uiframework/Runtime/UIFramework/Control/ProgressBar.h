#pragma once

#include "Engine/Core/Event.h"
#include "Engine/Core/Ref.h"
#include "UIFramework/Element/Element.h"

namespace Brannock::UI {

class Image;

// An element whose value is the fill amount of its progress image.
class ProgressBar : public Element {
    ENGINE_COMPONENT(ProgressBar)

public:
    ProgressBar() = default;
    // A copy starts without handlers.
    ProgressBar(const ProgressBar& other) : Element(other), _progressSprite(other._progressSprite) {}
    ~ProgressBar() override;

    // With the value as written, not clamped.
    Engine::Event<float> Changed;

    Image* ProgressSprite() const;
    void SetProgressSprite(Image* image);

    // The image's fill amount; 0 without an image.
    float Value() const;
    // The image keeps its fill within 0..1; Changed is raised also when unchanged.
    void SetValue(float value);

    // Fields: ProgressSprite.
    void ReadFields(const nlohmann::json& fields, Engine::TemplateReader& reader) override;
    void RemapReferences(const Engine::ReferenceMap& map) override;

private:
    Engine::Ref<Image> _progressSprite;
};

}  // namespace Brannock::UI
