/*
 * Builds location objects and translates asset kinds to and from their text. The constructor is
 * private, so the two factories are the way in; each fills a fresh object and returns it as a
 * pointer to const. One table serves both directions of the translation.
 */
#include "Engine/RemoteContent/ResourceLocation.h"

#include <algorithm>
#include <array>
#include <utility>

namespace Engine::RemoteContent {
namespace {
// A new kind needs a row here and a larger count; without a row KindName answers "Unknown" and
// ParseKind can't produce the kind.
constexpr std::array<std::pair<AssetKind, std::string_view>, 8> kKindNames{{
    {AssetKind::Template, "Template"},
    {AssetKind::Config, "Config"},
    {AssetKind::Sprite, "Sprite"},
    {AssetKind::AudioClip, "AudioClip"},
    {AssetKind::Texture, "Texture"},
    {AssetKind::Material, "Material"},
    {AssetKind::Text, "Text"},
    {AssetKind::Bundle, "Bundle"},
}};
}  // namespace

std::string_view KindName(AssetKind kind) {
    for (const auto& [k, name] : kKindNames)
        if (k == kind) return name;
    return "Unknown";
}

std::optional<AssetKind> ParseKind(std::string_view name) {
    for (const auto& [k, text] : kKindNames)
        if (text == name) return k;
    return std::nullopt;
}

ResourceLocationPtr ResourceLocation::MakeAsset(std::string address, std::string internalId, AssetKind kind,
                                                std::string guid, std::vector<std::string> labels,
                                                std::vector<ResourceLocationPtr> bundles) {
    // std::make_shared can't reach the private constructor, hence the plain new.
    std::shared_ptr<ResourceLocation> location(new ResourceLocation());
    location->_primaryKey = std::move(address);
    location->_internalId = std::move(internalId);
    location->_kind = kind;
    location->_guid = std::move(guid);
    location->_labels = std::move(labels);
    location->_dependencies = std::move(bundles);
    return location;
}

ResourceLocationPtr ResourceLocation::MakeBundle(std::string name, BundleFacts facts) {
    std::shared_ptr<ResourceLocation> location(new ResourceLocation());
    location->_primaryKey = std::move(name);
    // Copied before facts is moved from below; the other order could store an emptied name.
    location->_internalId = facts.fileName;
    location->_kind = AssetKind::Bundle;
    location->_bundle = std::move(facts);
    return location;
}

bool ResourceLocation::HasLabel(std::string_view label) const {
    return std::find(_labels.begin(), _labels.end(), label) != _labels.end();
}

}  // namespace Engine::RemoteContent
