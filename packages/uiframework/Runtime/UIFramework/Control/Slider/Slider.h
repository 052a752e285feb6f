#pragma once

#include <cstdint>

#include "Engine/Core/Ref.h"
#include "UIFramework/Control/Slider/BaseSlider.h"

namespace Brannock::UI {

class Image;

// A slider that snaps to a number of equal steps, places its handle on the track and fills a
// progress image with its value. Needs a handle.
class Slider : public BaseSlider {
    ENGINE_COMPONENT(Slider)

public:
    Slider() = default;
    Slider(const Slider& other) = default;
    ~Slider() override;

    // 0: no snapping.
    int32_t AnchorsCount() const { return _anchorsCount; }
    void SetAnchorsCount(int32_t count) { _anchorsCount = count; }
    Image* ProgressSprite() const { return _progressSprite.Get(); }
    void SetProgressSprite(Image* image) { _progressSprite = image; }

    float Step() const { return 1.0f / static_cast<float>(_anchorsCount); }
    void UpdateElements(float value);
    // The snapped value, without clamping; an exact half goes down.
    float GetNearestAnchor(float value) const;

    // Fields: those of BaseSlider, _anchorsCount, ProgressSprite.
    void ReadFields(const nlohmann::json& fields, Engine::TemplateReader& reader) override;
    void RemapReferences(const Engine::ReferenceMap& map) override;

protected:
    glm::vec2 ActiveSize() override { return SizeDelta(); }
    // Places the stored value, not snapped; the bounds wait for the first hold.
    void OnSliderCreated() override { UpdateElements(_value); }
    float ValueOnChange(float value) override;

private:
    int32_t _anchorsCount = 0;
    Engine::Ref<Image> _progressSprite;
};

}  // namespace Brannock::UI
