/*
 * Resolves the stored class name through the type registry, answering nothing for an empty name or
 * one without a registered view.
 */
#include "UIFlow/Manager/WindowAssetReference.h"

#include "Engine/Core/TypeRegistry.h"
#include "UIFlow/Views/View.h"

namespace Brannock::UIFlow {

std::optional<std::type_index> WindowAssetReference::GetActualType() const {
    if (_windowType.empty()) return std::nullopt;
    if (const auto* info = Engine::TypeRegistry::Find<View>(_windowType)) return info->type;
    return std::nullopt;
}

}  // namespace Brannock::UIFlow
