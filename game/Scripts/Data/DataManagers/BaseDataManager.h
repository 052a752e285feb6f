#pragma once

#include <memory>
#include <string>
#include <utility>

#include "Engine/Core/TypeRegistry.h"
#include "Scripts/Data/Codec/RecordCodec.h"
#include "Scripts/Data/DataManagers/DataManagerBase.h"
#include "Scripts/Data/EncryptionUtilities.h"
#include "Scripts/Data/Storage.h"

namespace Geartide::Data::DataManagers {

// A manager of one saved record (TData) in one file, named by the MD5 of the manager's short
// class name. The record is read from the file at its first use; managers save after each change:
//
//     class SettingsDataManager : public BaseDataManager<SettingsDataManager, SettingsData> {
//     public:
//         void SetSound(bool value) { Data().Sound = value; Save(); }
//     };
template <class TManager, Codec::Record TData>
class BaseDataManager : public DataManagerBase {
public:
    // Reads nothing.
    BaseDataManager() : _relativeFilePath(EncryptionUtilities::GetMD5Hash(Engine::TypeRegistry::NameOf<TManager>())) {}

    virtual const std::string& RelativeFilePath() const { return _relativeFilePath; }

    // The record: loaded on first read, or made fresh (without saving) when there is none.
    TData& Data() {
        if (!_data) {
            _data = Load();
            if (!_data) _data = std::make_unique<TData>();
        }
        return *_data;
    }
    // Replaces the record in memory; saves nothing.
    void SetData(TData data) { _data = std::make_unique<TData>(std::move(data)); }

    virtual std::unique_ptr<TData> Load() { return Storage::LoadData<TData>(RelativeFilePath()); }
    bool HasData() const { return Storage::HasData(RelativeFilePath()); }

    void ReloadInternal() {
        _data = Load();
        if (!_data) _data = std::make_unique<TData>();
    }
    // Forgets the record in memory, then deletes the file.
    void RemoveFile() {
        _data.reset();
        Storage::RemoveFile(RelativeFilePath());
    }
    void ResetAndSave() {
        _data = std::make_unique<TData>();
        Save();
    }

    void WriteDataStorage() override { Storage::SaveData(Data(), RelativeFilePath()); }

protected:
    std::unique_ptr<TData> _data;

private:
    std::string _relativeFilePath;
};

}  // namespace Geartide::Data::DataManagers
