#pragma once

#include <initializer_list>
#include <string>
#include <string_view>

namespace Engine {

// Object layers 0..31 and masks of them. Names are configurable; by default 0 "Default",
// 1 "TransparentFX", 2 "Ignore Raycast", 4 "Water", 5 "UI".
struct LayerMask {
    static constexpr int LayerCount = 32;

    int value = 0;

    constexpr LayerMask() = default;
    constexpr explicit LayerMask(int bits) : value(bits) {}

    static constexpr LayerMask Everything() { return LayerMask(~0); }
    static constexpr LayerMask Nothing() { return LayerMask(0); }
    // Throws std::out_of_range outside 0..31.
    static LayerMask FromLayer(int layer);

    bool Contains(int layer) const { return layer >= 0 && layer < LayerCount && (value >> layer & 1) != 0; }
    LayerMask operator|(LayerMask o) const { return LayerMask(value | o.value); }
    LayerMask operator&(LayerMask o) const { return LayerMask(value & o.value); }
    LayerMask operator~() const { return LayerMask(~value); }
    bool operator==(const LayerMask&) const = default;

    // -1 for a name no layer has.
    static int NameToLayer(std::string_view name);
    // Empty for a layer without a name (or outside 0..31).
    static std::string LayerToName(int layer);
    // The mask of the named layers; unknown names add nothing.
    static LayerMask GetMask(std::initializer_list<std::string_view> names);

    // Throws std::out_of_range outside 0..31; an empty name clears it. Names set last as long as
    // the running host; the next one starts with the built-in names.
    static void SetLayerName(int layer, std::string name);
};

}  // namespace Engine
