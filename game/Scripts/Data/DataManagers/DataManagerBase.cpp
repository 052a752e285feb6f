#include "Scripts/Data/DataManagers/DataManagerBase.h"

#include <algorithm>
#include <filesystem>

#include "Engine/Core/HostLocal.h"
#include "Engine/Storage/PlayerPrefs.h"
#include "Scripts/Data/Storage.h"

namespace Geartide::Data::DataManagers {

namespace {
// The restriction and the held-back saves belong to one run: saves still held back when it ends
// are not written, and the next run starts unrestricted.
struct RestrictState {
    std::vector<DataManagerBase*> restrictedData;
    bool restrictSave = false;
};
Engine::HostLocal<RestrictState> s_state;
}  // namespace

DataManagerBase::~DataManagerBase() {
    // A queued manager that goes away must not be written later through a dangling pointer.
    std::erase(s_state.Get().restrictedData, this);
}

bool DataManagerBase::RestrictSave() { return s_state.Get().restrictSave; }

const std::vector<DataManagerBase*>& DataManagerBase::RestrictedData() { return s_state.Get().restrictedData; }

void DataManagerBase::Save() {
    if (RestrictSave()) {
        Enqueue(this);
        return;
    }
    WriteDataStorage();
}

void DataManagerBase::Enqueue(DataManagerBase* manager) {
    auto& queued = s_state.Get().restrictedData;
    if (std::find(queued.begin(), queued.end(), manager) != queued.end()) return;
    queued.push_back(manager);
}

void DataManagerBase::SetRestrictSave(bool value) {
    auto& state = s_state.Get();
    if (value == state.restrictSave) return;
    state.restrictSave = value;
    if (value) return;
    while (!state.restrictedData.empty()) {
        state.restrictedData.front()->WriteDataStorage();
        state.restrictedData.erase(state.restrictedData.begin());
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
