#pragma once

#include <cstdint>

#include <glm/vec2.hpp>

#include "Engine/Core/Ref.h"
#include "UIFramework/Element/Element.h"

namespace Engine {
class GridLayoutGroup;
}

namespace Brannock::UI {

// Chooses a grid's column count and cell size from a design cell size and the width available
// (the element's width inside the grid's padding). Its owner calls CalculateHorizontal whenever
// that width may have changed.
class GridResizer : public Element {
    ENGINE_COMPONENT(GridResizer)

public:
    GridResizer() = default;
    GridResizer(const GridResizer& other)
        : Element(other), _targetCellSize(other._targetCellSize), _columnsCount(other._columnsCount) {}
    ~GridResizer() override;

    Engine::GridLayoutGroup* GridLayout() const { return _gridLayout.Get(); }
    void SetGridLayout(Engine::GridLayoutGroup* grid);
    glm::vec2 TargetCellSize() const { return _targetCellSize; }
    void SetTargetCellSize(const glm::vec2& size) { _targetCellSize = size; }
    int32_t ColumnsCount() const { return _columnsCount; }
    void SetColumnsCount(int32_t count) { _columnsCount = count; }

    // Columns = available width / cell width rounded half to even. When not even one column
    // fits (or there is no grid or cell width), the grid keeps its last layout (said once).
    void CalculateHorizontal();

    // Fields: _gridLayout (reference), _targetCellSize ([w, h]).
    void ReadFields(const nlohmann::json& fields, Engine::TemplateReader& reader) override;

private:
    Engine::Ref<Engine::GridLayoutGroup> _gridLayout;
    glm::vec2 _targetCellSize{100, 100};
    int32_t _columnsCount = 0;
    bool _reportedNoColumns = false;
};

}  // namespace Brannock::UI
