/*
 * Fits a grid to the element's width by rounding to a whole number of columns and then stretching
 * or shrinking the cells to fill the row. The result goes straight into the grid layout, and the
 * column count is also kept for readers.
 */
#include "UIFramework/Rect/GridResizer.h"

#include <cmath>

#include <nlohmann/json.hpp>

#include "Engine/Core/Debug.h"
#include "Engine/Math/JsonMath.h"
#include "Engine/Scene/SceneObject.h"
#include "Engine/Scene/TemplateReader.h"
#include "Engine/UI/GridLayoutGroup.h"

namespace Brannock::UI {

GridResizer::~GridResizer() = default;

void GridResizer::SetGridLayout(Engine::GridLayoutGroup* grid) { _gridLayout = Engine::Ref<Engine::GridLayoutGroup>(grid); }

void GridResizer::ReadFields(const nlohmann::json& fields, Engine::TemplateReader& reader) {
    Element::ReadFields(fields, reader);
    reader.ReadRef(fields, "_gridLayout", _gridLayout);
    if (auto it = fields.find("_targetCellSize"); it != fields.end()) it->get_to(_targetCellSize);
}

void GridResizer::CalculateHorizontal() {
    Engine::GridLayoutGroup* grid = _gridLayout.Get();
    if (!grid) {
        Engine::Debug::LogError("[GridResizer] " + GetSceneObject()->Name() + " has no grid layout");
        return;
    }
    const double available = static_cast<double>(Width()) - grid->Padding().left - grid->Padding().right;
    // Spacing is left out of the count and taken off the cell width later. A negative or NaN
    // quotient fails the test below just as 0 does.
    const double columns = _targetCellSize.x != 0 ? std::nearbyint(available / _targetCellSize.x) : 0;
    // No column (or no cell width) would divide by zero: leave the grid as it is.
    if (!(columns >= 1)) {
        if (!_reportedNoColumns) {
            _reportedNoColumns = true;
            Engine::Debug::LogError("[GridResizer] " + GetSceneObject()->Name() +
                                    ": not one cell fits, the grid keeps its last layout");
        }
        return;
    }
    const auto count = static_cast<int32_t>(columns);
    _columnsCount = count;
    grid->SetConstraintCount(count);
    // With 500 available, a 120 by 60 target and spacing 10, 4.17 rounds to 4 columns, the width
    // is (500 - 30) / 4 = 117.5 and the height 58.75, which keeps the target's proportions.
    const float cellWidth = static_cast<float>((available - grid->Spacing().x * (count - 1)) / count);
    const float cellHeight = _targetCellSize.y * cellWidth / _targetCellSize.x;
    grid->SetCellSize({cellWidth, cellHeight});
}

}  // namespace Brannock::UI
