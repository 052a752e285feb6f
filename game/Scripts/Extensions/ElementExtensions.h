#pragma once

#include <algorithm>
#include <concepts>
#include <cstdint>
#include <span>
#include <stdexcept>
#include <string>
#include <vector>

#include <glm/vec3.hpp>

#include "UIFramework/Element/Element.h"

namespace Geartide {

enum class AlignmentVertical { Top = 0, Center = 1, Bottom = 2 };

// Places UI elements one after another by their sizes, once, in the parent's local units:
// positions are element pivots, spacing is the gap between neighbours. Nothing is resized.
class ElementExtensions {
public:
    ElementExtensions() = delete;

    template <std::derived_from<Brannock::UI::Element> T>
    using Items = std::span<T* const>;
    template <std::derived_from<Brannock::UI::Element> T>
    using Rows = std::span<const std::vector<T*>>;

    // x from 0; each item at (x, 0, 0).
    template <std::derived_from<Brannock::UI::Element> T>
    static void ArrangeHorizontalByLeft(Items<T> items, float spacing) {
        float x = 0;
        for (T* item : items) {
            item->SetLocalPosition({x, 0, 0});
            x += item->Size().x + spacing;
        }
    }
    template <std::derived_from<Brannock::UI::Element> T>
    static void ArrangeHorizontalByLeft(Items<T> items, glm::vec3 initialPosition, float spacing) {
        for (T* item : items) {
            item->SetLocalPosition(initialPosition);
            initialPosition.x += item->Size().x + spacing;
        }
    }
    template <std::derived_from<Brannock::UI::Element> T>
    static void ArrangeHorizontalByRight(Items<T> items, glm::vec3 initialPosition, float spacing) {
        for (T* item : items) {
            item->SetLocalPosition(initialPosition);
            initialPosition.x -= item->Size().x + spacing;
        }
    }

    // Centred on x = 0 at local y 0 (z kept); answers the row's width (−spacing when empty).
    template <std::derived_from<Brannock::UI::Element> T>
    static float ArrangeHorizontalByCenter(Items<T> items, float spacing) {
        return CentredRow(items, spacing, [](T* item) { return item->Size().x; });
    }
    // Every item counted as itemWidth wide.
    template <std::derived_from<Brannock::UI::Element> T>
    static float ArrangeHorizontalByCenter(Items<T> items, float spacing, float itemWidth) {
        return CentredRow(items, spacing, [itemWidth](T*) { return itemWidth; });
    }
    // A centred grid of rows of at most maxElementsInRow (0: one row), rows stacked centred.
    template <std::derived_from<Brannock::UI::Element> T>
    static void ArrangeHorizontalByCenter(Items<T> items, float horizontalSpacing, float verticalSpacing,
                                          uint8_t maxElementsInRow) {
        const auto rows = SplitRows(items, maxElementsInRow);
        for (const auto& row : rows) ArrangeHorizontalByCenter<T>(Items<T>(row), horizontalSpacing);
        ArrangeVerticalByCenter<T>(Rows<T>(rows), verticalSpacing);
    }
    // A left-aligned grid from (0, 0); with isGrowUp the rows stack upward from y = 0. Without it
    // they stack by the same upward rule with the spacing negated.
    template <std::derived_from<Brannock::UI::Element> T>
    static void ArrangeHorizontalByLeft(Items<T> items, float horizontalSpacing, float verticalSpacing,
                                        uint8_t maxElementsInRow, bool isGrowUp) {
        const auto rows = SplitRows(items, maxElementsInRow);
        for (const auto& row : rows) ArrangeHorizontalByLeft<T>(Items<T>(row), horizontalSpacing);
        ArrangeVerticalByBottom<T>(Rows<T>(rows), isGrowUp ? verticalSpacing : -verticalSpacing);
    }

    // y from 0 downward; local x and y (0, y).
    template <std::derived_from<Brannock::UI::Element> T>
    static void ArrangeVerticalByTop(Items<T> items, float spacing) {
        float y = 0;
        for (T* item : items) {
            SetLocalXY(*item, 0, y);
            y -= item->Size().y + spacing;
        }
    }
    template <std::derived_from<Brannock::UI::Element> T>
    static void ArrangeVerticalByTop(Items<T> items, glm::vec3 initialPosition, float spacing) {
        for (T* item : items) {
            item->SetLocalPosition(initialPosition);
            initialPosition.y -= item->Size().y + spacing;
        }
    }
    // y from 0 upward; local x and y (0, y).
    template <std::derived_from<Brannock::UI::Element> T>
    static void ArrangeVerticalByBottom(Items<T> items, float spacing) {
        float y = 0;
        for (T* item : items) {
            SetLocalXY(*item, 0, y);
            y += item->Size().y + spacing;
        }
    }
    // Upward with centred pivots: the first item's bottom edge at 0.
    template <std::derived_from<Brannock::UI::Element> T>
    static void ArrangeVerticalByBottom2(Items<T> items, float spacing) {
        float y = 0;
        for (T* item : items) {
            const float h = item->Size().y;
            y += h / 2;
            SetLocalXY(*item, 0, y);
            y += h / 2 + spacing;
        }
    }
    // Centred on y = 0, first item on top; only local y is set.
    template <std::derived_from<Brannock::UI::Element> T>
    static void ArrangeVerticalByCenter(Items<T> items, float spacing) {
        float a = 0;
        for (T* item : items) a += item->Size().y;
        float b = a + static_cast<float>(items.size() + 1) * spacing / 2;
        for (T* item : items) {
            const float h = item->Size().y;
            b -= h + spacing;
            SetLocalY(*item, b - (a - h) / 2);
        }
    }
    // Whole rows centred on y = 0, first row on top; a row is as tall as its tallest item.
    template <std::derived_from<Brannock::UI::Element> T>
    static void ArrangeVerticalByCenter(Rows<T> rows, float spacing) {
        float total = 0;
        for (const auto& row : rows) total += RowHeight(row);
        float b = total + static_cast<float>(rows.size() + 1) * spacing / 2;
        for (const auto& row : rows) {
            const float r = RowHeight(row);
            b -= r + spacing;
            for (T* item : row) SetLocalY(*item, b - (total - r) / 2);
        }
    }
    // Rows stacked upward from y = 0; only local y is set.
    template <std::derived_from<Brannock::UI::Element> T>
    static void ArrangeVerticalByBottom(Rows<T> rows, float spacing) {
        float y = 0;
        for (const auto& row : rows) {
            for (T* item : row) SetLocalY(*item, y);
            y += RowHeight(row) + spacing;
        }
    }

    // Throws std::out_of_range naming "alignment" for a value outside the three.
    template <std::derived_from<Brannock::UI::Element> T>
    static void AlignVertical(Items<T> items, AlignmentVertical alignment, float spacing) {
        switch (alignment) {
            case AlignmentVertical::Top: return ArrangeVerticalByTop<T>(items, spacing);
            case AlignmentVertical::Center: return ArrangeVerticalByCenter<T>(items, spacing);
            case AlignmentVertical::Bottom: return ArrangeVerticalByBottom2<T>(items, spacing);
        }
        throw std::out_of_range("Specified argument was out of the range of valid values. (Parameter 'alignment')"
                                " Actual value was " + std::to_string(static_cast<int>(alignment)) + ".");
    }

private:
    template <class T, class Width>
    static float CentredRow(Items<T> items, float spacing, Width width) {
        float a = 0;
        for (T* item : items) a += width(item);
        const auto n = static_cast<float>(items.size());
        float b = a + (n + 1) * spacing / 2;
        for (T* item : items) {
            const float w = width(item);
            b -= w + spacing;
            const glm::vec3 p = item->LocalPosition();
            item->SetLocalPosition({(a - w) / 2 - b, 0, p.z});
        }
        return a + (n - 1) * spacing;
    }
    template <class T>
    static std::vector<std::vector<T*>> SplitRows(Items<T> items, uint8_t maxElementsInRow) {
        std::vector<std::vector<T*>> rows;
        for (size_t i = 0; i < items.size(); ++i) {
            const bool starts = maxElementsInRow == 0 ? i == 0 : i % maxElementsInRow == 0;
            if (starts) rows.emplace_back();
            rows.back().push_back(items[i]);
        }
        return rows;
    }
    template <class T>
    static float RowHeight(const std::vector<T*>& row) {
        float h = 0;
        for (T* item : row) h = std::max(h, item->Size().y);
        return h;
    }
    static void SetLocalXY(Brannock::UI::Element& e, float x, float y) {
        e.SetLocalPosition2D({x, y});
    }
    static void SetLocalY(Brannock::UI::Element& e, float y) {
        const glm::vec3 p = e.LocalPosition();
        e.SetLocalPosition({p.x, y, p.z});
    }
};

}  // namespace Geartide
