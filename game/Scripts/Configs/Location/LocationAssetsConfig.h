#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "Engine/RemoteContent/AssetReference.h"
#include "EngineExtensions/Collections/SerializedDictionary.h"
#include "Scripts/Configs/ConfigReading.h"
#include "Scripts/Configs/LoadableConfig.h"
#include "Scripts/Configs/Location/LocationTypes.h"

namespace Geartide::Configs {

// The looks of a bay or room before it is bought and once it is.
class BaseLocationAssetConfig {
public:
    virtual ~BaseLocationAssetConfig() = default;
    const Engine::RemoteContent::AssetReference& LockedVariant() const { return _lockedVariant; }
    const Engine::RemoteContent::AssetReference& InitialVariant() const { return _initialVariant; }
    virtual void FromJson(const nlohmann::json& json);

private:
    Engine::RemoteContent::AssetReference _lockedVariant;
    Engine::RemoteContent::AssetReference _initialVariant;
};

// A repair bay's looks, with the design variants of each level above 1.
class BoxAssetConfig : public BaseLocationAssetConfig {
public:
    // The design variants of one level and their previews, index by index.
    class BoxConfig {
    public:
        // A copy the caller may change.
        std::vector<Engine::RemoteContent::AssetReference> Variants() const { return _variants; }
        // None at or past the end.
        std::shared_ptr<Engine::Sprite> GetPreview(int32_t index) const;
        // The preview at the variant's position (the same reference, or a copy of it); a reference
        // that is not one of the variants throws std::out_of_range.
        std::shared_ptr<Engine::Sprite> GetPreview(const Engine::RemoteContent::AssetReference& variant) const;
        void FromJson(const nlohmann::json& json);

    private:
        std::vector<Engine::RemoteContent::AssetReference> _variants;
        std::vector<ConfigSprite> _previews;
    };

    // None for a level without variants.
    const BoxConfig* GetBox(int32_t level) const;
    void FromJson(const nlohmann::json& json) override;

private:
    Brannock::SerializedDictionary<int32_t, BoxConfig> _levelBoxes;
};

class GarageRoomAssetConfig : public BaseLocationAssetConfig {};
class RestRoomAssetConfig : public BaseLocationAssetConfig {};
class StorageRoomAssetConfig : public BaseLocationAssetConfig {};

// The asset configs of the location's bays and rooms by placement kind.
class LocationAssetsConfig : public LoadableConfig {
public:
    void FromJson(const nlohmann::json& json) override;

    // Each logs "Missing <config class> for type: <kind>" and answers none when the kind has no entry.
    const BoxAssetConfig* GetBoxData(AssetType type) const;
    const RestRoomAssetConfig* GetRestRoomData(AssetType type) const;
    const StorageRoomAssetConfig* GetStorageRoom(AssetType type) const;
    const GarageRoomAssetConfig* GetGarageRoom(AssetType type) const;

    // The garages', storage's or rest room's config of the kind when it is a T; none (and no
    // message) for any other room type.
    template <class T>
    const T* GetRoomConfig(RoomType room, AssetType type) const {
        return dynamic_cast<const T*>(FindRoomConfig(room, type));
    }

private:
    const BaseLocationAssetConfig* FindRoomConfig(RoomType room, AssetType type) const;

    Brannock::SerializedDictionary<AssetType, BoxAssetConfig> _boxes;
    Brannock::SerializedDictionary<AssetType, RestRoomAssetConfig> _restRooms;
    Brannock::SerializedDictionary<AssetType, StorageRoomAssetConfig> _storageRooms;
    Brannock::SerializedDictionary<AssetType, GarageRoomAssetConfig> _garageRooms;
};

}  // namespace Geartide::Configs
