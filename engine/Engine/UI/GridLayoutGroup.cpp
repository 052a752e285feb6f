#include "Engine/UI/GridLayoutGroup.h"

#include <algorithm>

#include <nlohmann/json.hpp>

#include "Engine/Core/JsonNumber.h"
#include "Engine/Math/JsonMath.h"
#include "Engine/Scene/SceneObject.h"
#include "Engine/Scene/TemplateReader.h"
#include "Engine/Scene/Transform.h"
#include "Engine/UI/RectTransform.h"

namespace Engine {

GridLayoutGroup::~GridLayoutGroup() = default;

void GridLayoutGroup::SetPadding(const RectOffset& padding) {
    _padding = padding;
    Arrange();
}

void GridLayoutGroup::SetSpacing(const glm::vec2& spacing) {
    _spacing = spacing;
    Arrange();
}

void GridLayoutGroup::SetConstraintCount(int32_t count) {
    _constraintCount = std::max(1, count);
    Arrange();
}

void GridLayoutGroup::SetCellSize(const glm::vec2& size) {
    _cellSize = size;
    Arrange();
}

void GridLayoutGroup::Arrange() {
    SceneObject* object = GetSceneObject();
    if (!object) return;
    auto* own = object->GetComponent<RectTransform>();
    if (!own) return;
    Transform* node = object->GetTransform();
    int index = 0;
    for (int i = 0; i < node->ChildCount(); ++i) {
        Transform* child = node->GetChild(i);
        SceneObject* childObject = child->GetSceneObject();
        if (!childObject->ActiveSelf()) continue;
        auto* cell = childObject->GetComponent<RectTransform>();
        if (!cell) continue;
        const int column = index % _constraintCount;
        const int row = index / _constraintCount;
        ++index;
        // Cells are placed by their centres, anchored at the parent's upper-left corner.
        cell->SetAnchorMin({0, 1});
        cell->SetAnchorMax({0, 1});
        cell->SetSizeDelta(_cellSize);
        const float x = _padding.left + column * (_cellSize.x + _spacing.x) + _cellSize.x * cell->Pivot().x;
        const float y = -(_padding.top + row * (_cellSize.y + _spacing.y) + _cellSize.y * (1 - cell->Pivot().y));
        cell->SetAnchoredPosition({x, y});
    }
}

void GridLayoutGroup::ReadFields(const nlohmann::json& fields, TemplateReader& reader) {
    Behaviour::ReadFields(fields, reader);
    if (auto it = fields.find("padding"); it != fields.end()) {
        if (!it->is_array() || it->size() != 4) {
            reader.LogError("padding must be [left, right, top, bottom]");
        } else {
            using JsonNumber::Read;
            _padding = {Read<int32_t>((*it)[0], "padding"), Read<int32_t>((*it)[1], "padding"),
                        Read<int32_t>((*it)[2], "padding"), Read<int32_t>((*it)[3], "padding")};
        }
    }
    if (auto it = fields.find("spacing"); it != fields.end()) it->get_to(_spacing);
    if (auto it = fields.find("cellSize"); it != fields.end()) it->get_to(_cellSize);
    int32_t count = _constraintCount;
    if (reader.Read(fields, "constraintCount", count)) _constraintCount = std::max(1, count);
}

}  // namespace Engine
