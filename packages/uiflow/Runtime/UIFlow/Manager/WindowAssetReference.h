#pragma once

#include <optional>
#include <string>
#include <typeindex>

namespace Brannock::UIFlow {

// The asset of one window template and the name of its view class, as a layer lists its windows.
class WindowAssetReference {
public:
    WindowAssetReference() = default;
    WindowAssetReference(std::string assetKey, std::string windowType)
        : _assetKey(std::move(assetKey)), _windowType(std::move(windowType)) {}

    const std::string& AssetKey() const { return _assetKey; }
    const std::string& WindowType() const { return _windowType; }

    // The registered view class of that name: by full name first, then by short name; nothing when
    // no view class has it.
    std::optional<std::type_index> GetActualType() const;

private:
    std::string _assetKey;
    std::string _windowType;
};

}  // namespace Brannock::UIFlow
