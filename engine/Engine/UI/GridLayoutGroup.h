#pragma once

#include <cstdint>

#include <glm/vec2.hpp>

#include "Engine/Scene/Behaviour.h"
#include "Engine/UI/LayoutGroup.h"

namespace Engine {

// Lays the active children with rect nodes of its object out in a grid of fixed cells, a fixed
// number of columns (the constraint count), row by row from the upper-left corner inside the
// padding. Laid out again whenever a setting changes, on Arrange() and in a layout rebuild.
class GridLayoutGroup final : public Behaviour, public ILayoutGroup {
    ENGINE_COMPONENT(GridLayoutGroup)

public:
    struct RectOffset {
        int32_t left = 0;
        int32_t right = 0;
        int32_t top = 0;
        int32_t bottom = 0;
    };

    GridLayoutGroup() = default;
    GridLayoutGroup(const GridLayoutGroup& other) = default;
    ~GridLayoutGroup() override;

    const RectOffset& Padding() const { return _padding; }
    void SetPadding(const RectOffset& padding);
    const glm::vec2& Spacing() const { return _spacing; }
    void SetSpacing(const glm::vec2& spacing);
    int32_t ConstraintCount() const { return _constraintCount; }
    // Less than 1 counts as 1.
    void SetConstraintCount(int32_t count);
    const glm::vec2& CellSize() const { return _cellSize; }
    void SetCellSize(const glm::vec2& size);

    void Arrange();
    // Places both axes at once.
    void SetLayoutHorizontal() override { Arrange(); }
    void SetLayoutVertical() override {}

    // Fields: padding ([left, right, top, bottom]), spacing, cellSize ([x, y]), constraintCount.
    void ReadFields(const nlohmann::json& fields, TemplateReader& reader) override;

protected:
    void OnEnable() override { Arrange(); }

private:
    RectOffset _padding;
    glm::vec2 _spacing{0, 0};
    int32_t _constraintCount = 2;
    glm::vec2 _cellSize{100, 100};
};

}  // namespace Engine
