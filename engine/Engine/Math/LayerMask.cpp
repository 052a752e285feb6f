#include "Engine/Math/LayerMask.h"

#include <array>
#include <stdexcept>

namespace Engine {
namespace {
std::array<std::string, LayerMask::LayerCount> Defaults() {
    std::array<std::string, LayerMask::LayerCount> names;
    names[0] = "Default";
    names[1] = "TransparentFX";
    names[2] = "Ignore Raycast";
    names[4] = "Water";
    names[5] = "UI";
    return names;
}

std::array<std::string, LayerMask::LayerCount>& Names() {
    static std::array<std::string, LayerMask::LayerCount> names = Defaults();
    return names;
}

void CheckLayer(int layer) {
    if (layer < 0 || layer >= LayerMask::LayerCount)
        throw std::out_of_range("A layer must be in the range [0...31]; got " + std::to_string(layer) + ".");
}
}  // namespace

LayerMask LayerMask::FromLayer(int layer) {
    CheckLayer(layer);
    return LayerMask(static_cast<int>(1u << layer));
}

int LayerMask::NameToLayer(std::string_view name) {
    if (name.empty()) return -1;
    auto& names = Names();
    for (int i = 0; i < LayerCount; ++i) {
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
        if (layer >= 0) mask.value |= static_cast<int>(1u << layer);
    }
    return mask;
}

void LayerMask::SetLayerName(int layer, std::string name) {
    CheckLayer(layer);
    Names()[static_cast<std::size_t>(layer)] = std::move(name);
}

void LayerMask::ResetLayerNames() { Names() = Defaults(); }

}  // namespace Engine
