#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Engine::RemoteContent {

// What a location holds. Templates are the scene-object kind: they instantiate into objects.
enum class AssetKind {
    Template = 0,
    Config = 1,
    Sprite = 2,
    AudioClip = 3,
    Texture = 4,
    Material = 5,
    Text = 6,
    Bundle = 7,  // a bundle file; the dependency of every asset location
};

std::string_view KindName(AssetKind kind);
// The kind of a catalog's "type" text; nothing for an unknown text.
std::optional<AssetKind> ParseKind(std::string_view name);

class ResourceLocation;
using ResourceLocationPtr = std::shared_ptr<const ResourceLocation>;

// Where an asset or a bundle is found. The catalog makes one object per asset and per bundle and
// hands the same objects out on every query, so a location can be used as a key by identity.
class ResourceLocation {
public:
    struct BundleFacts {
        std::string fileName;
        int64_t size = 0;     // bytes of the file
        bool remote = false;  // downloaded into the cache instead of shipped in content/
    };

    // An asset: its address, its id inside its bundle, its guid, labels, and the bundles it needs
    // (its own bundle first).
    static ResourceLocationPtr MakeAsset(std::string address, std::string internalId, AssetKind kind, std::string guid,
                                         std::vector<std::string> labels, std::vector<ResourceLocationPtr> bundles);
    static ResourceLocationPtr MakeBundle(std::string name, BundleFacts facts);

    // The address of an asset, the name of a bundle.
    const std::string& PrimaryKey() const { return _primaryKey; }
    // The asset's id in its bundle, the bundle's file name.
    const std::string& InternalId() const { return _internalId; }
    AssetKind ResourceType() const { return _kind; }
    bool IsSceneObject() const { return _kind == AssetKind::Template; }
    const std::string& Guid() const { return _guid; }
    const std::vector<std::string>& Labels() const { return _labels; }
    bool HasLabel(std::string_view label) const;
    const std::vector<ResourceLocationPtr>& Dependencies() const { return _dependencies; }
    bool HasDependencies() const { return !_dependencies.empty(); }

    bool IsBundle() const { return _kind == AssetKind::Bundle; }
    // Bundles only.
    const BundleFacts& Bundle() const { return _bundle; }

    std::string ToString() const { return _primaryKey; }

private:
    ResourceLocation() = default;

    std::string _primaryKey;
    std::string _internalId;
    AssetKind _kind = AssetKind::Config;
    std::string _guid;
    std::vector<std::string> _labels;
    std::vector<ResourceLocationPtr> _dependencies;
    BundleFacts _bundle;
};

}  // namespace Engine::RemoteContent
