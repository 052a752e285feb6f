#pragma once

#include <memory>

#include "Engine/Rendering/Material.h"

namespace Engine {

// GPU numbering, as the stencil shader properties carry them.
enum class StencilOp { Keep = 0, Zero = 1, Replace = 2, IncrementSaturate = 3, DecrementSaturate = 4, Invert = 5,
                       IncrementWrap = 6, DecrementWrap = 7 };
enum class CompareFunction { Disabled = 0, Never = 1, Less = 2, Equal = 3, LessEqual = 4, Greater = 5, NotEqual = 6,
                             GreaterEqual = 7, Always = 8 };
enum class ColorWriteMask { None = 0, Alpha = 1, Blue = 2, Green = 4, Red = 8, All = 15 };

// The shared, use-counted cache of stencil variants of materials, one per running host. A variant is
// a copy of its base with the settings in "_Stencil", "_StencilOp", "_StencilComp",
// "_StencilReadMask", "_StencilWriteMask" and "_ColorMask". Requests with the same base and the same
// settings share one variant and count its uses. A variant offered as the base stands for the
// material it was made from, so re-asking with the variant a renderer already shows gives that
// same variant back: callers add the new variant before removing the old one, so that a variant
// they keep is never dropped in between.
class StencilMaterial {
public:
    StencilMaterial() = delete;

    // No base answers null.
    static std::shared_ptr<Material> Add(const std::shared_ptr<Material>& base, int stencilId, StencilOp operation,
                                         CompareFunction compareFunction, ColorWriteMask colorWriteMask, int readMask,
                                         int writeMask);
    // Lowers the variant's use count and drops it from the cache at zero; a material the cache did
    // not make (or null) is ignored.
    static void Remove(const std::shared_ptr<Material>& variant);

    // The uses of a variant the cache holds; 0 for any other material.
    static int UseCount(const Material* variant);
};

}  // namespace Engine
