#pragma once

#include <cstddef>
#include <functional>
#include <optional>
#include <string>

#include "Engine/RemoteContent/AssetReference.h"

namespace Brannock::AssetManagement {

// A key of the location map: an address text (equal by content), an asset reference (equal by
// identity: two reference objects naming one asset are two keys) or a loaded asset (by identity).
class LocationKey {
public:
    enum class Kind { Address, Reference, Asset };

    LocationKey(std::string address) : _kind(Kind::Address), _text(std::move(address)) {}  // NOLINT: implicit by design
    LocationKey(const char* address) : LocationKey(std::string(address ? address : "")) {}  // NOLINT
    LocationKey(const Engine::RemoteContent::AssetReference& reference)                     // NOLINT
        : _kind(Kind::Reference),
          _text(reference.RuntimeKey()),
          _reference(reference),
          _identity(reference.Identity()) {}
    static LocationKey OfAsset(const void* asset) {
        LocationKey key{std::string()};
        key._kind = Kind::Asset;
        key._identity = asset;
        return key;
    }

    Kind GetKind() const { return _kind; }
    // What the content system is asked for: the address, or the reference's runtime key.
    const std::string& RuntimeKey() const { return _text; }
    const void* Identity() const { return _identity; }

    bool operator==(const LocationKey& other) const {
        if (_kind != other._kind) return false;
        return _kind == Kind::Address ? _text == other._text : _identity == other._identity;
    }

    std::size_t Hash() const {
        return _kind == Kind::Address ? std::hash<std::string>()(_text)
                                      : std::hash<const void*>()(_identity) ^ static_cast<std::size_t>(_kind);
    }

private:
    Kind _kind;
    std::string _text;
    // Held so that the reference's identity stays taken while it is a key.
    std::optional<Engine::RemoteContent::AssetReference> _reference;
    const void* _identity = nullptr;
};

struct LocationKeyHash {
    std::size_t operator()(const LocationKey& key) const { return key.Hash(); }
};

}  // namespace Brannock::AssetManagement
