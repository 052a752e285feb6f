/*
 * Serves the asset configs of bays and rooms from four tables keyed by asset type. FindRoomConfig
 * chooses the table by room and goes through the typed getters, which share one lookup that logs a
 * missing type and returns null. Within a bay config, designs are kept by level, and previews are
 * matched to variants by their position in two parallel lists.
 */
#include "Scripts/Configs/Location/LocationAssetsConfig.h"

#include <stdexcept>
#include <string>

#include "Engine/Core/Debug.h"
#include "Scripts/Configs/ConfigTypes.h"

namespace Geartide::Configs {

namespace {

// The text in what serves the log alone: a miss in _boxes starts the message with "Missing
// BoxAssetConfig for type: ". A hit points into the table, so it lasts no longer than the entry
// does.
template <class T>
const T* FindOrLog(const Brannock::SerializedDictionary<AssetType, T>& table, AssetType type, const char* what) {
    if (table.ContainsKey(type)) return &table.Item(type);
    Engine::Debug::LogError(std::string("Missing ") + what + " for type: " + ConfigReading::NameOf(type));
    return nullptr;
}

}  // namespace

void BaseLocationAssetConfig::FromJson(const nlohmann::json& json) {
    ConfigReading::ExpectObject(json, "a location asset config");
    ConfigReading::Read(json, "_lockedVariant", _lockedVariant);
    ConfigReading::Read(json, "_initialVariant", _initialVariant);
}

std::shared_ptr<Engine::Sprite> BoxAssetConfig::BoxConfig::GetPreview(int32_t index) const {
    // Nothing forces _previews to be as long as _variants, so an index that is valid for a variant
    // can still lack a preview.
    if (index < 0 || static_cast<std::size_t>(index) >= _previews.size()) return nullptr;
    return _previews[static_cast<std::size_t>(index)].Get();
}

std::shared_ptr<Engine::Sprite> BoxAssetConfig::BoxConfig::GetPreview(
    const Engine::RemoteContent::AssetReference& variant) const {
    for (std::size_t i = 0; i < _variants.size(); ++i) {
        // The first variant with an equal identity decides the index. With 3 variants and 2
        // previews, the third variant gives index 2 and so null, while a reference that matches no
        // variant throws.
        if (_variants[i].Identity() == variant.Identity()) return GetPreview(static_cast<int32_t>(i));
    }
    throw std::out_of_range("[BoxAssetConfig] The reference " + variant.ToString() + " is not one of the variants.");
}

void BoxAssetConfig::BoxConfig::FromJson(const nlohmann::json& json) {
    ConfigReading::ExpectObject(json, "a bay level's designs");
    ConfigReading::Read(json, "_variants", _variants);
    ConfigReading::Read(json, "_previews", _previews);
}

const BoxAssetConfig::BoxConfig* BoxAssetConfig::GetBox(int32_t level) const {
    // A level without designs is a quiet null; unlike the lookups by asset type, it logs nothing.
    return _levelBoxes.ContainsKey(level) ? &_levelBoxes.Item(level) : nullptr;
}

void BoxAssetConfig::FromJson(const nlohmann::json& json) {
    // The base goes first: it makes the object check that the read of _levelBoxes relies on, and
    // fills the locked and initial variants.
    BaseLocationAssetConfig::FromJson(json);
    ConfigReading::Read(json, "_levelBoxes", _levelBoxes);
}

void LocationAssetsConfig::FromJson(const nlohmann::json& json) {
    ConfigReading::ExpectObject(json, "the location assets config");
    // Comes before the reads because the four tables are keyed by AssetType values.
    RegisterConfigTypes();
    ConfigReading::Read(json, "_boxes", _boxes);
    ConfigReading::Read(json, "_restRooms", _restRooms);
    ConfigReading::Read(json, "_storageRooms", _storageRooms);
    ConfigReading::Read(json, "_garageRooms", _garageRooms);
}

const BoxAssetConfig* LocationAssetsConfig::GetBoxData(AssetType type) const {
    return FindOrLog(_boxes, type, "BoxAssetConfig");
}

const RestRoomAssetConfig* LocationAssetsConfig::GetRestRoomData(AssetType type) const {
    return FindOrLog(_restRooms, type, "RestRoomAssetConfig");
}

const StorageRoomAssetConfig* LocationAssetsConfig::GetStorageRoom(AssetType type) const {
    return FindOrLog(_storageRooms, type, "StorageRoomAssetConfig");
}

const GarageRoomAssetConfig* LocationAssetsConfig::GetGarageRoom(AssetType type) const {
    return FindOrLog(_garageRooms, type, "GarageRoomAssetConfig");
}

const BaseLocationAssetConfig* LocationAssetsConfig::FindRoomConfig(RoomType room, AssetType type) const {
    switch (room) {
        case RoomType::Garage:
        case RoomType::Garage1:
        case RoomType::Garage2:
        case RoomType::Garage3:
        // All five garage rooms share one table, so Garage and Garage3 with the same type get the
        // same config.
        case RoomType::Garage4: return GetGarageRoom(type);
        case RoomType::Storage: return GetStorageRoom(type);
        case RoomType::Rest: return GetRestRoomData(type);
        // A room without a table returns null with no log entry, while a room handled above logs
        // when its type is missing.
        default: return nullptr;
    }
}

}  // namespace Geartide::Configs
