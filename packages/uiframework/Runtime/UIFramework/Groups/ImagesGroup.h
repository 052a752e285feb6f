#pragma once

#include "UIFramework/Element/Image.h"
#include "UIFramework/Groups/BaseRendererGroup.h"

namespace Brannock::UI {

// Images below an element; images moved under it or out of it keep their membership themselves.
class ImagesGroup : public BaseRendererGroup<Image>, public IImageGroup {
    ENGINE_COMPONENT(ImagesGroup)

public:
    ImagesGroup() = default;
    ImagesGroup(const ImagesGroup& other) = default;
    ~ImagesGroup() override;

    void Join(Image& image) override { Register(image); }
    void Leave(Image& image) override { Unregister(image); }

    void SetSortingOrder(int order) override;
    Engine::Sequence FadeTo(float fade, float duration) override;
    Engine::Sequence ColorTo(const Engine::Color32& color, float duration) override;
};

}  // namespace Brannock::UI
