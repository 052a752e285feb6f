/*
 * Translates between layer numbers, layer names and bit masks. The name table is held in a
 * HostLocal and reached through Names, so lookups and SetLayerName work on the same table.
 */
#include "Engine/Math/LayerMask.h"

#include <array>
#include <stdexcept>

#include "Engine/Core/HostLocal.h"

namespace Engine {
namespace {
struct LayerNames {
    std::array<std::string, LayerMask::LayerCount> names{"Default", "TransparentFX", "Ignore Raycast", "",
                                                         "Water",   "UI"};
};

std::array<std::string, LayerMask::LayerCount>& Names() {
    static HostLocal<LayerNames> names;
    return names.Get().names;
}

void CheckLayer(int layer) {
    // Guards the shift and the array index of its callers, as both need 0..31.
    if (layer < 0 || layer >= LayerMask::LayerCount)
        throw std::out_of_range("A layer must be in the range [0...31]; got " + std::to_string(layer) + ".");
}
}  // namespace

LayerMask LayerMask::FromLayer(int layer) {
    CheckLayer(layer);
    // Shifted as unsigned so that layer 31 reaches the top bit without signed overflow.
    return LayerMask(static_cast<int>(1u << layer));
}

int LayerMask::NameToLayer(std::string_view name) {
    // Unnamed layers hold empty strings, so searching for one would match the first of them.
    if (name.empty()) return -1;
    auto& names = Names();
    for (int i = 0; i < LayerCount; ++i) {
        // When two layers share a name, the lower number wins.
        if (names[static_cast<std::size_t>(i)] == name) return i;
    }
    return -1;
}

std::string LayerMask::LayerToName(int layer) {
    if (layer < 0 || layer >= LayerCount) return {};
    return Names()[static_cast<std::size_t>(layer)];
}

LayerMask LayerMask::GetMask(std::initializer_list<std::string_view> names) {
    LayerMask mask;
    for (auto n : names) {
        int layer = NameToLayer(n);
        // "Default" and "UI" under the built-in names give 1 | 32 = 33.
        if (layer >= 0) mask.value |= static_cast<int>(1u << layer);
    }
    return mask;
}

void LayerMask::SetLayerName(int layer, std::string name) {
    CheckLayer(layer);
    Names()[static_cast<std::size_t>(layer)] = std::move(name);
}

}  // namespace Engine
