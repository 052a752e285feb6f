#pragma once

namespace Engine {
class Transform;
}
namespace Brannock::UI {
class FadeGroup;
}

namespace Geartide {

// The parts of a grid cell that the grid animation fades and scales.
class IElementAnimation {
public:
    virtual ~IElementAnimation() = default;

    // None: nothing of the cell fades.
    virtual Brannock::UI::FadeGroup* FadeGroup() const = 0;
    // None: nothing of the cell scales.
    virtual Engine::Transform* ContentTransform() const = 0;
};

}  // namespace Geartide
