#pragma once

namespace Engine {

// What a component on a rect node tells the layout system of its wanted size (−1: no say).
class ILayoutElement {
public:
    virtual ~ILayoutElement() = default;
    virtual void CalculateLayoutInputHorizontal() = 0;
    virtual void CalculateLayoutInputVertical() = 0;
    virtual float MinWidth() = 0;
    virtual float PreferredWidth() = 0;
    virtual float FlexibleWidth() = 0;
    virtual float MinHeight() = 0;
    virtual float PreferredHeight() = 0;
    virtual float FlexibleHeight() = 0;
    virtual int LayoutPriority() = 0;
};

// A component that places rect nodes during a rebuild: along x first, then along y.
class ILayoutController {
public:
    virtual ~ILayoutController() = default;
    virtual void SetLayoutHorizontal() = 0;
    virtual void SetLayoutVertical() = 0;
};

// A controller that places its children; a rebuild marked on a child starts from the outermost
// group above it.
class ILayoutGroup : public ILayoutController {};

}  // namespace Engine
