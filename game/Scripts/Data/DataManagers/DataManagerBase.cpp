#include "Scripts/Data/DataManagers/DataManagerBase.h"

#include <algorithm>
#include <filesystem>

#include "Engine/Async/Tasks.h"
#include "Engine/Storage/PlayerPrefs.h"
#include "Scripts/Data/Storage.h"

namespace Geartide::Data::DataManagers {

DataManagerBase::~DataManagerBase() {
    // A queued manager that goes away must not be written later through a dangling pointer.
    std::erase(_restrictedData, this);
}

void DataManagerBase::Save() {
    if (_restrictSave) {
        Enqueue(this);
        return;
    }
    WriteDataStorage();
}

void DataManagerBase::Enqueue(DataManagerBase* manager) {
    if (std::find(_restrictedData.begin(), _restrictedData.end(), manager) != _restrictedData.end()) return;
    _restrictedData.push_back(manager);
}

void DataManagerBase::ResetWhenRunEnds() {
    // The restriction and the held-back saves belong to one run: saves still held back when it
    // ends are not written, and the next run starts unrestricted.
    static Engine::CancellationTokenRegistration registration;
    registration.Dispose();
    registration = Engine::Tasks::ApplicationExitToken().Register([] {
        _restrictedData.clear();
        _restrictSave = false;
    });
}

void DataManagerBase::SetRestrictSave(bool value) {
    if (value == _restrictSave) return;
    if (value) {
        ResetWhenRunEnds();
        _restrictSave = true;
        return;
    }
    _restrictSave = false;
    while (!_restrictedData.empty()) {
        _restrictedData.front()->WriteDataStorage();
        _restrictedData.erase(_restrictedData.begin());
    }
}

void DataManagerBase::ClearPersistentDataPath() {
    auto folder = Storage::DataPath();
    std::vector<std::filesystem::path> files;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        if (entry.is_directory()) {
            std::filesystem::remove_all(entry.path());
        } else {
            files.push_back(entry.path());
        }
    }
    for (const auto& file : files) std::filesystem::remove(file);
    Engine::PlayerPrefs::DeleteAll();
    Engine::PlayerPrefs::Save();
    std::filesystem::remove(folder / Engine::PlayerPrefs::FileName);
}

}  // namespace Geartide::Data::DataManagers
