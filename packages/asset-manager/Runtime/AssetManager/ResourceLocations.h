#pragma once

#include <memory>
#include <string>
#include <typeinfo>
#include <vector>

#include "AssetManager/LocationKey.h"
#include "Engine/Async/Task.h"
#include "Engine/Core/TypeRegistry.h"
#include "Engine/RemoteContent/AssetReference.h"
#include "Engine/RemoteContent/ResourceLocation.h"
#include "Engine/RemoteContent/ResourceLocator.h"

namespace Brannock::AssetManagement {

// Turns keys into resource locations and remembers the answers for the run, so every later use of
// a key meets the same location object; also remembers the location of every asset the facade
// loaded. Label queries are answered fresh each time. Main thread.
class ResourceLocations {
public:
    ResourceLocations() = delete;

    using LocationPtr = Engine::RemoteContent::ResourceLocationPtr;

    // The cached location, else the key's first template location (the last location when none
    // is a template), then cached; nothing (and nothing cached) when the key has no location.
    static Engine::Task<LocationPtr> GetAsync(const LocationKey& key);
    // Every location of the label.
    static Engine::Task<std::vector<LocationPtr>> GetAsync(const Engine::RemoteContent::AssetLabelReference& label);
    // The locations that carry every one of the labels.
    static Engine::Task<std::vector<LocationPtr>> GetAsync(
        const std::vector<Engine::RemoteContent::AssetLabelReference>& labels);
    static Engine::Task<std::vector<LocationPtr>> GetAsync(const std::vector<std::string>& labels);

    // The cached location of an address, else the last location the locator knows (then cached);
    // logs an error and answers nothing when there is none.
    static LocationPtr Get(const std::string& address);
    static LocationPtr Get(const char* address) { return Get(std::string(address ? address : "")); }
    // The cached location of a reference; an invalid runtime key answers nothing, a reference never
    // resolved before logs an error and throws std::logic_error.
    static LocationPtr Get(const Engine::RemoteContent::AssetReference& reference);
    // The recorded location of a loaded asset, or nothing; never logs.
    static LocationPtr Get(const void* asset);
    template <class T>
    static LocationPtr Get(const std::shared_ptr<T>& asset) {
        return Get(static_cast<const void*>(asset.get()));
    }

    // Records where a loaded asset came from; a second record for it is refused with a warning.
    template <class T>
    static void AddLocation(const std::shared_ptr<T>& asset, LocationPtr location) {
        AddAssetLocation(asset, std::move(location), Describe(asset.get()));
    }
    static void RemoveLocation(const void* asset);
    template <class T>
    static void RemoveLocation(const std::shared_ptr<T>& asset) {
        RemoveLocation(static_cast<const void*>(asset.get()));
    }

    // The locator for Get of an address; without one the content system's catalog is used.
    static void SetResourceLocator(std::shared_ptr<Engine::RemoteContent::ResourceLocator> locator);

private:
    static void AddAssetLocation(std::shared_ptr<const void> asset, LocationPtr location, const std::string& text);

    template <class T>
    static std::string Describe(const T* asset) {
        std::string type = Engine::TypeRegistry::NameOf<T>();
        if constexpr (requires { asset->Name(); }) {
            if (asset) return std::string(asset->Name()) + " (" + type + ")";
        } else if constexpr (requires { asset->name(); }) {
            if (asset) return std::string(asset->name()) + " (" + type + ")";
        }
        return type;
    }
};

}  // namespace Brannock::AssetManagement
